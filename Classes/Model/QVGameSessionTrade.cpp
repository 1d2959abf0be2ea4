// The market stall and the orders.

#include <algorithm>
#include <numeric>

#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Ext/Notifications.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

// Holds the cells of the market stall, the orders and the train, with the stall and train kept
// once for the player and once for the neighbour being visited. isVisiting decides at each call
// which of the two is meant, so a reply must be loaded while the right home is shown. A stall cell
// holds either a trade or a marker for an empty or locked place, and the locks stand at the end of
// the player's own cells. How many cells were bought is not stored but worked out from the list
// and fbTradeCellCount, so these two must change together.
constexpr int kBasicCells = 4;
// The friends needed for each further cell, not in total. The four cells take 3, 8, 16 and 32
// friends altogether.
constexpr int kFriendsPerFacebookCell[] = {3, 5, 8, 16};
constexpr int kFacebookCells = std::size(kFriendsPerFacebookCell);
// The index is the number of cells already bought.
constexpr int kCashPerBoughtCell[] = {5, 10, 50, 100, 200, 400, 600};
constexpr int kBuyableCells = std::size(kCashPerBoughtCell);
constexpr int kFacebookCellType = 1;
// Stands in frienduid for a buyer who is no friend. Not being 0, it makes the trade count as sold.
constexpr int kBoughtByNpc = -1;

// The order list carries the reward of a truck that is under way as an order with this data id.
constexpr int kTruckRewardId = 99;
constexpr int kNpcCoolSeconds = 300;

bool isVisiting() {
    return QVGameController::shared()->isVisitFriendHome();
}

// Builds an order without the server, in the active player's name and created now.
RefPtr<QVUserOrder> tutorialOrder(int dataId, int type, const char* goods, const char* reward) {
    auto order = makeRef<QVUserOrder>();
    order->gameuid = activePlayer()->gameuid;
    order->dataid = dataId;
    order->order_type = type;
    order->order_input = goods;
    order->order_output = reward;
    order->create_time = CommUtil::getCurrentTime();
    return order;
}

}  // namespace

// Gives a reference, so callers change the list itself. It should not be kept across the start or
// end of a visit.
std::vector<TradeCell>& QVGameSession::getTradelist() {
    return isVisiting() ? neighbourTradeCells : ownTradeCells;
}

// A null list leaves no cells but the locks of the player's own stall.
void QVGameSession::initTradeList(const Dictionary* list) {
    std::vector<TradeCell>& cells = getTradelist();
    cells.clear();
    int facebookCells = 0;
    // Two of the entries are no cells: "ad_cdstart" and "point_time".
    for (int i = 0; list && i < list->count() - 2; ++i) {
        const Dictionary* entry = list->dictionary(i);
        if (!entry) continue;
        const auto trade = makeRef<QVUserTrade>();
        trade->setData(entry);
        // While visiting isNpcBuy gives false, so a neighbour's trades are never marked this way.
        if (isNpcBuy(trade->dataid)) trade->frienduid = kBoughtByNpc;
        if (trade->cell_type == kFacebookCellType) ++facebookCells;
        cells.push_back({.trade = trade});
    }
    // Must precede addLockedTradeCell, which uses the count to decide on both locks. A neighbour's
    // cells must not change it.
    if (!isVisiting()) fbTradeCellCount = facebookCells;
    addLockedTradeCell();
}

// With an index of 0 or more the trade is put into that cell, and an index past the end is
// ignored. With a negative index the cell holding the same dataid is emptied instead.
void QVGameSession::updateTradeList(QVUserTrade* trade, int index) {
    std::vector<TradeCell>& cells = getTradelist();
    if (index >= 0) {
        if (index < std::ssize(cells)) cells[index] = {.trade = trade};
        return;
    }
    const auto holder = std::ranges::find_if(
        cells, [trade](const TradeCell& cell) { return cell.trade && cell.trade->dataid == trade->dataid; });
    if (holder != cells.end()) *holder = {.marker = TradeCell::kEmpty};
}

void QVGameSession::addLockedTradeCell() {
    if (!isVisiting()) appendTradeLocks();
}

