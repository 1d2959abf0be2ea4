/*
 * Plays the farm's visitors with one class: order customers and their bush, the postman, the
 * peddler and the banker, told apart by the type in their record. A visit is a chain of walks and
 * animations, in which an action sequence ends in a callback that picks the next pose or walk. For
 * customers and the postman, the end of an animation also moves things on, through npcStateOver().
 * m_isMoving is raised when a walk starts and lowered by its closing callback; meanwhile taps and
 * ticks are ignored and the view is sorted on every frame. Leaving ends in destroySelf(), except
 * for the peddler, who comes back.
 */
#include "View/Iso/QVIsoPlayerNpc.h"

#include "Action/Actions.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPeddlersManager.h"
#include "Map/QVMap.h"
#include "Model/ItemAmount.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayerNpc.h"
#include "Render/Renderer.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "View/Dlg/NpcOrder/QVNpcOrderLayer.h"
#include "View/Dlg/Offers/QVGrowthFundLayer.h"
#include "View/Iso/Travel.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {
namespace {

constexpr int kTipTag = 101;
constexpr int kTicksPerPulse = 30;
// Counted from construction, so the delay before the banker walks in is part of it: made at second
// 1000, he is due to leave at 1900.
constexpr int kBankerStaySeconds = 900;
constexpr float kBankerDelaySeconds = 60;
constexpr float kGridLineWidth = 1.5f;

// Where the visitors come from, turn and go to.
constexpr GridPoint kRoadStart{24, -10};
constexpr GridPoint kRoadCorner{24, 13};
constexpr GridPoint kDriveway{9, 13};
constexpr GridPoint kRoadExit{24, -25};
constexpr GridPoint kPostmanTurn{25, 3};
constexpr GridPoint kPeddlerStart{23, -13};
constexpr GridPoint kPeddlerStand{23, 6};
constexpr GridPoint kPeddlerExit{23, 35};
constexpr GridPoint kBankerCorner{20, 8};
constexpr GridPoint kBankerExit{20, -11};

// Fractions of the end point are cut off, since walks go to whole cells.
GridPoint endOf(const QVPlayerNpc& record) {
    return {static_cast<int>(record.getendPoint().x), static_cast<int>(record.getendPoint().y)};
}

QVPeddlersManager* peddlers() {
    return QVPeddlersManager::shared();
}

}  // namespace

QVIsoPlayerNpc::QVIsoPlayerNpc(int orderIndex)
    : m_orderIndex(orderIndex), m_bankerLeaveTime(CommUtil::getCurrentTime() + kBankerStaySeconds) {
    setClassName("QVIsoPlayerNpc");
}

QVPlayerNpc* QVIsoPlayerNpc::getNpcModel() const {
    return dynamic_cast<QVPlayerNpc*>(getModel());
}

bool QVIsoPlayerNpc::hasRole(std::string_view type) const {
    const QVPlayerNpc* record = getNpcModel();
    // Without a record the visitor has no role, so the role checks built on this fail quietly.
    return record && record->getType() == type;
}

void QVIsoPlayerNpc::initData(QVEntity* record) {
    // The base claims the tile under the view.
    setPositionByGrid(record->iso_x, record->iso_y);
    QVIsoEntity::initData(record);
}

void QVIsoPlayerNpc::dispose() {
    // initSkin() may have signed this view up for kNpcStateOver, which must not reach it once it
    // is disposed.
    NotifyUtil::shared()->removeAllObservers(this);
    QVIsoEntity::dispose();
}

