/*
 * Derives an animal's state from a single clock: the feed time and the record's growing time say
 * whether it is hungry, producing or ready. The tick compares that with the state last shown,
 * changes the picture when they differ, and now and then starts a walk to a point reserved from
 * the pen. A finger with the right tool feeds or harvests, which resets the feed time at once and
 * sends a command without waiting for the reply. A speed-up moves the feed time into the past and
 * lets the tick do the rest. setPasture must come before any of these, as they all work through
 * the pen.
 */
#include "View/Iso/QVIsoPastureAnimal.h"

#include <cmath>

#include "Action/Actions.h"
#include "Controller/CursorController.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr float kWalkSpeed = 30;  // points a second
constexpr int kSecondsBetweenWalks = 23;
constexpr int kLastSeconds = 10;  // in which it neither sets off nor shows a price
// Seconds beyond the growing time by which a speed-up sets the feed time back.
constexpr int kSpeedUpMargin = 20;
constexpr float kHitMargin = 10;

// Serves both as the text key of the reminder and as the start of its id.
constexpr char kReadyNotice[] = "notifytip08";

}  // namespace

QVIsoPastureAnimal::QVIsoPastureAnimal() = default;

QVIsoPastureAnimal::~QVIsoPastureAnimal() = default;

// The record is looked up before getState runs, because a fed animal's state depends on its
// growing time. A later call, with the skin already there, changes only the data, and the next
// tick brings the picture into line.
void QVIsoPastureAnimal::initData(int slot, int itemId, int feedTime) {
    m_slot = slot;
    m_itemId = itemId;
    m_feedTime = feedTime;
    m_record = QVDatabaseDefault::shared()->animalForKey(itemId);
    if (m_skin || !m_record) return;
    m_shownState = getState();
    m_skin = QVSpineNode::create();
    m_skin->init(itemId, m_shownState, true);
    addChild(m_skin);
}

void QVIsoPastureAnimal::setPasture(QVIsoPasture* pasture, int point) {
    m_pasture = pasture;
    m_point = point;
}

std::string QVIsoPastureAnimal::getProductName() const {
    const QVItemDefault* product = QVDatabaseDefault::shared()->itemForKey(m_record->output.intValue(0));
    return product ? product->name : std::string();
}

// An animal fed at second 1000 that grows for 600 is Grow up to 1599 and Harvest from 1600 on.
// Walk and Harvesting are never returned: they exist only as pictures.
QVIsoPastureAnimal::State QVIsoPastureAnimal::getState() const {
    if (m_feedTime <= 0) return State::Hungry;
    return remainHarvestTime() > 0 ? State::Grow : State::Harvest;
}

int QVIsoPastureAnimal::remainHarvestTime() const {
    return std::max(0, secondsUntilEnd(m_feedTime, m_record->grow_second, CommUtil::secondNow()));
}

// The price falls with the time left and is rounded up: at a full price of 10 for 3600 seconds,
// 900 seconds left cost 2.5, so 3. With exactly 10 seconds left there is still a price, below that
// it is 0. The second test also keeps the division from having a zero divisor.
int QVIsoPastureAnimal::getSpeedPoint() const {
    const int remaining = remainHarvestTime();
    if (remaining < kLastSeconds || m_record->grow_second <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<double>(m_record->speed_cash) * remaining / m_record->grow_second));
}

// The skin's box is relative to the animal, so the animal's position is added. A skin of 60 by 40
// gives a target of 80 by 60, since the margin counts on both sides.
Rect QVIsoPastureAnimal::getRect() const {
    return {getPositionX() + m_skin->getMinX() - kHitMargin, getPositionY() + m_skin->getMinY() - kHitMargin,
            m_skin->getWidth() + 2 * kHitMargin, m_skin->getHeight() + 2 * kHitMargin};
}

// Any walk ends where the animal is.
void QVIsoPastureAnimal::show(State state, Callback* onEnd) {
    stopAllActions();
    m_isWalking = false;
    m_shownState = state;
    m_skin->setState(state, state != State::Harvesting, onEnd);
}

void QVIsoPastureAnimal::onGameTick() {
    // After a harvest the shown state is Harvesting, which getState never gives, so the two differ
    // until the skin allows the next picture and the animal turns hungry. A change that the skin
    // holds back is simply tried again on the next tick.
    if (const State state = getState(); state != m_shownState && m_skin->getCanDoNext()) {
        show(state);
        // The board goes when her time runs out, but not when the player has just paid on it to end her time: it
        // has said so itself, and in its place the player's next quick click would reach the pen, which opens the
        // board of the next hen with her speed button under the pointer.
        ClickTips* menu = ClickTips::existing();
        const bool showsMyTimer = menu && menu->getIsoEntity() == m_pasture.get() && m_pasture->getSAnimal() == this;
        if (state == State::Harvest && showsMyTimer && !m_spedUp) menu->close();
        m_spedUp = false;
    }
    // Its height on the screen changes as it walks, so the drawing order has to be renewed on the
    // way and not just at the end.
    if (m_isWalking) m_pasture->_sortAnimals();
    randWalk();
}