// Adds at most one lock of each kind, and none for a kind whose cells are all open. They must stay
// last, since addNewTradeCell takes them off from the end.
void QVGameSession::appendTradeLocks() {
    if (fbTradeCellCount < kFacebookCells && SNSPlatform::shared()->isGoogleOrIosChannal()) {
        ownTradeCells.push_back({.marker = TradeCell::kFacebookLock});
    }
    if (boughtTradeCells() < kBuyableCells) ownTradeCells.push_back({.marker = TradeCell::kBuyLock});
}

// Of 10 cells with 2 locks and 2 opened through Facebook, 10 - 2 - 4 - 2 = 2 were bought. Before
// the list is loaded the result is negative.
int QVGameSession::boughtTradeCells() const {
    const auto open = std::ssize(ownTradeCells) - std::ranges::count_if(ownTradeCells, &TradeCell::isLock);
    return static_cast<int>(open) - kBasicCells - fbTradeCellCount;
}

void QVGameSession::addNewTradeCell(std::string_view kind) {
    if (kind != TradeCell::kEmpty && kind != TradeCell::kFacebookEmpty) return;
    while (!ownTradeCells.empty() && ownTradeCells.back().isLock()) ownTradeCells.pop_back();
    // Counted before the locks are put back, as appendTradeLocks depends on it. Otherwise the new
    // cell would pass for a bought one.
    if (kind == TradeCell::kFacebookEmpty) ++fbTradeCellCount;
    ownTradeCells.push_back({.marker = std::string(kind)});
    // The locks were taken off so that the new cell comes before them. Adding them anew also
    // leaves out one that is no longer due.
    appendTradeLocks();
}

void QVGameSession::addNewFBTradeCell() {
    int opened = 0;
    // Each pass raises fbTradeCellCount and so changes both figures compared. With 9 friends and
    // no such cell, 3 are spent, then 5 of the remaining 6, and the last 1 is short of 8, so two
    // cells open. The test for above 0 ends the loop once no cell is left and the need is -1.
    for (; nextFBTradeCellFriends() > 0 && availableFBFriendsCnt() >= nextFBTradeCellFriends(); ++opened) {
        addNewTradeCell(TradeCell::kFacebookEmpty);
    }
    if (opened == 0) return;
    // One command reports the number of cells opened in this call.
    QVNetCommand::create(Command::kTrade)->add("action", "buyFbTradeCell")->add("fbBoxCount", opened)->send();
}

// Friends left after those already spent on cells. With 12 friends, 2 of them raw, and two cells
// open, 12 - 2 - 8 leaves 2.
int QVGameSession::availableFBFriendsCnt() const {
    const int* needs = kFriendsPerFacebookCell;
    // The smaller of the two numbers keeps the sum inside the table.
    const int spent = std::accumulate(needs, needs + std::min(fbTradeCellCount, kFacebookCells), 0);
    return fbFriendsCount - rawFbFriendsCount - spent;
}

// Gives -1 once the last of these cells is open.
int QVGameSession::nextFBTradeCellFriends() const {
    return fbTradeCellCount < kFacebookCells ? kFriendsPerFacebookCell[fbTradeCellCount] : -1;
}

int QVGameSession::nextBuyLockTradeCellPrice() const {
    // With two cells bought the price is 50. The limits cover the negative number before loading
    // and keep the last price, 600, once all are bought.
    return kCashPerBoughtCell[std::clamp(boughtTradeCells(), 0, kBuyableCells - 1)];
}

// Looks for a trade still on offer, which has goods and no buyer.
bool QVGameSession::friendHasTrade() const {
    return std::ranges::any_of(neighbourTradeCells, [](const TradeCell& cell) {
        return cell.trade && cell.trade->frienduid == 0 && cell.trade->itemid > 0 && cell.trade->itemcnt > 0;
    });
}

bool QVGameSession::canGetTradeReward() const {
    return std::ranges::any_of(ownTradeCells, [this](const TradeCell& cell) {
        // Asks isNpcBuy again, since the mark made by initTradeList reflects the state at loading.
        return cell.trade && (cell.trade->frienduid != 0 || isNpcBuy(cell.trade->dataid));
    });
}

