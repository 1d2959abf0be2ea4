/*
 * Lists goods by tab, shows the picked one and passes its id to the peddlers' manager. A pick goes
 * through updateRightLayer, which stores the id and enables the add button; reopening or changing
 * the tab disables it until the next pick.
 */
#include "View/Dlg/Peddler/PeddlerChooseUI.h"

#include "Controller/QVPeddlersManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void PeddlerChooseUI::bind(LayoutBindings& layout) {
    GoodsPicker::bind(layout);
    m_countdown.bind(layout, "m_timeTxt");
    layout.member("m_choosedImg", m_choosedImg);
    layout.member("m_addBtn", m_addBtn);
    layout.button("onAddBtn", this, &PeddlerChooseUI::onAddBtn);
    layout.button("onCloseBtn", this, &PeddlerChooseUI::onCloseButtonClick);
}

void PeddlerChooseUI::onActive() {
    renderItemList();
    showChoice(false);
    m_countdown.start(*this);
}

Array* PeddlerChooseUI::updateItemList(Tab tab) {
    const char* type = tab == Tab::Crops ? ItemType::kCrop : ItemType::kMachine;
    const auto held = makeRef<Dictionary>();
    for (const QVItemDefault* item : QVDatabaseDefault::shared()->itemList) {
        // An item that unlocks at level 12 is left out at level 11. Goods the player has none of
        // are still entered, with a count of 0.
        if (item->type != type || item->unlock_level > activePlayer()->level || item->peddlerChoose == "0") continue;
        held->setInt(item->id, gameSession()->getItemCountInPackageById(item->id));
    }
    return CommUtil::convertDict1Arr(held, kItemsPerRow);
}

void PeddlerChooseUI::updateRightLayer(ItemAmount item) {
    m_itemId = item.id;
    showImage(m_choosedImg, iconOf(item.id));
    showChoice(true);
}

void PeddlerChooseUI::showChoice(bool isMade) {
    m_choosedImg->setVisible(isMade);
    m_addBtn->setEnabled(isMade);
}

void PeddlerChooseUI::onAddBtn() {
    // Zero means that nothing has been picked since the dialog was created.
    if (m_itemId == 0) return;
    QVPeddlersManager::shared()->gotoSearchItem(std::to_string(m_itemId));
    close();
}

}  // namespace Tolvane
