#pragma once

#include <array>

#include "Model/ItemAmount.h"
#include "View/Dlg/Offers/TickingDialog.h"

namespace Tolvane {

// Sells the one-time bundle of the login's "firstBuyPackageActivity" for cash, until the offer runs out.
class QVBuyGiftBagLayer : public TickingDialog<QVBuyGiftBagLayer> {
public:
    QVBuyGiftBagLayer();

private:
    struct Cell {
        RefPtr<Sprite> background;
        RefPtr<Sprite> picture;
        RefPtr<Label> count;

        void setVisible(bool visible) const;
    };

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;

    void adjustPositon();
    void pupulateCell(int slot, ItemAmount item);
    void onBuyClick();

    std::array<Cell, 5> m_cells;
    RefPtr<Label> m_countdown;
    RefPtr<Label> m_oldPrice;
    RefPtr<Label> m_newPrice;

    std::vector<ItemAmount> m_items;
    int m_endTime = 0;
    int m_price = 0;
};

}  // namespace Tolvane