void QVIsoPlayerNpc::initSkin() {
    const QVPlayerNpc* record = getNpcModel();
    if (!record) return;
    // The skin is made once; a later call reuses it and only refreshes position, pose and tip.
    if (!m_skin) {
        m_skin = QVNpcSpinNode::create();
        play(State::Wait);
        setSkinNode(m_skin);
    }
    m_skin->setPosition(idleOffsetOf(*record));
    takeFirstPose();
    if (isOrderNpc() || isPostman()) {
        NotifyUtil::shared()->addObserver(this, &QVIsoPlayerNpc::npcStateOver, Notification::kNpcStateOver);
    }
    // fitDisplayRect() and initTiles() below read the view's position, so it has to be set before
    // them.
    setPositionByGrid(record->iso_x, record->iso_y);
    if (isOrderNpc() || isOrderBush()) initNpcTip();
    fitDisplayRect();
    QVIsoEntity::initSkin();
    initTiles();
}

Point QVIsoPlayerNpc::idleOffsetOf(const QVPlayerNpc& record) {
    const Array* numbers = CommUtil::split(Dictionary::orEmpty(record.getassetposinfo()).text("idle"), ",");
    // The four numbers combine crosswise: "10,20,4,50" gives (10 - 4, 50 - 20) = (6, 30).
    return {numbers->intValue(0) - numbers->intValue(2), numbers->intValue(3) - numbers->intValue(1)};
}

void QVIsoPlayerNpc::takeFirstPose() {
    if (isPeddlerNpc() && peddlers()->getState() != PeddlerState::kAvailable && peddlers()->isCool()) peddlersRest();
    if (!isBanker()) return;
    // A banker who is already in stands there at once. Otherwise he walks in after the delay.
    if (QVNpcManager::shared()->getBankerIsInit()) return play(State::Idle);
    runAction(act::sequence({act::delay(kBankerDelaySeconds), act::call(this, &QVIsoPlayerNpc::bankerback)}));
}

void QVIsoPlayerNpc::fitDisplayRect() {
    const Size size{m_skin->getWidth(), m_skin->getHeight()};
    const Point shift = isPeddlerNpc() ? Point{5, -65} : Point{0, isOrderBush() ? -95 : -25};
    setDisplayContentRect({getPosition(), size});
    // Centres the box on the skin's width, then applies the role's shift. A customer's skin of 100
    // by 120 gives (-50, 95), a peddler's of the same size (-45, 55).
    setContentPositionOffset(shift.x - size.width / 2, size.height + shift.y, true);
}

void QVIsoPlayerNpc::play(State state, bool loop) {
    if (m_skin && getNpcModel()) m_skin->init(getNpcModel()->getbaseCacheKey(), state, loop);
}

std::string QVIsoPlayerNpc::wantedItemId() const {
    if (isOrderBush()) return std::to_string(ItemId::kSun);
    if (isPeddlerNpc()) {
        const Array* offers = peddlers()->getOffers();
        return Dictionary::orEmpty(offers ? offers->at(0) : nullptr).text("id");
    }
    const QVUserOrder* order = isOrderNpc() ? orderAt(0) : nullptr;
    // Takes the first item's id: "12:3" gives "12". Without a colon the whole text is returned,
    // and an empty result means no bubble.
    return order ? order->order_input.substr(0, order->order_input.find(':')) : "";
}

void QVIsoPlayerNpc::initNpcTip() {
    if (!m_skin) return;
    // Removed before anything else is checked, so a repeated call replaces the bubble, and one
    // with nothing wanted clears it.
    m_skin->removeChildByTag(kTipTag);
    const std::string itemId = wantedItemId();
    if (itemId.empty()) return;
    Sprite* bubble = createBubble(itemId + ".png", 0.8f);
    if (!bubble) return;
    bubble->setAnchorPoint({1, 0.5f});
    bubble->setPosition(m_skin->getPositionX() + m_skin->getWidth() + 40,
                        m_skin->getHeight() - m_skin->getPositionY() + (isPeddlerNpc() ? 50 : 30));
    bubble->addName("visitorBubble");
    m_skin->addChild(bubble, 0, kTipTag);
}

