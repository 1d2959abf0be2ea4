/*
 * Puts characters, the order truck and the gift building on the isometric stage by filling a
 * QVPlayerNpc record from a constant table and handing it to a new view. start places what the
 * player's level and session allow and schedules a repeating tick, which brings the order NPC back
 * once her order's cool-down has run out; stop ends that tick. The order NPCs and the truck are
 * held through weak pointers, so their methods test isOnMap before using a view. Waiting letters
 * and gift boxes both end in m_giveThankData, which is raised here for the thanks-letter book.
 */
#include "Controller/QVNpcManager.h"

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVPlayerNpc.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/QVIsoTruck.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

constexpr int kOrderNpcLevel = 5;

struct Visitor {
    const char* skin;
    const char* type;
    GridPoint cell;
    Point endPoint;
    // Null marks an entry that gets neither idle offsets nor order data; kTruck is the one that
    // uses it.
    const char* idleOffsets;
    int itemId = 0;
    // Index passed to QVIsoPlayerNpc::orderAt. It stays 0 unless given, so kBush, with 1, reads a
    // different order from kGirl.
    int orderIndex = 0;
};

constexpr Visitor kGirl{"Girl", NpcType::kOrder, {3, 13}, {15, -31}, "0,20,0,0", 1};
constexpr Visitor kBush{"Bush", NpcType::kOrderBush, {19, 12}, {}, "0,90,0,0", 1, 1};
constexpr Visitor kBanker{"Banker", NpcType::kBanker, {20, -11}, {60, -32}, "0,65,0,0", 2};
constexpr Visitor kPostman{"Kangaroo", NpcType::kPostman, {20, -12}, {23, 33}, "0,25,0,0"};
constexpr Visitor kTruck{"Truck", "", {5, 14}, {22, 40}, nullptr};

QVPlayerNpc* recordOf(const Visitor& visitor) {
    auto* record = make<QVPlayerNpc>();
    record->itemid = visitor.itemId;
    record->iso_x = visitor.cell.x;
    record->iso_y = visitor.cell.y;
    record->setendPoint(visitor.endPoint);
    record->setbaseCacheKey(visitor.skin);
    record->setType(visitor.type);
    // The truck leaves here, so its record has no assetposinfo and no npcData; addTruck fills in
    // building data instead.
    if (!visitor.idleOffsets) return record;

    record->setassetposinfo(Dictionary::create());
    record->getassetposinfo()->setText("idle", visitor.idleOffsets);
    record->setnpcData(QVIsoPlayerNpc::orderAt(visitor.orderIndex));
    return record;
}

// The record must be complete before this call, because initData receives it first and the skin is
// built afterwards, before the view joins the stage.
template <class View>
View* place(View* view, QVPlayerNpc* record) {
    view->initData(record);
    view->initSkin();
    QVGameController::shared()->addToIsoStageLayer(view, 0, true);
    return view;
}

// A view can outlive its removal from the stage while something still holds it, so a non-null
// pointer is not enough: it must have a parent too.
bool isOnMap(const Node* view) {
    return view && view->getParent();
}

}  // namespace

bool QVNpcManager::init() {
    NotifyUtil::shared()->addObserver(this, &QVNpcManager::forgetAccount, Notification::kSessionReplaced);
    return true;
}

void QVNpcManager::forgetAccount() {
    // A fresh, empty order replaces the old one, so hasTruckReward does not report goods earned
    // under the previous session.
    m_truckReward = makeRef<QVUserOrder>();
    m_canGetReward = false;
}

void QVNpcManager::start() {
    // Clears m_isLeaving and removes an earlier tick before a new one is scheduled below.
    stop();
    const int level = activePlayer()->level;
    // With a null result no reply is read, and the order already held decides whether she is
    // placed.
    if (!gameSession()->npcOrders.empty() && level >= kOrderNpcLevel) addOrderSuc(nullptr);
    if (level >= QVIsoTruck::kUnlockLevel) addTruck();
    Scheduler::shared()->schedule(this, &QVNpcManager::onGameTick, 1);
    noticeGiftBox();
    doPostManAction();
}

void QVNpcManager::stop() {
    m_isLeaving = false;
    Scheduler::shared()->unschedule(this, &QVNpcManager::onGameTick);
}

