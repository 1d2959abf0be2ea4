/*
 * Shows the train's site in the stages of its repair and then runs the train between the platform
 * and a hidden waiting place. The skin key chooses the view: a picture's name shows the site, an
 * empty key builds the train node. After that m_isAway and m_isMoving tell where the train is, and
 * the drives change them at their start and end. watchClock brings the train back once
 * trainOrderStart is reached, and onGameTick sends it off when its stay is over. Taps lead to the
 * repair offer, the construction popups or the order dialog, depending on the record.
 */
#include "View/Iso/QVIsoTrain.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Controller/QVTrainManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTAManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/TrainOrder/QVNextTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/Travel.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVConstructCompleteAnimation.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

using BuildingState = QVEntity::BuildingState;

constexpr int kUnlockLevel = 18;
constexpr int kRepairCoins = 16000;

// Along the track.
constexpr GridPoint kPlatformCell{-3, 30};
// The train leaves towards rising x, from -3 to 30, and comes in from the other end, from -17 to
// -3. In between it stands hidden at -15.
constexpr int kExitX = 30;
constexpr int kWaitingX = -15;
constexpr int kEntryX = -17;
constexpr float kDriveSeconds = 8;

struct SitePicture {
    std::string_view name;
    float scale;
    Point shift;
};
constexpr SitePicture kWreck{"Train_Idle_1_SW", 1, {0, -30}};
constexpr SitePicture kUnderRepair{"Train_construction_1_SW", 1, {-150.55f, -70.55f}};
constexpr SitePicture kRepaired{"Train_ConstructComplete_1_SW", 1.2f, {-52.45f, -253.05f}};
constexpr Point kSiteOffset{219.25f, 122.9f};

const SitePicture& sitePictureNamed(std::string_view name) {
    // A name that matches neither of the later stages gets the wreck's placing.
    return name == kRepaired.name ? kRepaired : name == kUnderRepair.name ? kUnderRepair : kWreck;
}

std::string_view pictureFor(BuildingState state) {
    const QVTrainManager* trains = QVTrainManager::shared();
    // Tested first, so a locked site without a train shows the wreck whatever its build state.
    if (trains->getisLockedTrain() && !trains->gethasTrain()) return kWreck.name;
    if (state == BuildingState::Constructing) return kUnderRepair.name;
    // The empty name stands for the train itself, which takes a site that has its train and no
    // construction going on or just completed.
    return state == BuildingState::ConstructionComplete || !trains->gethasTrain() ? kRepaired.name : "";
}

}  // namespace

void QVIsoTrain::initData(QVEntity* record) {
    record->iso_x = kSiteCell.x;
    record->iso_y = kSiteCell.y;
    QVIsoWorkshop::initData(record);
    // Brings the build state up to date before the picture is chosen from it.
    record->setState();
    m_skinKey = pictureFor(record->getBuildState());
    // The stage ticks only what is on screen, and the train waits far from the station.
    schedule(&QVIsoTrain::watchClock, 1);
}

void QVIsoTrain::initSkin() {
    if (!getModel()) return;
    Node* display = Node::create();
    m_skinKey.empty() ? addTrain(*display) : showSitePicture(*display);
    setSkinNode(display);
    QVIsoEntity::initSkin();  // NOLINT(bugprone-parent-virtual-call): this picture replaces the parent's
    // If the train is already gone when the skin is built, it is put straight into its waiting
    // place without the drive.
    if (!m_train || !QVTrainOrderUtil::isTrainLeaving()) return;
    m_isAway = true;
    leaveComplete();
}

void QVIsoTrain::showSitePicture(Node& display) {
    setPositionByGrid(getModel()->iso_x, getModel()->iso_y);
    Sprite* picture = CommUtil::imageToSprite(m_skinKey + ".png");
    if (!picture) return;
    const SitePicture& site = sitePictureNamed(m_skinKey);
    // The y axis is turned over here: the wreck's shift of (0, -30) gives (-219.25, 152.9).
    const Point corner{site.shift.x - kSiteOffset.x, kSiteOffset.y - site.shift.y};
    picture->setAnchorPoint({-0.5f, 1.3f});
    picture->setScale(site.scale);
    picture->setPosition(corner);
    display.addChild(picture);

    const auto [width, height] = picture->getContentSize();
    // Twice the picture's size, because the anchor moves it right by half its width and down by
    // 0.3 of its height. At a scale of 1.2 it reaches 1.8 widths and 1.56 heights from the corner.
    // The size must be set before the offset below, which lowers the rectangle by its height.
    setDisplayContentRect({getPosition(), Size{2 * width, 2 * height}});
    setContentPositionOffset(corner.x, corner.y, true);
}