std::vector<std::string> QVGameSession::getNpcBuyState() const {
    return splitText(npcBuyState->text("list"), ',');
}

// The ids belong to the player's own stall, so the answer during a visit is false. They are
// compared as text.
bool QVGameSession::isNpcBuy(int dataId) const {
    return !isVisiting() && std::ranges::count(getNpcBuyState(), std::to_string(dataId)) > 0;
}

// Writes the list anew without the collected id, so 11,12,13 without 12 becomes 11,13.
void QVGameSession::updateNpcBuyState(int collectedDataId) {
    std::string remaining;
    for (const std::string& dataId : getNpcBuyState()) {
        if (dataId != std::to_string(collectedDataId)) remaining += (remaining.empty() ? "" : ",") + dataId;
    }
    npcBuyState->setText("list", remaining);
}

void QVGameSession::initOrderList(const Dictionary* list) {
    // An empty list is ignored like a null one, so the present orders stay.
    if (!list || list->empty()) return;
    orders.clear();
    for (const RefPtr<QVUserOrder>& order : readRecords<QVUserOrder>(list)) {
        // The truck's reward is handed to QVNpcManager and kept out of orders, where it would pass
        // for an order to fill.
        if (order->dataid != kTruckRewardId) {
            orders.push_back(order);
            continue;
        }
        QVUserOrder* reward = QVNpcManager::shared()->gettruckRewardData();
        reward->dataid = order->dataid;
        reward->order_output = order->order_output;
    }
    NotifyUtil::shared()->postNotification(Notification::kBoard);
}

void QVGameSession::initCarList() {
    orders = {tutorialOrder(1, OrderKind::kPlain, "320001:2", "exp:15,coin:15"),
              tutorialOrder(2, OrderKind::kPlain, "100003:1", "exp:20,coin:15")};
}

// Replaces the visitors' orders with a single one, whose cool_time lies 300 seconds ahead.
void QVGameSession::initNpcList() {
    npcOrders = {tutorialOrder(kVisitorOrderId, OrderKind::kNpc, "334005:1", "exp:5,coin:15")};
    npcOrders.front()->cool_time = CommUtil::getCurrentTime() + kNpcCoolSeconds;
}

void QVGameSession::initTrainOrderList(const Dictionary* list) {
    getTrainOrderlist() = readRecords<QVUserOrder>(list);
}

void QVGameSession::loadTrain(const Dictionary& data) {
    initTrainOrderList(data.dictionary("trainOrderlist"));
    // Reward and start are taken over together or not at all, while the orders above are replaced
    // in either case.
    if (!data.contains("trainOrderReward") || !data.contains("trainOrderStart")) return;
    (isVisiting() ? neighbourTrainOrderReward : trainOrderReward) = data.text("trainOrderReward");
    (isVisiting() ? neighbourTrainOrderStart : trainOrderStart) = data.intValue("trainOrderStart");

    const int untilDeparture = secondsUntilEnd(trainOrderStart, kTrainStaySeconds, CommUtil::getCurrentTime());
    // A reminder is set only for the player's own train, and only while it has yet to leave.
    if (isVisiting() || untilDeparture <= 0) return;
    QVLocalNotification::shared()->send(localized("trainIsGoing"), untilDeparture, "trainIsGoing");
}

QVGameSession::Orders& QVGameSession::getTrainOrderlist() {
    return isVisiting() ? neighbourTrainOrders : ownTrainOrders;
}

const std::string& QVGameSession::getTrainOrderReward() const {
    return isVisiting() ? neighbourTrainOrderReward : trainOrderReward;
}

int QVGameSession::getTrainOrderStart() const {
    return isVisiting() ? neighbourTrainOrderStart : trainOrderStart;
}

// Leaves the player's own stall and train untouched.
void QVGameSession::removeNeighborData() {
    neighbourTradeCells.clear();
    neighbourTrainOrders.clear();
    neighbourTrainOrderReward.clear();
    neighbourTrainOrderStart = 0;
}

}  // namespace Tolvane
