#pragma once

#include "View/Dlg/Peddler/ServiceCountdown.h"
#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TradePopup/GoodsPicker.h"

namespace Tolvane {

// Asks which crop or workshop good the peddler is to look for.
class PeddlerChooseUI : public SharedDialog<PeddlerChooseUI, GoodsPicker> {
public:
    PeddlerChooseUI() : SharedDialog("peddlerChooseUI.ccbi", "PeddlerChooseUI", PopupTag::kPeddlerChoose) {}

    void updateRightLayer(ItemAmount item) override;
    // Shows the text as the service time that is left, until the next second.
    void setTextField(const std::string& timeLeft) { m_countdown.show(timeLeft); }

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override { m_countdown.update(); }
    void onClose() override { m_countdown.stop(); }
    Array* updateItemList(Tab tab) override;
    void onTabChanged() override { showChoice(false); }

    void showChoice(bool isMade);
    void onAddBtn();

    RefPtr<Sprite> m_choosedImg;
    RefPtr<ControlButton> m_addBtn;
    ServiceCountdown m_countdown{"PeddlersChooseUI"};
    int m_itemId = 0;
};

}  // namespace Tolvane