void QVIsoTrain::addTrain(Node& display) {
    m_train = QVTrainNode::create();
    m_train->setState(isFull() ? State::Full : State::Empty, true);
    QVDatabaseDefault::shared()->buildingForKey(ItemId::kTrain)->grid.height = 1;
    moveToGrid(kPlatformCell.x, kPlatformCell.y);
    setPositionByGrid(kPlatformCell.x, kPlatformCell.y);
    initTiles();

    const Point left = cellOffset(0, 1);
    const Point bottom = cellOffset(3, 1);
    m_train->setPosition(bottom + Point{-220, 10});
    display.addChild(m_train);
    setDisplayContentRect({getPosition(), Size{m_train->getWidth(), m_train->getHeight() - 20}});
    // The rectangle's lower edge comes out 20 below `bottom` for a train of any height: at 200 the
    // top is at +160 and the rectangle is 180 high.
    setContentPositionOffset(left.x - 120, bottom.y + m_train->getHeight() - 40, true);
}

void QVIsoTrain::initSkin2() {
    m_skinKey = kRepaired.name;
    initSkin();
}

void QVIsoTrain::onFinishedShow() {
    // pictureFor is not asked again here, so the key is emptied by hand to make initSkin build the
    // train.
    m_skinKey.clear();
    initSkin();
    QVTrainManager::shared()->sethasTrain(true);
}

void QVIsoTrain::adjustAniPos() {
    if (m_constructAnimation) m_constructAnimation->setPosition(0, -200);
}

bool QVIsoTrain::isFull() const {
    // An empty order list also counts as full, since all_of is true when there is nothing to test.
    return std::ranges::all_of(gameSession()->getTrainOrderlist(), QVTrainOrderUtil::isLoaded);
}

void QVIsoTrain::showLoaded() {
    if (m_train) m_train->setState(State::Full, true);
}

void QVIsoTrain::trainLeave(State state) {
    if (!m_train || !getModel()) return;
    // m_isMoving keeps isInService false during the drive, so neither clock can start another one
    // before leaveComplete.
    m_isAway = m_isMoving = true;
    m_train->setState(state, true);
    runAction(act::sequence(
        {travelTo({kExitX, kPlatformCell.y}, kDriveSeconds), act::call(this, &QVIsoTrain::leaveComplete)}));
}

void QVIsoTrain::leaveComplete() {
    m_train->setState(State::Empty, false);
    m_train->setVisible(false);
    // Moved only after it is hidden, so the jump back across the map is not seen. m_isAway stays
    // true, which is what lets watchClock fetch the train.
    setPositionByGrid(kWaitingX, kPlatformCell.y);
    m_isMoving = false;
}

void QVIsoTrain::trainBack() {
    if (!m_train || !getModel()) return;
    m_isMoving = true;
    m_isAway = false;
    // Placed at the entry while still hidden, and shown only once it has its Back pose.
    setPositionByGrid(kEntryX, kPlatformCell.y);
    m_train->setState(State::Back, true);
    m_train->setVisible(true);
    runAction(act::sequence({travelTo(kPlatformCell, kDriveSeconds), act::call(this, &QVIsoTrain::backComplete)}));
}

void QVIsoTrain::backComplete() {
    m_train->setState(State::Empty, true);
    m_isAway = m_isMoving = false;
}

void QVIsoTrain::onEnterFrame() {
    // Its depth among the other views changes as it drives, so it is sorted again on each frame
    // until it stops.
    if (m_isMoving) sortTraveller(*this);
}

bool QVIsoTrain::isInService() const {
    // m_awaitsGiveUp holds both clocks back after a departure that gave up the orders.
    return !isOnFriendsFarm() && QVTrainManager::shared()->gethasTrain() && getModel() && m_train && !m_awaitsGiveUp &&
           !m_isMoving;
}

void QVIsoTrain::watchClock() {
    QVEntity* record = getModel();
    // The state is refreshed here only while construction runs.
    if (record && record->isPlaced() && record->getBuildState() == BuildingState::Constructing) record->setState();

    // trainOrderStart is both the time of arrival and the start of the stay: with 5000 the train
    // is called back at 5000 and is due to leave at 5000 + kStaySeconds.
    if (!isInService() || !m_isAway || CommUtil::getCurrentTime() < gameSession()->trainOrderStart) return;
    QVPopupManager* popups = QVPopupManager::shared();
    // Only the dialog about the next train is closed, as the arrival ends its wait; another popup
    // stays open.
    if (dynamic_cast<QVNextTrainOrderLayer*>(popups->getCurrentPopup())) popups->closePopup();
    trainBack();
}

