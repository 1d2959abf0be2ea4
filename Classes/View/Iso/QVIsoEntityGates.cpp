/*
 * Decides whether the player's level allows something and whether a visitor may steal from this
 * building. The level checks return true when the player is refused, after showing why. canThief()
 * tests the neighbor, then the visitor, then the building's unlock level, and leaves the question
 * of what remains to be taken to hasSomethingToSteal().
 */
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Model/QVFarm.h"
#include "Model/QVFruit.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Notice/QVLevelOpenLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr int kLowestThiefLevel = 5;
constexpr int kFewestReadyAnimals = 3;
constexpr int kMostTheftsFromAPasture = 3;

// A missing owner, an NPC, a non-friend or a newspaper friend can't be stolen from. The null test
// must stay first, since the others read through the pointer.
bool mayStealFrom(const QVPlayer* owner) {
    return owner && !owner->isNPC() && gameSession()->isFriend(owner->gameuid, owner->uid) &&
           !gameSession()->isNewspaperFriend(owner->gameuid);
}

}  // namespace

bool QVIsoEntity::levelCheck(int level) {
    return levelCheck_onePara(level, localized("openLevel", level));
}

bool QVIsoEntity::levelCheck_onePara(int level, std::string_view message) {
    if (activePlayer()->level >= level) return false;
    QVShowScrollingText::create(message);
    return true;
}

// Once the level is reached, levelCheck() returns false without a message; during the tutorial it
// shows the scrolling line instead of the bubble.
bool QVIsoEntity::levelCheck_function(int level, const std::string& introduction) {
    // The bubble would interrupt the newbie tutorial.
    if (activePlayer()->level >= level || gameSession()->useGuide1) return levelCheck(level);
    QVLevelOpenLayer* bubble = QVLevelOpenLayer::shared();
    bubble->setLevelInfo(localized("level_open", level));
    bubble->setIntroInfo(introduction);
    bubble->open();
    return true;
}

bool QVIsoEntity::canThief() {
    if (!getModel() || !mayStealFrom(QVGameController::shared()->getNeighbor())) return false;
    const QVPlayer& visitor = *activePlayer();
    if (visitor.level < kLowestThiefLevel || visitor.visit_energy <= 0) return false;
    if (getBuildingRecord() && getBuildingRecord()->unlock_level > visitor.level) return false;
    return hasSomethingToSteal();
}

// A record's "state" counts the thefts since the last harvest.
bool QVIsoEntity::hasSomethingToSteal() {
    QVEntity* record = getModel();
    // With 3 animals ready and 2 thefts counted a pasture still passes; a count of 3 closes it.
    if (auto* pasture = dynamic_cast<QVIsoPasture*>(this)) {
        return pasture->getHarvestableAnimalNum() >= kFewestReadyAnimals && record->state < kMostTheftsFromAPasture;
    }
    if (dynamic_cast<QVFruit*>(record)) return record->state <= 0 || !record->isReadyToHarvest();
    if (dynamic_cast<QVFarm*>(record)) {
        const QVItemDefault* crop = record->plantRecord;
        return record->state <= 0 && (!crop || crop->unlock_level <= activePlayer()->level);
    }
    return true;
}

}  // namespace Tolvane
