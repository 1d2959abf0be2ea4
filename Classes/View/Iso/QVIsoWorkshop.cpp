/*
 * Takes a production building from purchase through its building site to a working machine, and
 * answers taps and ticks on the way. The model's level chooses between site and skeleton, and its
 * build state decides what a tap does; onClick and onGameTick call setState before they act on
 * that state. Opening sets the level to 1, sends the command and plays an animation, and the end
 * of the animation redraws the building. The shelf container is not a child of the building but
 * sits in the stage's product layer, so it has to be turned, shown, moved and removed separately.
 */
#include "View/Iso/QVIsoWorkshop.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVMonkeyManager.h"
#include "Database/Records.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/ParticleSystem.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTANewManager.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Iso/Production.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/Particles.h"
#include "View/Node/QVConstructCompleteAnimation.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Node/QVWorkshopNode.h"

namespace Tolvane {
namespace {

using State = QVEntity::BuildingState;
using Pose = QVWorkshopNode::State;

constexpr char kBuildCommand[] = "building/WorkshopBuild";
constexpr float kSiteScalePerCell = 0.5f;
constexpr float kOpeningScale = 1.2f;
constexpr int kFirstTrainGuideLevel = 17;
// Added to the build time by speedUpConstruction when it moves the start of building into the
// past.
constexpr int kSpeedUpMargin = 3600;  // seconds; leaves no doubt that the site is finished
constexpr int kDairy = 230014;

// How far above the footprint's bottom corner a skeleton stands.
float liftOf(int itemId) {
    constexpr std::pair<int, float> kLifts[] = {{kDairy, 40}, {230036, 10}, {240002, 10}, {240003, 10}, {230040, 5}};
    for (const auto& [id, lift] : kLifts) {
        if (id == itemId) return lift;
    }
    return 20;
}

// These two do not scale with their footprint when they open, and adjustAniPos places their
// animation by the model's position instead of the bottom corner.
bool standsAtFixedPlace(int itemId) {
    return itemId == ItemId::kTrain || itemId == ItemId::kMine;
}

}  // namespace

AppStatic<bool> QVIsoWorkshop::m_dirtEnabled;

QVIsoWorkshop::QVIsoWorkshop() : m_shelfContainer(Node::create()) {
    setClassName("QVIsoWorkshop");
    // Without a stage the container stays unattached, and what is put on the shelf is not shown.
    if (auto* stage = QVGameController::shared()->getIsoStage()) stage->getProductLayer()->addChild(m_shelfContainer);
}

QVIsoWorkshop::~QVIsoWorkshop() {
    // Repeats the step from dispose, for a building that is destroyed without having been
    // disposed.
    m_shelfContainer->removeFromParent();
}

bool QVIsoWorkshop::init() {
    m_skinKey = kSitePicture;
    return true;
}

void QVIsoWorkshop::initData(QVEntity* record) {
    QVIsoEntity::initData(record);
    NotifyUtil::shared()->addObserver(this, &QVIsoWorkshop::onModelChange, Notification::kWorkshopStateChange);
}

void QVIsoWorkshop::dispose() {
    stopShaking();
    m_shelfContainer->removeFromParent();
    // The notifier may no longer exist when the building goes. If it does, the observers must be
    // removed, or it would go on calling a building that has been taken down.
    if (NotifyUtil* notifier = NotifyUtil::existing()) notifier->removeAllObservers(this);
    QVIsoEntity::dispose();
}

// The picture

bool QVIsoWorkshop::checkRes() {
    // A site is drawn from a plain picture, so the skeleton is required only from level 1 on.
    return getBuildingRecord() && (getModel()->level == 0 || QVSkeletonNode::skeletonExists(getBuildingRecord()->name));
}

void QVIsoWorkshop::initSkin() {
    if (!checkRes()) return;
    removeAllChildren();
    // showSite may create no skeleton, so the old pointer must not outlive the children just
    // removed; other methods test it to learn whether there is a skeleton to animate.
    m_workshopNode.reset();
    setPositionByModel();
    getModel()->level > 0 ? showBuilding() : showSite();
    QVIsoEntity::initSkin();
}

void QVIsoWorkshop::showBuilding() {
    const QVBuildingDefault& record = *getBuildingRecord();
    showSkeleton(liftOf(record.id));
    const float left = cellOffset(0, record.grid.height).x + 16;
    const float right = cellOffset(record.grid.width, 0).x - 16;
    const float height = record.height + 150;
    setDisplayBox({left, bottomCorner().y + height}, {right - left, height});
    playBuildAnimation();
    // The container must be set up before setHarvestProduct fills the shelf.
    createShelf({record.ripeX, -record.ripeY - 60});
    setHarvestProduct();
}

void QVIsoWorkshop::showSite() {
    const QVBuildingDefault& record = *getBuildingRecord();
    if (getModel()->dataid == 0) {  // still on its way out of the shop, it shows what it will be
        // The dairy keeps its usual lift of 40 here; the others stand at 14 instead of the value
        // liftOf gives them.
        showSkeleton(record.id == kDairy ? liftOf(record.id) : 14);
    } else {
        if (getModel()->isConstructionComplete()) m_skinKey = kFinishedSitePicture;
        // A footprint 2 cells wide shows the picture at its own size, one 3 cells wide at 1.5. The
        // margins of 20 and 10 below grow with it, to 30 and 15 in the second case.
        const float scale = static_cast<float>(record.grid.width) * kSiteScalePerCell;
        Node* site = BoardUtil::picture(m_skinKey + ".png");
        const Size size = site->getContentSize() * scale;
        const Point topLeft{cellOffset(0, record.grid.height).x - 20 * scale,
                            bottomCorner().y + size.height - 10 * scale};
        site->setAnchorPoint({0, 1});
        site->setScale(scale);
        // Only the picture is shifted by this amount; the display box below keeps the unshifted
        // corner.
        site->setPosition(topLeft + Point{40, 10});
        setSkinNode(site);
        setDisplayBox(topLeft, size);
    }
    Production::remindOnce("machineIsReady", localized("machineIsReady", localized(record.name)), record.build_time);
}

void QVIsoWorkshop::showSkeleton(float lift) {
    m_workshopNode = QVWorkshopNode::create();
    m_workshopNode->setState(getBuildingRecord()->name, Pose::Close, false);
    m_workshopNode->setPosition(bottomCorner() + Point{0, lift});
    setSkinNode(m_workshopNode);
}

void QVIsoWorkshop::setDisplayBox(Point topLeft, Size size) {
    setDisplayContentRect({getPosition(), size});
    setContentPositionOffset(topLeft.x, topLeft.y, true);
}

Point QVIsoWorkshop::bottomCorner() const {
    const Footprint& grid = getBuildingRecord()->grid;
    return cellOffset(grid.width, grid.height);
}

void QVIsoWorkshop::playBuildAnimation() {
    if (!m_workshopNode) return;
    // The pose repeats only while the building works; the closed pose is played once.
    m_workshopNode->setState(getBuildingRecord()->name, isWorking() ? Pose::Working : Pose::Close, isWorking());
}

void QVIsoWorkshop::closeAnimation() {
    // Ends the pose that openToolMenu sets. A building that is not empty was never put into that
    // pose, so it is left alone.
    if (isEmpty()) playBuildAnimation();
}

// Every workshop hears of the change of any.
void QVIsoWorkshop::onModelChange() {
    // The notice does not say whose state changed, so each workshop looks at its own model. One
    // without a model falls to None and does nothing.
    const State state = getModel() ? getModel()->getBuildState() : State::None;
    if (state == State::ConstructionComplete) initSkin2();
    if (state == State::ReadyToHarvest) setHarvestProduct();
}

void QVIsoWorkshop::initSkin2() {
    m_skinKey = kFinishedSitePicture;
    initSkin();
}

void QVIsoWorkshop::onFinishedShow() {
    // The site picture is replaced by the building's own key before the redraw, so that the
    // finished site picture is not carried on.
    m_skinKey = getBuildingRecord()->base_cache_key + "_1_SW";
    initSkin();
}

// Moving and turning

void QVIsoWorkshop::rotate() {
    QVIsoEntity::rotate();
    // The container is outside the building's node tree and does not inherit its mirroring, so the
    // scale is copied after the parent has changed it. The same holds for doRotate and setVisible.
    m_shelfContainer->setScaleX(getScaleX());
}

void QVIsoWorkshop::doRotate() {
    QVIsoEntity::doRotate();
    m_shelfContainer->setScaleX(getScaleX());
}

void QVIsoWorkshop::setVisible(bool visible) {
    QVIsoEntity::setVisible(visible);
    m_shelfContainer->setVisible(visible);
}

void QVIsoWorkshop::resetRipeContainPosition() {
    // Must be called after the building has moved, or the goods stay behind at the old place.
    m_shelfContainer->setPosition(getPosition());
}

// Taps and ticks

void QVIsoWorkshop::onClick() {
    // refusesTap comes last because it reads the model and shows a message; on a friend's farm the
    // tap ends without one.
    if (isOnFriendsFarm() || !getModel() || refusesTap()) return;
    if (gameSession()->useGuide1) QVTANewManager::shared()->removeArrow();
    // The tap may come before the first tick, or before the first since the building came into sight.
    finishWhatIsDone();
    // The state is brought up to date after finished goods have been moved, so that a product that
    // has just become ready is collected by this very tap instead of opening the menu.
    getModel()->setState();
    switch (getModel()->getBuildState()) {
        case State::Constructing:
            QVAudioEngine::shared()->playEffect("WorkShopConstructing");
            displaySpeedCreatePopup();
            break;
        case State::ConstructionComplete: doConstructCompleteAction(); break;
        case State::ReadyToHarvest: checkCollect(); break;
        case State::WaitingToProduce:
        case State::Producing:
            openToolMenu();
            QVAudioEngine::shared()->playSound(getBuildingRecord()->name);
            break;
        default: break;
    }
    playClickSound();
}

// Tells the player why.
bool QVIsoWorkshop::refusesTap() {
    const QVBuildingDefault& record = *getBuildingRecord();
    const QVPlayer& player = *activePlayer();
    // The first reason that applies is the only one shown: a negative data id, then the player's
    // level, then the monkey.
    if (getModel()->dataid < 0) {
        showNotice("buildingNotReadyToClick");
    } else if (player.level < record.unlock_level) {
        QVShowScrollingText::create(localized("unLockatlevel", record.unlock_level));
        QVGameController::shared()->statAction("{},{},{},{}unlocklevel", record.id, record.unlock_level, player.level,
                                               player.gameuid);
    } else if (getModel()->targeted) {
        QVShowScrollingText::showKey("monkeyAimedTip");
        QVMonkeyManager::shared()->onAimedBuildingClick();
    } else {
        return false;
    }
    return true;
}

void QVIsoWorkshop::openToolMenu() {
    ClickTips::shared()->show(this, getItemId());
    // The pose is changed only while nothing is being produced, so a running machine keeps its
    // working pose. closeAnimation undoes it.
    if (m_workshopNode && isEmpty()) m_workshopNode->setState(getBuildingRecord()->name, Pose::Click, false);
}

void QVIsoWorkshop::showNotice(std::string_view key) const {
    QVShowScrollingText::showKey(key, {getModel()->iso_x, getModel()->iso_y});
}

void QVIsoWorkshop::onGameTick() {
    if (isOnFriendsFarm() || !getModel()) return;
    if (isWorking() && m_workshopNode) {
        // Happens when the pose was changed or the skin rebuilt. The tick ends here, so finished
        // goods, shelf and state are handled on the next one.
        if (m_workshopNode->getState() != Pose::Working) return playBuildAnimation();
        // Once something is done, the open tips for this building would show an outdated state, so
        // they are closed.
        if (finishWhatIsDone() && ClickTips::shared()->isShownFor(this)) ClickTips::shared()->close();
    }
    drawAttentionToShelf();
    getModel()->setState();
    if (*m_dirtEnabled && getItemId() == ItemId::kMine) throwUpDirt();

    // The newbie tutorial takes the first loaf for the player.
    if (gameSession()->useGuide1 && getModel()->getBuildState() == State::ReadyToHarvest &&
        QVTAConfig::shared()->getActionState("334005") == "1") {
        // The step is advanced before the tap, so that the next tick does not find state 1 again
        // and tap a second time.
        QVTAConfig::shared()->setAction("334005,2");
        onClick();
    }
}

void QVIsoWorkshop::throwUpDirt() {
    if (getSkinNode()) addParticles(*this, "dirt.plist", getSkinNode()->getPosition() + Point{160, -180});
}

// Building

bool QVIsoWorkshop::isConstructing() const {
    return getModel() && getModel()->isConstructing();
}

void QVIsoWorkshop::buyRepair(std::string_view sitePicture) {
    const QVBuildingDefault& ruin = *getBuildingRecord();
    // The price is taken at once, before the server has answered.
    activePlayer()->updateCashAndCoin(ruin.cash_cost, ruin.coin_cost);
    flyInput(*this, ItemId::kCoin, ruin.coin_cost);
    QVNetCommand::create("building/Buy")
        ->add("itemid", std::to_string(ruin.id))
        ->add("itemtype", ruin.type)
        ->add("iso_x", getModel()->iso_x)
        ->add("iso_y", getModel()->iso_y)
        ->add("dataid", 0)
        ->onSuccess(this, &QVIsoWorkshop::buySucCallBack)
        ->send();
    m_skinKey = sitePicture;
    initSkin();
    // Set directly, as the server's data id and start time are not there yet; buySucCallBack calls
    // setState once it has them.
    getModel()->setBuildingState(State::Constructing);
}

void QVIsoWorkshop::buySucCallBack(QVNetResult* result) {
    QVEntity* record = getModel();
    if (!record) return;
    record->dataid = result->reply().intValue("dataid");
    record->place_time = result->reply().intValue("place_time");
    // Among the farm's records, its data id is not proposed for the next thing that is bought.
    activePlayer()->addBuilding(record);
    record->setState();
}

void QVIsoWorkshop::displaySpeedCreatePopup() {
    ProgressBar::show(this, getItemId());
}

void QVIsoWorkshop::speedUpConstruction(int cashPrice) {
    const QVBuildingDefault& record = *getBuildingRecord();
    // Must be worked out before place_time is moved, since afterwards no time would be left and
    // the speed-up would count as free.
    const int left = secondsUntilEnd(getModel()->place_time, record.build_time, CommUtil::getCurrentTime());
    const int cash = left <= ProgressBar::kFreeSeconds ? 0 : cashPrice;
    // Moves the start back by the build time plus the margin: for a build time of 600 seconds, by
    // 4200. The sum is made in 64 bits so that a long build time cannot overflow it.
    getModel()->place_time = secondsBefore(getModel()->place_time, std::int64_t{record.build_time} + kSpeedUpMargin);
    Production::payForSpeedUp(*this, cash, record.name);
    getModel()->setState();
    addIdentity(QVNetCommand::create(kBuildCommand)->add("speed_cash", cash)->add("action", "buildSpeedUp"))->send();
    if (cash < 1) QVDevice::onUMEvent("goumai2", "QVIsoWorkshop::speedUpProducing-" + std::to_string(cash));
}

void QVIsoWorkshop::doConstructCompleteAction() {
    const QVBuildingDefault& record = *getBuildingRecord();
    Production::reportEvent("newjgj-kaiqi", "oldjgj-kaiqi", record.name);
    // Comes before the animation, because the redraw at its end shows the building only from level
    // 1 on.
    getModel()->level = 1;
    getModel()->setState();

    QVNetCommand* command =
        addIdentity(QVNetCommand::create(kBuildCommand)->add("speed_cash", 0)->add("action", "buildLevelUp"));
    if (record.id == ItemId::kBakery) Production::reportTutorialStep(command, "WorkshopBuild230013");
    // A train opened below level 17 does not start this guide.
    if (record.id == ItemId::kTrain && activePlayer()->level >= kFirstTrainGuideLevel) {
        gameSession()->trainGuide2 = 1;
        QVTutorialManager::shared()->start();
    }
    command->send();

    flyReward(Reward::amount(Reward::kExp, record.output_exp));
    // A footprint 2 cells wide gives 1.2 and one 3 cells wide 1.8, while the train and the mine
    // stay at 1.2 whatever their width.
    playOpening(kOpeningScale *
                (standsAtFixedPlace(record.id) ? 1 : static_cast<float>(record.grid.width) * kSiteScalePerCell));
}

void QVIsoWorkshop::playOpening(float scale) {
    m_constructAnimation = QVConstructCompleteAnimation::create();
    // If the animation cannot be set up, its callback is not waited for: the building is finished
    // straight away, or the player would go on seeing the site.
    if (!m_constructAnimation->setState_workshop(QVConstructCompleteAnimation::State::ConstructComplete, false,
                                                 Callback::create(this, &QVIsoWorkshop::finishPlayConstruct))) {
        return finishPlayConstruct();
    }
    // The site is hidden while the animation plays; finishPlayConstruct makes the picture visible
    // again.
    if (getSkinNode()) getSkinNode()->setVisible(false);
    m_constructAnimation->setScale(scale);
    // Virtual, so a subclass can place the animation elsewhere. It needs m_constructAnimation to
    // be set, and the scale is applied before it.
    adjustAniPos();
    addChild(m_constructAnimation);
}

void QVIsoWorkshop::adjustAniPos() {
    QVConstructCompleteAnimation& animation = *m_constructAnimation;
    if (!standsAtFixedPlace(getItemId())) return animation.setPosition(bottomCorner());
    animation.setPosition(Point{getModel()->iso_x + 95, getModel()->iso_y - 95} -
                          Point{animation.getWidth(), animation.getHeight()});
}

void QVIsoWorkshop::finishPlayConstruct() {
    // The member is cleared in the same step, so no pointer to the finished animation is left
    // behind.
    removeChild(std::exchange(m_constructAnimation, nullptr));
    // The building may have been disposed while the animation was playing.
    if (!getModel()) return;
    onFinishedShow();
    // initSkin leaves the old picture in place when checkRes fails, and that picture was hidden by
    // playOpening.
    if (getSkinNode()) getSkinNode()->setVisible(true);
}

// Parameters that the commands share

QVNetCommand* QVIsoWorkshop::addIdentity(QVNetCommand* command) const {
    // Needs both the building's record and its model. It returns the command it was given, so that
    // further parameters can be chained.
    return command->add("itemtype", getBuildingRecord()->type)->add("dataid", getModel()->dataid);
}

QVNetCommand* QVIsoWorkshop::addBuff(QVNetCommand* command) {
    const int buff = gameSession()->buffid;
    // The buff is named only while it is active; otherwise the command comes back unchanged.
    return buff > 0 && gameSession()->isBuffActive(buff) ? command->add("useBuff", buff) : command;
}

}  // namespace Tolvane