void QVIsoPastureAnimal::randWalk() {
    if (m_shownState != State::Grow || remainHarvestTime() <= kLastSeconds || m_isWalking) return;
    // One value in 23 lets it set off, so the animals of a pen don't all start together. The draw
    // comes before reservePoint, so that no point is held for a walk that doesn't happen.
    if (Random::below(kSecondsBetweenWalks) != kSecondsBetweenWalks - 1) return;
    if (const std::optional<int> point = m_pasture->reservePoint()) walkToDesPoint(*point);
}

void QVIsoPastureAnimal::walkToDesPoint(int point) {
    // The old point is given up at the start of the walk, so another animal may head for it
    // meanwhile. The new one is already reserved, and m_point names it from here on, even if the
    // walk is cut short.
    m_pasture->freePoint(std::exchange(m_point, point));
    const Point destination = m_pasture->positionOfPoint(point);
    // The picture is mirrored for a walk to the right and left as it is for one to the left or
    // straight up or down.
    setScaleX(getPositionX() >= destination.x ? 1.0f : -1.0f);
    m_isWalking = true;
    m_skin->setState(State::Walk, true);
    // The duration follows from the distance: 90 points at 30 a second take 3 seconds.
    runAction(act::sequence({act::moveTo(getPosition().distanceTo(destination) / kWalkSpeed, destination),
                             act::call(this, &QVIsoPastureAnimal::walkCallBack)}));
}

void QVIsoPastureAnimal::walkCallBack() {
    show(State::Grow);
    m_pasture->_sortAnimals();
}

void QVIsoPastureAnimal::onFingerOver() {
    GameTool* tool = GameTool::current();
    if (!tool) return;
    if (isHarvestable() && (tool->getKind() == ToolKind::HarvestPasture || tool->getKind() == ToolKind::Steal)) {
        canHarvest() ? showHarvestProgressBar() : Gui::shared()->showFullStorageLayer(ItemType::kMachine);
    } else if (isFeedable() && tool->getKind() == ToolKind::FeedPasture) {
        // A drag that has fed an animal does not go on to ask for cash when the food runs out.
        if (const int stock = gameSession()->getItemCountInPackageById(m_record->input_id); stock > 0) {
            // The count is shown before doFeed takes the food away, hence the minus one: with one
            // left, the tool shows 0.
            tool->showCount(stock - 1);
            doFeed(false);
            if (tool->getEntity() == m_pasture.get()) tool->setStart(true);
        } else if (!tool->getStart()) {
            doFeedUseCash();
        }
    }
}

QVNetCommand* QVIsoPastureAnimal::createCommand(const char* name) const {
    return QVNetCommand::create(name)
        ->add("packageStr", gameSession()->packageToStr())
        ->add("itemid", m_itemId)
        ->add("itemindex", m_slot)
        ->add("dataid", m_pasture->getModel()->dataid)
        ->add("itemtype", ItemType::kPasture);
}

// The reply goes to the pen, not to the animal, because the pen's callback also handles a stolen
// product. The harvest on a friend's farm doesn't come through here and has no callback.
void QVIsoPastureAnimal::sendOwnCommand(QVNetCommand* command, const char* tutorialStep) {
    if (isTutorialChick()) Production::reportTutorialStep(command, tutorialStep);
    command->onSuccess(m_pasture.get(), &QVIsoPasture::harvestCallBack)->send();
}

bool QVIsoPastureAnimal::isTutorialChick() const {
    return gameSession()->useGuide1 && m_itemId == ItemId::kChicken;
}

// On a friend's farm this also takes the energy.
bool QVIsoPastureAnimal::canHarvest() {
    QVPlayer& player = *activePlayer();
    // A store filled exactly to its limit is allowed: with a limit of 50 and 48 held, a yield of 2
    // passes, while 49 held is too many. This test comes first, so a full store costs no energy.
    if (player.material_max < m_record->output.intValue(1) + gameSession()->getMaterialItemNum()) return false;
    if (!isOnFriendsFarm()) return true;
    if (player.visit_energy <= 0) return false;
    player.updatePlayerData(PlayerValue::kVisitEnergy, -1);
    m_pasture->flyInputs({"energyBg:1"});
    return true;
}

void QVIsoPastureAnimal::showHarvestProgressBar() {
    doHarvest();
    // From here on the animal counts as hungry, so a finger that stays on it during the harvesting
    // picture can't harvest it twice. The callback holds a reference to the animal, which
    // therefore lives until the reward has flown.
    m_feedTime = 0;
    show(State::Harvesting, m_pasture->owe([self = RefPtr(this)] { self->onFinishedHarvest(); }));
}

