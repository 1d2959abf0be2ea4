/*
 * Drives the order truck along the farm road and pays out what it brings back. A delivery runs as
 * one action sequence whose steps switch the truck's picture and sound between legs. QVNpcManager
 * holds the state that outlives a drive: a leaving flag, which blocks taps and keeps the truck
 * sorted on each frame, and a reward flag, which decides whether a tap opens the order dialog or
 * unloads. Both drives raise the leaving flag at the start and lower it in their last step, so a
 * sequence that is cut short would leave the truck deaf to taps.
 */
#include "View/Iso/QVIsoTruck.h"

#include "Action/Actions.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Controller/QVNpcManager.h"
#include "Ext/QVViewport.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayerNpc.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/QVTANewManager.h"
#include "Tutorial/QVTScrollControl.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/Travel.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {
namespace {

// All three points share x = 23, so the road legs run straight along one grid axis: 19 cells from
// start to corner (33 to 14), and 24 from the corner to the point off the map (14 to 38).
constexpr GridPoint kRoadStart{23, 33};
constexpr GridPoint kRoadCorner{23, 14};
constexpr GridPoint kOffTheMap{23, 38};

constexpr Size kDisplaySize{305, 225};
constexpr float kBonusDelaySeconds = 2;

constexpr char kEngineSound[] = "TruckStart";
constexpr char kHornSound[] = "TruckWhistle";
constexpr char kRewardStep[] = "OrderTruckGetReward";

// Outside the guide nothing is posted, so callers need no check of their own.
void tellTutorial(const char* event) {
    if (gameSession()->useGuide1) NotifyUtil::shared()->postText(Notification::kNewbieTutorial, event);
}

QVNpcManager* manager() {
    return QVNpcManager::shared();
}

}  // namespace

// Gives null when the record is not a QVPlayerNpc.
QVPlayerNpc* QVIsoTruck::getNpcModel() const {
    return dynamic_cast<QVPlayerNpc*>(getModel());
}

// Read while a sequence is being built, not when its last leg starts, so a truck already on the
// road keeps the goal it was given.
GridPoint QVIsoTruck::home() const {
    return getIsoRect().corner();
}

void QVIsoTruck::initSkin() {
    m_skin = QVTruckNode::create();
    // A reward still waiting when the farm is drawn puts the truck straight into its returned
    // state. No drive will run, so both arrival events, which the drives post one by one, are
    // posted here.
    if (manager()->hasTruckReward() && !isOnFriendsFarm()) {
        show(State::FullLoad);
        manager()->setcanGetReward(true);
        tellTutorial("TruckCome");
        tellTutorial("TruckBack");
    } else {
        m_skin->setState(State::Empty, false);
    }

    // The position must be set before the content rect, which is built from getPosition().
    const auto [x, y, width, height] = getIsoRect();
    setPositionByGrid(x, y);
    const Point left = cellOffset(0, height);
    const Point bottom = cellOffset(width, height);
    m_skin->setPosition(bottom + Point{-30, 40});
    setSkinNode(m_skin);
    setDisplayContentRect({getPosition(), kDisplaySize});
    setContentPositionOffset(left.x + 10, bottom.y + kDisplaySize.height + 3, true);
    QVIsoEntity::initSkin();
}

void QVIsoTruck::show(State state, const char* sound) {
    m_skin->setState(state, true);
    if (sound) QVAudioEngine::shared()->playEffect(sound);
}

// The look changes when the sequence reaches this step, not at the call. Just the pointer to the
// sound's name is captured, so the name must outlive the drive, as the constants above do.
Action* QVIsoTruck::turnInto(State state, const char* sound) {
    return act::call(this, [this, state, sound] { show(state, sound); });
}

void QVIsoTruck::truckAppear() {
    m_isMoving = m_cameraFollows = true;
    manager()->setisLeaving(true);
    show(State::EmptyBack2, kEngineSound);
    setPositionByGrid(kRoadStart.x, kRoadStart.y);
    runAction(act::sequence({travelTo(kRoadCorner, 6), turnInto(State::EmptyBack1, kEngineSound),
                             travelTo(home(), 5.5f), act::call(this, &QVIsoTruck::appear2Func)}));
}

// Undoes what truckAppear set. From here onEnterFrame no longer sorts the truck, so one last sort
// of the layer settles its place among the buildings.
void QVIsoTruck::appear2Func() {
    manager()->setisLeaving(false);
    show(State::Empty, kHornSound);
    tellTutorial("TruckCome");
    m_isMoving = m_cameraFollows = false;
    sortBuildingLayer();
    QVTScrollControl::setScenceTouch(true, true);
}