void QVIsoPlayerNpc::pulseTip() {
    Node* bubble = m_skin ? m_skin->getChildByTag(kTipTag) : nullptr;
    Node* item = bubble ? bubble->getChildByTag(kBubbleIconTag) : nullptr;
    if (!item) return;
    // The bubble and its icon fade as separate nodes, so a sequence is made for each of them.
    for (Node* part : {bubble, item}) part->runAction(act::sequence({act::fadeOut(5), act::delay(10), act::fadeIn(5)}));
}

void QVIsoPlayerNpc::onGameTick() {
    // A walking visitor's ticks are not counted. A banker whose time runs out on the way in leaves
    // at a tick after he has stopped.
    if (m_isMoving) return;
    m_tickCount = (m_tickCount + 1) % kTicksPerPulse;
    if (m_tickCount == 0) pulseTip();
    if (isBanker() && m_bankerLeaveTime != 0 && CommUtil::getCurrentTime() >= m_bankerLeaveTime) {
        // Zero marks the leaving as done, so later ticks do not start it again.
        m_bankerLeaveTime = 0;
        bankerLeave();
    }
}

void QVIsoPlayerNpc::onEnterFrame() {
    if (m_isMoving) sortTraveller(*this);
}

void QVIsoPlayerNpc::onClick() {
    if (m_isMoving) return;
    if (isOrderNpc() || isOrderBush()) return QVNpcOrderLayer::shared()->show(this);
    if (isBanker()) return QVGrowthFundLayer::shared()->show(this);
    if (!isPeddlerNpc()) return;
    // During the tutorial step the tap goes to the tutorial instead of opening the peddler's
    // offers.
    if (gameSession()->peddlerGuide && QVTAConfig::shared()->getActionState("donkey") == "1") {
        QVTANewManager::shared()->removeArrow();
        return NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "clickDonkey");
    }
    peddlers()->onClick(this);
}

void QVIsoPlayerNpc::npcHappy() {
    if (isOrderNpc()) {
        // The customer cheers on the spot, but the flag already blocks taps. The animation plays
        // once, and its end brings npcStateOver(), which walks him out and keeps the flag up.
        m_isMoving = true;
        play(State::Cheer, false);
    } else if (isPeddlerNpc() && peddlers()->getState() == PeddlerState::kOpen) {
        play(State::Up, false);
    }
}

void QVIsoPlayerNpc::npcAppear(State state, int direction) {
    m_isMoving = true;
    play(state);
    // The bubble is taken off for the walk; for a customer, appearCompleteFunc() puts it back.
    m_skin->removeChildByTag(kTipTag);
    // A direction of 1 mirrors the view, -1 leaves it as drawn.
    setScaleX(-direction);
    setPositionByGrid(kRoadStart.x, kRoadStart.y);

    std::vector<Action*> steps;
    // The postman skips the corner and the driveway and goes straight from the start of the road
    // to his record's cell.
    if (!isPostman()) steps = {travelTo(kRoadCorner, 20), travelTo(kDriveway, 10)};
    steps.push_back(travelTo({getModel()->iso_x, getModel()->iso_y}, 10));
    steps.push_back(act::call(this, &QVIsoPlayerNpc::appearCompleteFunc));
    runAction(act::sequence(steps));
}

void QVIsoPlayerNpc::appearCompleteFunc() {
    m_isMoving = false;
    if (isOrderNpc()) {
        stopAllActions();
        npcIdle();
        setScaleX(-1);
        initNpcTip();
        // The tiles are claimed on arrival, when the position is that of the final cell.
        initTiles();
    } else if (isPostman()) {
        // The end of this animation leads through npcStateOver() to leaveAfterPackage().
        play(State::PutGiftBox);
    }
    sortBuildingLayer();
}

void QVIsoPlayerNpc::npcStateOver(Ref* skin) {
    // The notification goes to all the visitors that observe it, so each has to check that the
    // skin is its own.
    if (skin != m_skin.get()) return;
    if (isOrderNpc()) walkOut();
    // m_postsLetter tells which errand the finished animation belonged to.
    if (isPostman()) m_postsLetter ? leaveAfterLetter() : leaveAfterPackage();
}