void QVIsoTrain::onGameTick() {
    const int departure = gameSession()->trainOrderStart + QVTrainOrderUtil::kStaySeconds;
    if (!isInService() || m_isAway || CommUtil::getCurrentTime() < departure) return;
    QVPopupManager::shared()->closePopup();
    // Set before the drive starts, so that later ticks do not give up the same orders again.
    m_awaitsGiveUp = true;
    trainLeave(State::Back);
    QVTrainOrderUtil::giveUp(false, Callback::create(this, &QVIsoTrain::giveUpSuccess));
}

// The train is picked by cells alone, and its picture rises over those behind its footprint.
bool QVIsoTrain::checkOver(int x, int y) const {
    constexpr int kRowsBehind = 2;
    const auto [left, top, width, height] = getIsoRect();
    // The extra column and rows widen the tap area only: a footprint at (0, 10) of 4 by 1 cells is
    // tested as (0, 8) of 5 by 3.
    return getModel() && QVRect{left, top - kRowsBehind, width + 1, height + kRowsBehind}.contains({x, y});
}

void QVIsoTrain::onClick() {
    if (isOnFriendsFarm() || !getModel()) return;
    if (levelCheck_function(kUnlockLevel, localized("levelInfo_train"))) return;
    // Answered before the checks below, so the guide moves on even if the train is away and no
    // dialog opens.
    answerGuide();
    if (!QVTrainOrderUtil::hasOrderData() || m_isAway || m_isMoving) return;
    // A record without a positive dataid has no building yet, so the build states below do not
    // apply to it.
    if (getModel()->dataid <= 0) return offerRepair();

    switch (getModel()->getBuildState()) {
        case BuildingState::ConstructionComplete: return doConstructCompleteAction();
        case BuildingState::Constructing: return displaySpeedCreatePopup();
        default:
            QVTrainOrderLayer::shared()->initData(QVTrainManager::shared()->getstation(), this);
            QVTrainOrderLayer::shared()->open();
    }
}

void QVIsoTrain::answerGuide() {
    const std::string step = QVTAConfig::shared()->getActionState("train");
    // A step counts only together with its own flag: "1" needs trainGuide and "2" needs
    // trainGuide2.
    if (!(gameSession()->trainGuide && step == "1") && !(gameSession()->trainGuide2 && step == "2")) return;
    QVTAManager::shared()->removeArrow();
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, step == "1" ? "clickTrain1" : "clickTrain2");
}

void QVIsoTrain::offerRepair() {
    if (m_isUnlocking) {
        QVShowScrollingText::showKey("buildingNotReadyToClick");
        return;
    }
    if (!activePlayer()->playerCoinIsEnough(kRepairCoins)) {
        return RechargeLayer::shared()->showLackCoin(kRepairCoins - activePlayer()->coin);
    }
    // Set before the question opens, so another tap gets the scrolling text instead of a second
    // dialog. Cancelling and closing share one callback.
    m_isUnlocking = true;
    Callback* cancel = Callback::create(this, &QVIsoTrain::cancelUnlockTrain);
    QVConfirmLayer::ask({.info = localized("unlockTrainConfirm"),
                         .okText = localized("TrainRepair"),
                         .onOk = Callback::create(this, &QVIsoTrain::unlockTrain),
                         .onCancel = cancel,
                         .onClose = cancel});
}

void QVIsoTrain::unlockTrain() {
    const QVBuildingDefault* station = getBuildingRecord();
    if (!station) return;
    // Checked again because the coins may have changed while the question stood open. Falling
    // short ends the same way as cancelling.
    if (!activePlayer()->playerCoinIsEnough(station->coin_cost)) {
        showNotice("coinNotEnough");
        return cancelUnlockTrain();
    }
    buyRepair(kUnderRepair.name);
    // From here on pictureFor no longer falls back to the wreck.
    QVTrainManager::shared()->setisLockedTrain(false);
}

std::vector<std::string> QVIsoTrain::getStatusTips() {
    // A tip with the building's name is given only during construction; in other states the list
    // is empty.
    if (!getModel() || getModel()->getBuildState() != BuildingState::Constructing) return {};
    return {getBuildingRecord()->name};
}

}  // namespace Tolvane