void QVNpcManager::onGameTick() {
    QVUserOrder* order = QVIsoPlayerNpc::orderAt(0);
    // A cool_time of 0 means that nothing is pending; otherwise it is the time at which she is
    // due. With 1000, a tick at 999 returns here and one at 1000 goes on.
    if (!order || order->cool_time == 0 || order->cool_time > CommUtil::getCurrentTime()) return;
    // Her walk out stands still while the game is in the background; she cannot come back before she has gone.
    if (isOnMap(m_orderNpc) && m_orderNpc->getIsMoving()) return;
    // Zeroing the time makes this a single arrival, as later ticks return at the first check.
    order->cool_time = 0;
    // The old flag is passed and true is left behind: after addOrderSuc has cleared it, the first
    // return simply places her, and later ones make her walk in.
    addNpc(std::exchange(m_npcWalkIn, true));
}

void QVNpcManager::addOrderSuc(QVNetResult* result) {
    if (result) {
        const Dictionary* data = result->getResultData();
        // A reply without data changes nothing, not even m_npcWalkIn.
        if (!data) return;
        QVIsoPlayerNpc::replaceOrder(0, *data);
    }
    const QVUserOrder* order = QVIsoPlayerNpc::orderAt(0);
    // A cool_time other than 0 leaves her to onGameTick, and while useGuide1 is set she is not
    // placed from here.
    if (order && order->cool_time == 0 && !gameSession()->useGuide1) addNpc(false);
    m_npcWalkIn = false;
}

void QVNpcManager::addNpc(bool walkIn, bool) {
    if (isOnFriendsFarm() || isOnMap(m_orderNpc)) return;
    QVPlayerNpc* record = recordOf(kGirl);
    record->sizeX = record->sizeY = 0;
    m_orderNpc = place(QVIsoPlayerNpc::create(), record);
    if (walkIn) m_orderNpc->npcAppear(QVNpcSpinNode::State::Walk, -1);
    // Counts placements; it is not lowered when she leaves.
    ++m_orderNpcCount;
    if (m_tutorialNpc) {
        m_orderNpc->setZOrder(m_tutorialNpc->getZOrder());
        m_needRender = false;
    }
}

void QVNpcManager::addNpc1(bool, bool) {
    if (isOnFriendsFarm() || isOnMap(m_orderNpc1)) return;
    m_orderNpc1 = place(QVIsoPlayerNpc::create(kBush.orderIndex), recordOf(kBush));
}

void QVNpcManager::addBanker() {
    if (isOnFriendsFarm()) return;
    // The table entry is constant, so a copy takes the changed cell. The first placement uses {20,
    // -11}, later ones kBankerCell, until setBankerIsInit(false) starts over.
    Visitor banker = kBanker;
    if (m_bankerIsInit) banker.cell = QVIsoPlayerNpc::kBankerCell;
    place(QVIsoPlayerNpc::create(), recordOf(banker));
    m_bankerIsInit = true;
}

bool QVNpcManager::hasNpc(std::string_view) const {
    return isOnMap(m_orderNpc) && !m_orderNpc->getIsMoving();
}

void QVNpcManager::clickNpc() {
    if (isOnMap(m_orderNpc)) m_orderNpc->onClick();
}

void QVNpcManager::setTnpc(QVIsoEntity* guide) {
    m_tutorialNpc = guide;
}

void QVNpcManager::setorderBuilding(QVIsoUnmoveable* board) {
    m_orderBuilding = board;
}

void QVNpcManager::addTruck() {
    if (isOnMap(m_truck)) return;
    QVPlayerNpc* record = recordOf(kTruck);
    // The building data and the order board have to be in the record before place hands it to
    // initData.
    record->buildingRecord = QVDatabaseDefault::shared()->buildingForKey(ItemId::kOrderTruck);
    record->setbuilding(m_orderBuilding.lock());
    m_truck = place(QVIsoTruck::create(), record);
    // The flag is used up only while useGuide1 is set, because the left operand is tested first;
    // outside the guide it stays as it was.
    if (gameSession()->useGuide1 && std::exchange(m_isFirstTruck, false)) m_truck->truckAppear();
}

bool QVNpcManager::hasTruck() const {
    return isOnMap(m_truck) && !m_truck->getIsMoving();
}

void QVNpcManager::clickTruck() {
    if (isOnMap(m_truck)) m_truck->onClick();
}

void QVNpcManager::truckLeave() {
    if (isOnMap(m_truck)) m_truck->truckLeave();
}

void QVNpcManager::truckRewardBack() {
    if (isOnMap(m_truck)) m_truck->rewardBack();
}

void QVNpcManager::doTruckInputAnimation(std::vector<std::string> inputs) {
    if (isOnMap(m_truck)) m_truck->doInputAnimation(std::move(inputs));
}