void QVIsoPlayerNpc::walkOut() {
    m_isMoving = true;
    m_skin->removeChildByTag(kTipTag);
    setScaleX(-1);
    play(State::Walk);
    // The way in, reversed, and then on past the start of the road at row -10 to row -25.
    runAction(act::sequence({travelTo(kDriveway, 10), travelTo(kRoadCorner, 20), travelTo(kRoadExit, 35),
                             act::call(this, &QVIsoPlayerNpc::onCompleteFunc)}));
}

void QVIsoPlayerNpc::onCompleteFunc() {
    // Shared by the walks of walkOut(), doPostLetterAction() and peddlersGo(), so the role decides
    // what the arrival means. For the postman the letter animation follows, and its end sends him
    // off.
    m_isMoving = false;
    if (isOrderNpc()) return destroySelf();
    if (isPostman()) return play(State::PutLetter);
    if (!isPeddlerNpc()) return;
    npcIdle();
    // The end of the walk and the server's answer come in either order; the second one sends him back.
    peddlers()->getCanBack() ? peddlersBack() : peddlers()->setCanBack(true);
}

void QVIsoPlayerNpc::destroySelf() {
    // Reported when he leaves the map, and only for a compensation visit, not for an ordinary
    // package.
    if (isPostman() && m_bringsCompensation) QVNpcManager::shared()->compensationEnd();
    removeFromParent();
}

void QVIsoPlayerNpc::doPostLetterAction() {
    m_postsLetter = m_isMoving = true;
    play(State::SendLetter);
    runAction(act::sequence({travelTo(kMailboxCell, 20), act::call(this, &QVIsoPlayerNpc::onCompleteFunc)}));
}

void QVIsoPlayerNpc::doPostPackageAction() {
    // Set anew on each visit, since a letter errand leaves it true and npcStateOver() would then
    // take the wrong way out.
    m_postsLetter = false;
    npcAppear(State::SendGiftBox, 1);
}

void QVIsoPlayerNpc::doPostCompensationAction() {
    m_bringsCompensation = true;
    doPostPackageAction();
}

void QVIsoPlayerNpc::leaveAfterLetter() {
    m_isMoving = true;
    play(State::Go);
    // Set before the notification goes out, so that its observers already find it true.
    QVNpcManager::shared()->setGiveThankData(true);
    NotifyUtil::shared()->postNotification(Notification::kThankLetterBox);
    runAction(act::sequence({travelTo(endOf(*getNpcModel()), 35), act::call(this, &QVIsoPlayerNpc::destroySelf)}));
}

void QVIsoPlayerNpc::leaveAfterPackage() {
    m_isMoving = true;
    play(State::Go);
    m_skin->setScaleX(-1);
    // checkOver() goes by the record, so from here on it answers for this column rather than the
    // one he stood in.
    getModel()->iso_x = kPostmanTurn.x;
    QVNpcManager::shared()->addGiftBuild();
    runAction(act::sequence({travelTo(kPostmanTurn, 2), act::call(this, &QVIsoPlayerNpc::setPostmanScaleX),
                             travelTo(endOf(*getNpcModel()), 20), act::call(this, &QVIsoPlayerNpc::destroySelf)}));
}

void QVIsoPlayerNpc::peddlersGo(bool) {
    m_isMoving = true;
    // Lowered before the command is sent, so an answer that comes early is not wiped out.
    peddlers()->setCanBack(false);
    play(State::Walk);
    getNpcModel()->setendPoint(kPeddlerExit.getCCPoint());
    runAction(act::sequence({travelTo(kPeddlerExit, 15), act::call(this, &QVIsoPlayerNpc::onCompleteFunc)}));
    peddlers()->sendCommandAction();
}

