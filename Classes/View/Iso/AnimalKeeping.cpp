/*
 * Gathers helpers that views of animal homes can share: the test whether an animal fits, the text
 * for a new one, speed-up payment and tutorial hints. They keep no state of their own and work
 * through the shared database, dialogs and managers.
 */
#include "View/Iso/AnimalKeeping.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Model/QVGameSession.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

// Tells the player the reason itself when the animal is of the wrong kind or the home is full; an
// unknown id is refused silently. The count is the one before the new animal: with room for 6, a
// count of 5 passes and 6 does not.
bool acceptsAnimal(const QVBuildingDefault& home, int animalId, int animalCount) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(animalId);
    if (!animal) return false;
    if (std::ranges::count(home.input_id.ints(), animalId) == 0) {
        QVShowScrollingText::create(localized("notBelongHere", localized(animal->name), localized(home.name)));
        return false;
    }
    if (animalCount >= home.input_max) {
        QVShowScrollingText::create(localized("buildingMaxNum", localized(home.name)));
        return false;
    }
    return true;
}

void openShopAtAnimal(int animalId, bool animated, int tab) {
    ShopUI::shared()->scrollToItem(tab, animalId, animated);
    ShopUI::shared()->open();
}

std::string newbornText(int animalId, int character) {
    // Animal 12 with character 3, born at second 1000, gives "12:1000:0:0:0:3".
    return fmt::format("{}:{}:0:0:0:{}", animalId, CommUtil::secondNow(), character);
}

std::vector<std::string> speedStatusTips(std::string name, int secondsLeft, int cashPrice) {
    // There are three entries even when no time is left, so the price keeps its place as the
    // third.
    return {std::move(name), secondsLeft > 0 ? std::to_string(secondsLeft) : "", std::to_string(cashPrice)};
}

void payForSpeedUp(QVIsoEntity& view, int cashPrice, const QVAnimalDefault& animal, std::string_view viewClass) {
    Production::payForSpeedUp(view, cashPrice, animal.name);
    // Only a speed-up without a positive price is reported here; the payment call above is made
    // either way.
    if (cashPrice <= 0) QVDevice::onUMEvent("goumai2", fmt::format("{}::speedUpProducing-{}", viewClass, cashPrice));
}

void removeNewbieArrow() {
    if (gameSession()->useGuide1) QVTANewManager::shared()->removeArrow();
}

void showNewbieTip(const std::string& step, const std::string& tip) {
    // Outside the given step the tip on screen is left untouched.
    if (!QVNewTutorialManager::shared()->isCurStep(step)) return;
    QVTANewManager::shared()->showNpcTip("");
    if (!tip.empty()) QVTANewManager::shared()->showNpcTip(tip);
}

}  // namespace Tolvane
