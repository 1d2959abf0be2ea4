// Building the map views of a farm, and starting its managers.

#include "Controller/PetManger.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVChestManager.h"
#include "Controller/QVExpanedWallController.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVMineManager.h"
#include "Controller/QVMonkeyManager.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPeddlersManager.h"
#include "Controller/QVShareActivityController.h"
#include "Controller/QVTrainManager.h"
#include "Database/Records.h"
#include "Map/QVLayerUtil.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVGarbages.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Iso/QVIsoActivityGarbage.h"
#include "View/Iso/QVIsoMine.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/QVIsoWishingWell.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

// Every farm build walks this list in order and asks isFixedBuildingShown() about each id. An id
// that has no case there is shown on each farm.
constexpr int kFixedBuildings[] = {
    ItemId::kLottery,
    ItemId::kMarket,
    ItemId::kPeddlerBox,
    ItemId::kHome,
    ItemId::kOrderBoard,
    ItemId::kNewspaper,
    ItemId::kStation,
    ItemId::kTrainRanking,
    ItemId::kGiftBuilding,
    ItemId::kMailBox,
    ItemId::kActivityBuilding,
    ItemId::kShareBuilding,
    ItemId::kWorshipBuilding,
    ItemId::kMysteryBox,
    ItemId::kRainbowHorseBuilding,
};

constexpr int kActivityLevel = 6;
constexpr int kMysteryBoxSeconds = 8 * kSecondsPerDay;  // from the account's creation
constexpr int kMysteryBoxesUsedUp = 3;
constexpr std::size_t kRainbowHorseSlots = 3;
constexpr int kTutorialResumeLevel = 3;
constexpr int kLongWaitSeconds = kSecondsPerHour;

// A stored record gets no view on the map. The two types mark storage differently: a decoration by
// state 1, farmland by movingstate 0. The record must have its buildingRecord, as it is read
// unchecked.
bool isInStorage(const QVEntity& record) {
    const std::string& type = record.buildingRecord->type;
    return (type == ItemType::kDecoration && record.state == 1) ||
           (type == ItemType::kFarmland && record.movingstate == 0);
}

// Waits under an hour bring no reminder: 3599 seconds is skipped, 3600 is sent. The key both picks
// the localized text and goes along with the notification.
void remindAfterLongWait(const char* key, int seconds) {
    if (seconds >= kLongWaitSeconds) QVLocalNotification::shared()->send(localized(key), seconds, key);
}

// Reads the times from the view, so it must run after initData(). A field counts its own remaining
// time, a workshop the total time of its products. The type is tested as well as the class, so a
// view that merely derives from the workshop class is left out.
void remindWhenReady(QVIsoEntity& view) {
    const std::string& type = view.getBuildingRecord()->type;
    if (type == ItemType::kFarmland) remindAfterLongWait("AllCropRipe", view.getLeftTime());
    if (auto* workshop = dynamic_cast<QVIsoWorkshop*>(&view); workshop && type == ItemType::kWorkshop) {
        remindAfterLongWait("AllMachineProReady", static_cast<int>(workshop->getAllProductTotalTime()));
    }
}

}  // namespace

void QVGameController::addPlayerMapObjects(QVPlayer* owner) {
    if (!verify(m_stage && owner, "a farm needs a stage and an owner")) return;
    gameSession()->visitedFarmHasMine = false;
    QVMineManager::shared()->setNeiborHasWishWill(false);
    resumeBushTutorial();
    // One train flag serves both the own farm and a friend's. Left over from the previous farm, it
    // would keep the locked train from being added here.
    QVTrainManager::shared()->sethasTrain(false);
    QVTrainOrderUtil::shared()->dropPendingLoads();

    addEntityViews(owner);
    addPlayerGarbage(owner);
    addPlayerActivityGarbage(owner);
    addUnmoveableBuilding();
    QVChestManager::shared()->loadRewardBox();
    addLockedBuildings();
    Gui::shared()->updateGui();
    // The views above were added with resorting off, so the building layer is rendered once here
    // rather than after each view.
    QVLayerUtil::shared()->renderScene(m_stage->getBuildingLayer());

    _doLoadUserData();
    startManagers();
    updateVersion();
}

// Picks up the bush tutorial after a change of farm. The stored step must fit the farm being
// built: arrived at a friend's, or going home at the own one. In any other step nothing happens.
void QVGameController::resumeBushTutorial() {
    const std::string awaited = isVisitFriendHome() ? BushVisit::kArrived : BushVisit::kGoingHome;
    if (QVStaticData::shared()->getVisitBush() != awaited) return;
    // Moves the stored step on, so that the next build of the own farm does not resume the
    // tutorial again.
    if (!isVisitFriendHome()) QVStaticData::shared()->setVisitBush(BushVisit::kBackHome);
    // startManagers() reads this flag later in the same build.
    gameSession()->useGuide1 = 1;
    QVNewTutorialManager::shared()->start();
    if (isVisitFriendHome()) NotifyUtil::shared()->postText(Notification::kNewbieTutorial, BushVisit::kArrived);
}

