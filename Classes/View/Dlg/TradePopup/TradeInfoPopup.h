#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TradePopup/AdOption.h"

namespace Tolvane {

class QVUserTrade;

// An offer of the player's own, which can be advertised or withdrawn here.
class TradeInfoPopup : public SharedDialog<TradeInfoPopup> {
public:
    TradeInfoPopup();

    // The stall to show.
    TradeInfoPopup* setClickId(int cellIndex) {
        m_cellIndex = cellIndex;
        return this;
    }
    // Whether the offer's advertisement runs.
    static bool getPaperVisible(const QVUserTrade& offer);

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override { m_adOption.refreshNews(); }
    void onClose() override { AdOption::onClose(); }

    void onAddBtn();
    void onDeleteBtn();
    void onCloseBtn();

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_countTxT;
    RefPtr<Label> m_priceTxT;
    RefPtr<Node> m_advertisedNote;
    RefPtr<ControlButton> m_addBtn;
    AdOption m_adOption;

    int m_cellIndex = 0;
    RefPtr<QVUserTrade> m_offer;
};

}  // namespace Tolvane
