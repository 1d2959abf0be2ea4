/*
 * Registers the newbie tutorial's own verbs and offers shortcuts that reach some of their actions
 * without a step of the script. shopUISetTwink() works on the registered action, while
 * showNpcTip() and clickEntity() go to static methods and need no dispatcher.
 */
#include "Tutorial/QVTANewManager.h"

#include "Tutorial/Actions/QVTAClickEntity.h"
#include "Tutorial/Actions/QVTAClosePopup.h"
#include "Tutorial/Actions/QVTASetTwink.h"
#include "Tutorial/Actions/QVTAShowAniDlg.h"
#include "Tutorial/Actions/QVTAShowBush.h"
#include "Tutorial/Actions/QVTAShowIntroTip.h"
#include "Tutorial/Actions/QVTAShowNpc.h"
#include "Tutorial/Actions/QVTAShowNpcTip.h"
#include "Tutorial/Actions/QVTAShowTwink.h"

namespace Tolvane {

QVTANewManager::QVTANewManager() {
    add<QVTAShowIntroTip>("showIntroTip");
    add<QVTAShowAniDlg>("showAniDlg");
    add<QVTAClosePopup>("closePopup");
    add<QVTAShowNpc>("showNpc");
    add<QVTASetTwink>("setTwink");
    add<QVTAShowNpcTip>("showNpcTip");
    add<QVTAShowTwink>("showTwink");
    add<QVTAClickEntity>("clickIsoEntity");
    add<QVTAShowBush>("showBush");
}

void QVTANewManager::stop() {
    // The arrow's layer outlasts a world load, and the next dispatcher would not know the arrow.
    if (existing()) existing()->removeArrow();
    purge();
}

// Feeds the board's present state back into the action and enters it without asking checkAction(),
// so an unchanged argument does not hold it back. A state of "220007,0" gives "ShopUI,220007,0".
void QVTANewManager::shopUISetTwink() {
    auto& action = actionOf<QVTASetTwink>("setTwink");
    action.initData("ShopUI," + QVTAConfig::shared()->getActionState("ShopUI"));
    action.enterAction();
}

void QVTANewManager::showNpcTip(const std::string& key) {
    QVTAShowNpcTip::showTip(key);
}

void QVTANewManager::clickEntity(int itemId) {
    QVTAClickEntity::clickEntity(itemId);
}

}  // namespace Tolvane