void QVGameController::addEntityViews(QVPlayer* owner) {
    bool anyStored = false;
    // A copy, because a view may add records while it starts.
    for (QVEntity* record : std::vector(owner->entities)) {
        // Stored things go back to the owner's storage by building id and data id instead of onto
        // the map.
        if (isInStorage(*record)) {
            owner->recoverDecoration(record->buildingRecord->id, record->dataid);
            anyStored = true;
        } else if (QVIsoEntity* view = createViewFor(record)) {
            // The view needs its record before the reminder reads times from it, before it is
            // rotated, and before addToLayerOf() asks for its base type.
            view->initData(record);
            // A friend's crops and machines must not set reminders on this device.
            if (!isVisitFriendHome()) remindWhenReady(*view);
            view->doRotate();
            addToLayerOf(view, record->dataid, false);
        }
    }
    // Refreshed once after the loop, however many things were stored, and only for the own farm.
    if (anyStored && !isVisitFriendHome()) ShopUI::shared()->refreshItemData();
}

// Three buildings have views of their own, and managers that must know of them.
QVIsoEntity* QVGameController::createViewFor(QVEntity* record) {
    QVMineManager* mines = QVMineManager::shared();
    // On a visit the mine and the wishing well are noted in separate flags, so what the player
    // owns at home is not overwritten by what a friend has.
    switch (record->buildingRecord->id) {
        case ItemId::kMine:
            if (isVisitFriendHome()) {
                gameSession()->visitedFarmHasMine = true;
            } else {
                mines->setHasMine(true);
            }
            return QVIsoMine::create();
        case ItemId::kWishWell:
            if (isVisitFriendHome()) {
                mines->setNeiborHasWishWill(true);
            } else {
                mines->setHasWishWill(true);
            }
            return QVIsoWishingWell::create();
        case ItemId::kTrain: {
            QVIsoTrain* train = QVIsoTrain::create();
            QVTrainManager::shared()->sethasTrain(true);
            // The manager gets the view itself besides the flag, on either farm.
            QVTrainManager::shared()->settrain(train);
            return train;
        }
        // May give no view for a type; addEntityViews() then skips the record.
        default: return QVPlayer::createQVIsoEntityByType(record->buildingRecord->type);
    }
}

void QVGameController::addToLayerOf(QVIsoEntity* view, int tag, bool resort) {
    // Roads lie in the floor layer and bypass addIsoObject(), so their data id is not used as a
    // tag and resort has no effect on them.
    if (view->getBuildingRecord()->baseType == "road") {
        m_stage->getFloorLayer()->addChild(view);
    } else {
        addToIsoStageLayer(view, tag, resort);
    }
}

void QVGameController::addToIsoStageLayer(QVIsoEntity* view, int tag, bool resort) {
    // The stage is a weak pointer and may be gone by the time a view is to be added; the view is
    // then not placed.
    if (m_stage) m_stage->addIsoObject(view, ContainerTag::kBuilding, tag, resort);
}

void QVGameController::addPlayerGarbage(QVPlayer* owner) {
    for (QVGarbages* record : owner->garbages) {
        // Records without a table entry cannot be typed, and bad workshops get no view from here.
        if (!record->garbageRecord || record->sub_type == ItemType::kBadWorkshop) continue;
        // A locked parcel is created by its sub-type, other garbage by the type in its table
        // entry. Parcels also get their skin here and go to the floor layer, while the rest joins
        // the buildings.
        const bool isParcel = record->sub_type == ItemType::kLockedSpace;
        QVIsoEntity* view =
            QVPlayer::createQVIsoEntityByType(isParcel ? record->sub_type : record->garbageRecord->type);
        if (!view) continue;
        view->initData(record);
        if (isParcel) {
            view->initSkin();
            m_stage->getFloorLayer()->addChild(view);
        } else {
            addToIsoStageLayer(view, 0, false);
        }
    }
    QVExpanedWallController::shared()->refreshWall();
}

void QVGameController::addPlayerActivityGarbage(QVPlayer* owner) {
    for (QVActivityGarbages* record : owner->activityGarbages) {
        if (!record->activityGarbageRecord) continue;
        QVIsoEntity* view = QVPlayer::createQVIsoEntityByType(record->activityGarbageRecord->type);
        if (!view) continue;
        // The cell is picked anew at each build and written into the record before initData()
        // receives it, replacing whatever position the record held.
        const GridPoint cell = QVIsoActivityGarbage::getActivityGarbagePosition();
        record->iso_x = cell.x;
        record->iso_y = cell.y;
        view->initData(record);
        addToIsoStageLayer(view, 0, false);
    }
}