void QVIsoPastureAnimal::doHarvest() {
    if (const QVPlayer* host = QVGameController::shared()->getNeighbor()) {
        QVDevice::onUMEvent("haoyou", fmt::format("toudan{}", m_itemId));
        createCommand("building/PastureFriendHarvest")->add("friendGameUid", host->gameuid)->send();
    } else {
        QVDevice::onUMEvent("chulan", fmt::format("shou{}", m_itemId));
        sendOwnCommand(createCommand("building/PastureHarvest")->add("state", 1), "Harvest10002");
    }
}

void QVIsoPastureAnimal::onFinishedHarvest() {
    m_pasture->flyReward(Reward::item(m_record->output.intValue(0), 1));
    if (!isOnFriendsFarm()) m_pasture->flyReward(Reward::amount(Reward::kExp, m_record->output_exp));
}

void QVIsoPastureAnimal::doFeed(bool useCash) {
    QVDevice::onUMEvent("chulan", fmt::format("wei{}", m_itemId));
    flyInput(*m_pasture, m_record->input_id);
    // This alone starts production; the next tick sees the new state and changes the picture.
    m_feedTime = CommUtil::secondNow();
    sendOwnCommand(createCommand("building/PastureFeed")->add("userCash", useCash), "Feed10002");
    // The command above has already taken its package string, which therefore still counts this
    // food. Food paid for with cash never enters the package, so nothing is deducted for it.
    if (!useCash) gameSession()->updatePackageItemCountById(m_record->input_id, -1);
    QVAudioEngine::shared()->playSound(m_pasture->getBuildingRecord()->feed_sound);

    const std::string product = getProductName();
    // The product is part of the reminder's id, which keeps reminders for different products
    // apart.
    Production::remindOnce(kReadyNotice + product, localized(kReadyNotice, localized(product)), m_record->grow_second);
}

void QVIsoPastureAnimal::doFeedUseCash() {
    CursorController::shared()->removeCursor();
    QVWarnLayer::shared()->show(Reward::amount(std::to_string(m_record->input_id), 1), 0,
                                Callback::create(this, &QVIsoPastureAnimal::doFeedUseCashSuc));
}

void QVIsoPastureAnimal::doFeedUseCashSuc() {
    const QVItemDefault* food = QVDatabaseDefault::shared()->itemForKey(m_record->input_id);
    // This runs only when the player agrees in the dialog, by which time the pen or its model may
    // be gone.
    if (!food || !m_pasture || !m_pasture->getModel()) return;
    if (const int shortfall = food->cash_cost - activePlayer()->points; shortfall > 0)
        return RechargeLayer::showCashShortage(shortfall);
    activePlayer()->updateCashAndCoin(food->cash_cost, 0);
    doFeed(true);
}

void QVIsoPastureAnimal::speedUpProducing(int cashPrice) {
    stopAllActions();
    m_spedUp = true;
    // This must be read before the feed time changes, or the time left would be 0 and every
    // speed-up free. It overrides the price passed in, as the wait may have shrunk while the menu
    // was open.
    if (remainHarvestTime() <= ProgressBar::kFreeSeconds) cashPrice = 0;
    // With 600 seconds to grow, the feed time becomes 620 seconds ago, so the animal is ready with
    // 20 seconds to spare. The sum is made in 64 bits so that a long growing time can't overflow
    // it.
    m_feedTime = secondsBefore(CommUtil::secondNow(), std::int64_t{m_record->grow_second} + kSpeedUpMargin);
    payForSpeedUp(*m_pasture, cashPrice, *m_record, "QVIsoPastureAnimal");

    QVNetCommand* command = QVNetCommand::create("building/PastureSpeedUp")
                                ->add("speed_cash", cashPrice)
                                ->add("cashCost", cashPrice)
                                ->add("itemid", std::to_string(m_itemId))
                                ->add("itemindex", m_slot)
                                ->add("dataid", m_pasture->getModel()->dataid)
                                ->add("itemtype", ItemType::kPasture);
    if (isTutorialChick()) {
        newbieAction();
        Production::reportTutorialStep(command, QVIsoPasture::kSpeedUpStep);
    }
    command->send();
}

// The tutorial has the player speed up three chicks, and opens the next one's menu after each.
void QVIsoPastureAnimal::newbieAction() {
    constexpr const char* kNextTips[] = {"npcTip_speedChick2", "npcTip_speedChick3"};
    const int done = QVIsoPasture::getTutorialSpeedUps();
    // With two tips, counts 0 and 1 show the tip for the next chick and open its menu, count 2
    // only records the third speed-up, and from 3 on nothing happens.
    if (done > std::ssize(kNextTips)) return;
    const bool goesOn = done < std::ssize(kNextTips);
    if (goesOn) showNewbieTip(QVIsoPasture::kSpeedUpStep, kNextTips[done]);
    // The new count is stored before the next menu opens, so anything that click sets off already
    // finds it.
    QVIsoPasture::setTutorialSpeedUps(done + 1);
    if (goesOn) QVTANewManager::shared()->clickEntity(m_record->map_item_id);
}

}  // namespace Tolvane