void QVIsoPlayerNpc::peddlersBack() {
    // Used up here, so the next trip again waits for both the walk and the answer.
    peddlers()->setCanBack(false);
    m_isMoving = true;
    play(peddlers()->getState() == PeddlerState::kAvailable ? State::Walk : State::Back);
    // He left at row 35 and now jumps to row -13, so he enters from the other end of the road.
    setPositionByGrid(kPeddlerStart.x, kPeddlerStart.y);
    runAction(act::sequence({travelTo(kPeddlerStand, 8), act::call(this, &QVIsoPlayerNpc::BackComplete)}));
}

void QVIsoPlayerNpc::BackComplete() {
    m_isMoving = false;
    if (peddlers()->getState() == PeddlerState::kFinish) {
        peddlersRest();
        NotifyUtil::shared()->postNotification(Notification::kPeddlersBox);
    } else {
        npcIdle();
    }
    // Claims the tiles under the stand, now that the walk has ended there.
    initTiles();
    initNpcTip();
}

void QVIsoPlayerNpc::bankerback() {
    m_isMoving = true;
    play(State::Walk);
    m_skin->setScaleX(-1);
    runAction(act::sequence(
        {travelTo(kBankerCorner, 25), travelTo(kBankerCell, 15), act::call(this, &QVIsoPlayerNpc::stopBankerFunc)}));
}

void QVIsoPlayerNpc::stopBankerFunc() {
    m_isMoving = false;
    play(State::Idle);
    initTiles();  // taps find a view through its tile
    sortBuildingLayer();
}

void QVIsoPlayerNpc::bankerLeave() {
    m_isMoving = true;
    m_skin->setScaleX(1);
    // takeFirstPose() reads this: with it cleared, the next banker walks in after the delay
    // instead of standing there at once.
    QVNpcManager::shared()->setBankerIsInit(false);
    play(State::Walk);
    runAction(act::sequence(
        {travelTo(kBankerCorner, 15), travelTo(kBankerExit, 25), act::call(this, &QVIsoPlayerNpc::destroySelf)}));
}

bool QVIsoPlayerNpc::checkOver(int x, int y) const {
    const QVEntity* record = getModel();
    // Tests the record's footprint, unlike getIsoRect(), which follows the picture along its walk.
    return record && QVRect{record->iso_x, record->iso_y, record->sizeX, record->sizeY}.contains({x, y});
}

bool QVIsoPlayerNpc::showsAt(Point point) const {
    // The bubble can stick out of the box, so it is tested separately. The point is in the
    // parent's space and goes through world space into the bubble's own, which takes a parent; a
    // hidden bubble does not count.
    if (getBoundBox().contains(point)) return true;
    const Node* bubble = m_skin ? m_skin->getChildByTag(kTipTag) : nullptr;
    if (!bubble || !bubble->isVisible() || !getParent()) return false;
    const Point inBubble = bubble->convertToNodeSpace(getParent()->convertToWorldSpace(point));
    return Rect{Point{}, bubble->getContentSize()}.contains(inBubble);
}

QVRect QVIsoPlayerNpc::getIsoRect() const {
    const QVRect footprint = QVIsoEntity::getIsoRect();
    // The cell comes from the picture's position, so a walking visitor is placed where he is seen.
    // Only the size is the record's.
    const GridPoint cell = QVMap::openGlToGrid(getPosition());
    return {cell.x, cell.y, footprint.width, footprint.height};
}

void QVIsoPlayerNpc::drawIsoGrid(Renderer& renderer, const Affine& toScreen) {
    const QVEntity* record = getModel();
    if (!record) return;
    const auto drawLine = [&](GridPoint from, GridPoint to) {
        renderer.drawLine(cellOffset(from.x, from.y), cellOffset(to.x, to.y), toScreen, withAlpha(colors::kRed),
                          kGridLineWidth);
    };
    // Both ends are included to close the grid: a footprint of 2 by 1 gets three lines one way and
    // two the other.
    for (int x = 0; x <= record->sizeX; ++x) drawLine({x, 0}, {x, record->sizeY});
    for (int y = 0; y <= record->sizeY; ++y) drawLine({0, y}, {record->sizeX, y});
}

}  // namespace Tolvane