void QVNpcManager::addPostman(Delivery delivery) {
    if (isOnFriendsFarm()) return;
    QVPlayerNpc* record = recordOf(kPostman);
    QVIsoPlayerNpc* postman = place(QVIsoPlayerNpc::create(), record);
    // A letter is delivered without the move to the mailbox cell that the other two deliveries
    // start with.
    if (delivery == Delivery::Letter) return postman->doPostLetterAction();

    postman->moveToGrid(QVIsoPlayerNpc::kMailboxCell.x, QVIsoPlayerNpc::kMailboxCell.y);
    delivery == Delivery::Package ? postman->doPostPackageAction() : postman->doPostCompensationAction();
}

void QVNpcManager::doPostManAction() {
    const bool hasLetters = !Dictionary::orEmpty(gameSession()->getThanksLetterData()).empty();
    // Letters are held back when isInSameDay is false for the last login. No letters at all, or
    // letters with a login on the same day, go on to raise the flag and notify the letter box.
    if (hasLetters && !CommUtil::isInSameDay(activePlayer()->lastlogintime)) return;
    m_giveThankData = true;
    NotifyUtil::shared()->postNotification(Notification::kThankLetterBox);
}

void QVNpcManager::compensationEnd() {
    // The flag is lowered first, so that it is up afterwards only if doPostManAction raises it
    // again.
    m_giveThankData = false;
    doPostManAction();
}

void QVNpcManager::noticeGiftBox() {
    const QVGameController* game = QVGameController::shared();
    if (!game->_hasGiftBox() || game->_isShowGiftBox()) return;
    // The first call that finds a hidden box only raises the two flags below; a later call finds
    // it noticed and puts up the building.
    if (m_giftBoxNoticed) return addGiftBuild();
    m_giftBoxNoticed = m_giveThankData = true;
}

void QVNpcManager::addGiftBuild() {
    if (isOnFriendsFarm()) return;
    // A building that already stands is reused with its skin reset, which keeps repeated calls
    // from adding a second one.
    if (QVIsoUnmoveable* standing = _getGiftBuild()) return standing->resetGiftBuildSkin();
    QVIsoUnmoveable* building = QVIsoUnmoveable::create();
    building->initDataById(ItemId::kGiftBuilding);
    building->initSkin();
    QVGameController::shared()->addToIsoStageLayer(building, 0, true);
}

// Gives null when there is no stage, no entity with the gift item id, or when the first match is
// of another type.
QVIsoUnmoveable* QVNpcManager::_getGiftBuild() const {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    if (!stage) return nullptr;
    const std::vector<QVIsoEntity*> views = stage->getEntitiesByItemId(ItemId::kGiftBuilding);
    return views.empty() ? nullptr : dynamic_cast<QVIsoUnmoveable*>(views.front());
}

void QVNpcManager::getGiftCardReward() {
    // Held by a counted reference because the session's own is dropped at the end, while the icon
    // is still to land.
    RefPtr<Dictionary> reward = gameSession()->getGiftCardReward();
    const RefPtr<QVIsoUnmoveable> building = _getGiftBuild();
    if (!reward || reward->empty() || !building) return;

    // Copied rather than referenced, since reward is reassigned below. Only the first entry is
    // paid out: key "1001" with value 5 is reported as "1001:5".
    const std::string itemId = reward->begin()->key;
    const int count = reward->intValue(itemId);
    QVNetCommand::create(Command::kThanksLetter)
        ->add("count", activePlayer()->giftCard)
        ->add("action", "getGift")
        ->add("reward", itemId + ':' + std::to_string(count))
        ->send();

    // A box that holds cash pays it as cash; filed in the package it would never reach the counter.
    if (toInt(itemId) == ItemId::kCash) {
        reward = Reward::amount(Reward::kPoints, count);
    } else if (const QVDBBaseDefault* item = QVDatabaseDefault::shared()->objectForKey(itemId)) {
        const bool isDecoration = item->type == ItemType::kDecoration;
        reward = Reward::item(itemId, count, isDecoration ? Reward::kDecoration : Reward::kPackage);
    }
    // The lambda keeps the building and the reward alive until the icon lands; only then does
    // rewardCB add the value.
    const auto onLanded = [this, building, reward](Ref* icon) { rewardCB(icon, building, reward); };
    BuildingUtil::buildingCollect(building, reward, Callback::create(this, onLanded));
    // With the session's gift cleared, another call stops at the check for a missing reward
    // instead of paying again.
    gameSession()->setGiftCardReward(nullptr);
}

void QVNpcManager::rewardCB(Ref* icon, QVIsoUnmoveable* building, Dictionary* reward) {
    building->addValueForPlayer(dynamic_cast<Node*>(icon), reward);
    // The building may have left the stage while the icon flew; the value is added regardless, but
    // the skin is reset only on a building still there.
    if (isOnMap(building)) building->resetGiftBuildSkin();
}

}  // namespace Tolvane