void QVIsoTruck::truckLeave() {
    m_isMoving = true;
    // The reward flag goes up before the truck has even left. That pays nothing early, because
    // onClick ignores taps until onLastBackComplete lowers the leaving flag.
    manager()->setcanGetReward(true);
    manager()->setisLeaving(true);
    show(State::Go1, kEngineSound);
    runAction(act::sequence({
        travelTo(kRoadCorner, 6.5f),
        turnInto(State::Go2, kHornSound),
        travelTo(kOffTheMap, 7),
        act::delay(3),
        turnInto(State::FullBack1, kEngineSound),
        travelTo(kRoadCorner, 7),
        turnInto(State::FullBack2, kHornSound),
        travelTo(home(), 5.5f),
        act::call(this, &QVIsoTruck::onLastBackComplete),
    }));
}

void QVIsoTruck::onLastBackComplete() {
    show(State::FullLoad);
    manager()->setisLeaving(false);
    OrderCarLayer::shared()->updateSendBtnEnable(true);
    tellTutorial("TruckBack");
    m_isMoving = false;
    sortBuildingLayer();
}

void QVIsoTruck::onEnterFrame() {
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    // Only the first arrival sets m_cameraFollows; during a delivery the player can look
    // elsewhere.
    if (m_cameraFollows && camera) camera->scrollTo(UIUtil::moveToCenterPostion(getPosition()));
    if (manager()->getisLeaving()) sortTraveller(*this);
}

void QVIsoTruck::onClick() {
    if (levelCheck(kUnlockLevel) || isOnFriendsFarm() || manager()->getisLeaving()) return;
    if (gameSession()->useGuide1) QVTANewManager::shared()->removeArrow();

    // If the reward flag is up but the manager holds no reward, the tap does nothing: it neither
    // opens the dialog nor unloads.
    if (!manager()->getcanGetReward()) {
        OrderCarLayer::shared()->setbuilding(getNpcModel()->getbuilding());
        OrderCarLayer::shared()->open();
    } else if (manager()->hasTruckReward()) {
        OrderUtil::getOrderReward();
        truckUnload();
    }
}

void QVIsoTruck::truckUnload() {
    m_skin->setState(State::Empty, false);
    manager()->setcanGetReward(false);
}

void QVIsoTruck::rewardBack() {
    if (!manager()->hasTruckReward()) return;
    const bool paysDouble = QVGlobalActivityController::shared()->isOrderCarDoubleReward();
    // Takes the output out of the record in the same step that reads it, so the loop works on its
    // own copy.
    const std::string output = std::exchange(manager()->gettruckRewardData()->order_output, "");
    for (const auto& [key, value] : *OrderUtil::getOneOrderOutput(output)) {
        // On a double reward day just coins and experience fly in two parts; other items fly once,
        // in their plain amount.
        if (paysDouble && (key == Reward::kCoin || key == Reward::kExp)) {
            flyInTwoHalves(key, intOf(value));
        } else {
            flyReward(Reward::amount(key, intOf(value)));
        }
    }

    QVNetCommand* command = QVNetCommand::create(OrderCommand::kGetReward)->add("ordertype", OrderKind::kPlain);
    if (gameSession()->buffid != 0) command->add("useBuff", gameSession()->buffid);
    if (gameSession()->useGuide1) command->add("guideKey1", kRewardStep);
    tellTutorial(kRewardStep);
    command->onSuccess(this, &QVIsoTruck::orderRewardSuc)->send();
}

// The first part flies at once and the rest, which flyFirstHalf returns, two seconds later. The
// RefPtr in the lambda keeps that rest alive during the delay.
void QVIsoTruck::flyInTwoHalves(const std::string& key, int value) {
    const RefPtr<Dictionary> bonus = OrderUtil::flyFirstHalf(*this, key, value);
    runAction(act::sequence({act::delay(kBonusDelaySeconds), act::call(owe([this, bonus] { flyReward(bonus); }))}));
}

// Flies what the reply adds to the rewards rewardBack has already flown: the first entry of
// "Package", if there is one, and each pair of "reward" in a dictionary of its own.
void QVIsoTruck::orderRewardSuc(QVNetResult* result) {
    if (!result) return;
    if (const Dictionary* item = result->reply().section("Package").dictionary(0)) {
        flyReward(Reward::item(item->text("id"), item->intValue("count")));
    }
    for (const auto& [key, value] : result->reply().section("reward")) {
        Dictionary* reward = Dictionary::create();
        reward->set(key, value);
        flyReward(reward);
    }
}

}  // namespace Tolvane