void QVGameController::addUnmoveableBuilding() {
    for (const int itemId : kFixedBuildings) {
        if (!isFixedBuildingShown(itemId)) continue;
        QVIsoUnmoveable* view = QVIsoUnmoveable::create();
        view->initDataById(itemId);
        view->initSkin();
        // These two managers need the view of their building, so they receive it as soon as it has
        // its data and skin.
        if (itemId == ItemId::kOrderBoard) QVNpcManager::shared()->setorderBuilding(view);
        if (itemId == ItemId::kStation) QVTrainManager::shared()->setstation(view);
        addToIsoStageLayer(view, 0, false);
    }
}

// Three kinds of condition combine here: being at home, having reached level 6, and the state of
// the activity itself. The activity building needs only the level, so it can also appear on a
// friend's farm.
bool QVGameController::isFixedBuildingShown(int itemId) const {
    const bool atHome = !isVisitFriendHome();
    const bool takesPart = activePlayer()->level >= kActivityLevel;
    switch (itemId) {
        case ItemId::kGiftBuilding: return atHome && QVGiftController::shared()->getAllGiftsCount() > 0;
        case ItemId::kActivityBuilding: return takesPart;
        case ItemId::kShareBuilding: return atHome && takesPart && QVShareActivityController::shared()->hasActivity();
        case ItemId::kWorshipBuilding: return atHome && takesPart && gameSession()->isActivityOpen("FeteActivity");
        // Shown through the eighth day inclusive: at 8 × 86400 = 691200 seconds after creation it
        // still appears, one second later it does not. A chance value of 3 hides it earlier.
        case ItemId::kMysteryBox:
            // In 64 bits, as the server may send any creation time.
            return std::int64_t{CommUtil::getCurrentTime()} - activePlayer()->createtime <= kMysteryBoxSeconds &&
                   QVStaticData::shared()->getChanceToOpenMys() != kMysteryBoxesUsedUp;
        case ItemId::kRainbowHorseBuilding: return atHome && !_noShowRainbowHorse();
        default: return true;
    }
}

// True means hidden: without event data, with the activity closed, or once the horse has been
// fetched.
bool QVGameController::_noShowRainbowHorse() const {
    const Dictionary* event = gameSession()->getRainbowHorseData();
    if (!event || !gameSession()->isActivityOpen("rainbowHorseAct") || event->intValue("getHorse") != 0) return true;
    // A horse that was earned in time can still be fetched afterwards.
    const bool isEarned = event->section("friendData").dictionaries().size() >= kRainbowHorseSlots;
    // With 3 entries in friendData the end time no longer matters. With 2, the building disappears
    // as soon as the clock reaches endtime.
    return !isEarned && event->intValue("endtime") <= CommUtil::getCurrentTime();
}

// Must follow addEntityViews(), which sets the flags read here. For the mine, a visit looks at the
// session's flag and home at the manager's.
void QVGameController::addLockedBuildings() {
    const bool hasMine =
        isVisitFriendHome() ? gameSession()->visitedFarmHasMine : QVMineManager::shared()->getHasMine();
    if (!hasMine) QVMineManager::shared()->addLockedMine();
    if (!QVTrainManager::shared()->gethasTrain()) QVTrainManager::shared()->addLockedTrain();
}

void QVGameController::startManagers() {
    QVMonkeyManager::shared()->start();
    QVActivityManager::shared()->start();
    PetManger::shared()->start();
    // Peddlers and the guided tutorial run only on the own farm; the other managers start on both.
    if (!isVisitFriendHome()) QVPeddlersManager::shared()->start();
    if (!isVisitFriendHome() && gameSession()->useGuide1) {
        QVNewTutorialManager::shared()->start();
        // The script waits for the close of a level-up dialog that was shown in an earlier run.
        if (activePlayer()->level >= kTutorialResumeLevel) {
            NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "levelLayerClose3");
        }
    }
    QVNpcManager::shared()->start();
}

// Asks for the thefts on the own farm only. The answer arrives after the farm has been built, so
// the notification in the success handler tells the listeners about it.
void QVGameController::_doLoadUserData() {
    if (isVisitFriendHome()) return;
    QVNetCommand::create("LoadUserData")->onSuccess(this, &QVGameController::_doLoadUserDataSucc)->send();
}

void QVGameController::_doLoadUserDataSucc(QVNetResult* result) {
    Dictionary* thefts = result->reply().dictionary("thiefMessage");
    // A reply without this part leaves the earlier message in place and notifies nobody.
    if (!thefts) return;
    setthiefmessage(thefts);
    NotifyUtil::shared()->postNotification(Notification::kUpdatePlayerAccount);
}

}  // namespace Tolvane
