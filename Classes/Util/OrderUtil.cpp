/*
 * Reads the texts of orders and completes the selected truck order. Completion works on
 * `selectTab`, which has to be set first: it takes the goods, starts the animation, books the pay
 * as the truck's pending reward, then sends the command and announces the board. None of that
 * waits for the server. finishBack later writes the replacement order from the reply into its slot
 * and announces the board again.
 */
#include "Util/OrderUtil.h"

#include <algorithm>

#include "Controller/QVNpcManager.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/Reward.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {
namespace {

void addTutorialStep(QVNetCommand& command) {
    constexpr char kFirst[] = "FirstOrderFinished";
    QVTAConfig* board = QVTAConfig::shared();
    // Counts as first only while neither the tutorial board nor the session's guide record knows
    // of a finished order.
    const bool isFirst =
        !board->isSet("OrderTruckFinTime") && gameSession()->guideInfo1.find(kFirst) == std::string::npos;
    board->setAction(isFirst ? "OrderTruckFinTime,1" : "OrderTruckFinTime,2");
    const char* step = isFirst ? kFirst : "SecondOrderFinished";
    command.add("guideKey1", step);
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, step);
}

}  // namespace

AppStatic<RefPtr<QVUserOrder>> OrderUtil::selectTab;

Dictionary* OrderUtil::getOneOrderOutput(std::string_view text) {
    Dictionary* values = CommUtil::strToDic(text, ",", ":");
    // Reads and clears the flag in one step, so exactly one call goes without doubling.
    if (std::exchange(gameSession()->skipBuffOnce, false)) return values;
    for (const auto& [buff, key] : {std::pair<int, const char*>{QVGameSession::kDoubleCoinBuff, Reward::kCoin},
                                    {QVGameSession::kDoubleExpBuff, Reward::kExp}}) {
        // With the coin buff, "coin:15" becomes 30. The product is formed in 64 bits, so it cannot
        // overflow an int.
        if (gameSession()->isBuffActive(buff) && values->contains(key))
            values->setInt(key, 2LL * values->intValue(key));
    }
    return values;
}

ItemAmount OrderUtil::firstInputOf(const QVUserOrder& order) {
    const std::vector<ItemAmount> inputs = ItemAmount::parseList(order.order_input);
    // An order without inputs gives a default amount instead of reading past an empty list.
    return inputs.empty() ? ItemAmount{} : inputs.front();
}

QVNetCommand* OrderUtil::commandFor(const char* name, const QVUserOrder& order) {
    return QVNetCommand::create(name)->add("ordertype", order.order_type)->add("itemindex", order.dataid);
}

// The rest is found by subtraction so that odd values lose nothing: of 15, 7 fly and 8 are
// returned.
Dictionary* OrderUtil::flyFirstHalf(QVIsoEntity& view, std::string_view key, int value) {
    view.flyReward(Reward::amount(key, value / 2));
    return Reward::amount(key, value - value / 2);
}

void OrderUtil::report(const char* label) {
    QVDevice::onUMEvent("dingdan", label);
}

bool OrderUtil::isCoolOrder(const QVUserOrder* order) {
    return order->order_input.empty() && order->cool_time > 0;
}

// An order without inputs counts as ready, and so does a slot that is cooling down; isCoolOrder
// tells those apart.
bool OrderUtil::isOrderReady(const QVUserOrder* order) {
    return std::ranges::all_of(ItemAmount::parseList(order->order_input), [](ItemAmount input) {
        return gameSession()->packageItemIsEnough(input.id, input.count);
    });
}

// Adds up the demand of all orders: with 5 in the package and orders for 3 and 4, the item is
// lacking. Within one order only the first entry for the item counts.
bool OrderUtil::lackedInCarOrder(std::string_view itemId) {
    int wanted = 0;
    for (const QVUserOrder* order : gameSession()->orders) {
        const std::vector<ItemAmount> inputs = ItemAmount::parseList(order->order_input);
        const auto input = std::ranges::find(inputs, toInt(itemId), &ItemAmount::id);
        if (input != inputs.end()) wanted += input->count;
    }
    return gameSession()->getItemCountInPackageById(itemId) < wanted;
}

std::string OrderUtil::order_input_all() {
    std::string all;
    for (const QVUserOrder* order : gameSession()->orders) {
        if (!order->order_input.empty()) all += order->order_input + ',';
    }
    return all;
}

int OrderUtil::ore_order_count() {
    return static_cast<int>(std::ranges::count_if(
        gameSession()->orders, [](const QVUserOrder* order) { return order->order_type == OrderKind::kOre; }));
}

QVNetCommand* OrderUtil::addBoardSummary(QVNetCommand* command) {
    return command->add("order_input", order_input_all())->add("ore_order_count", ore_order_count());
}

// Changes the existing order object in place, so pointers to it, `selectTab` among them, see the
// new order from then on.
bool OrderUtil::refillSlot(int dataId, const Dictionary& data) {
    for (QVUserOrder* order : gameSession()->orders) {
        if (order->dataid != dataId) continue;
        order->cool_time = 0;
        order->order_type = data.intValue("order_type");
        order->order_input = data.text("order_input");
        order->order_output = data.text("order_output");
        return true;
    }
    return false;
}

void OrderUtil::doCompleteAction(Callback* onReply, int useCash) {
    // Runs before the check below, so it happens even when no order is selected.
    gameSession()->publicMerchants(MissionId::kTruckOrder);
    const QVUserOrder* order = *selectTab;
    if (!order) return;
    // These three steps read the selected order's texts, so they come before the command goes out
    // and a reply can replace them.
    deleteNeedMaterial();
    doInputAnimation();
    giveReward();

    QVNetCommand* command = addBoardSummary(commandFor(OrderCommand::kFinish, *order)->add("use_cash", useCash));
    command->setSuccessCallback(onReply);
    // Adds a field to the command, so it must come before send.
    if (gameSession()->useGuide1) addTutorialStep(*command);
    command->send();
    NotifyUtil::shared()->postNotification(Notification::kBoard);
}

void OrderUtil::finishBack(QVNetResult* result) {
    // Without a usable reply the slot stays as it is and nothing is announced.
    if (!result || result->reply().empty()) return;
    refillSlot(result->reply().intValue("dataid"), result->reply());
    NotifyUtil::shared()->postNotification(Notification::kBoard);
}

// The package stops at 0, so this also serves an order whose missing goods were paid for in cash.
void OrderUtil::deleteNeedMaterial() {
    for (const ItemAmount input : ItemAmount::parseList((*selectTab)->order_input)) {
        gameSession()->updatePackageItemCountById(input.id, -input.count);
    }
}

void OrderUtil::doInputAnimation() {
    // Empty pieces are dropped, so a trailing comma does not add a blank item to the animation.
    QVNpcManager::shared()->doTruckInputAnimation(CommUtil::splitStrByMultiSepsEx((*selectTab)->order_input, ","));
}

void OrderUtil::giveReward() {
    QVNpcManager* manager = QVNpcManager::shared();
    // There is a single reward record and the lines below overwrite it, so earlier pay has to be
    // handed over first or it would be lost.
    if (manager->hasTruckReward()) getOrderReward();
    manager->gettruckRewardData()->dataid = (*selectTab)->dataid;
    manager->gettruckRewardData()->order_output = (*selectTab)->order_output;
}

void OrderUtil::getOrderReward() {
    QVNpcManager::shared()->truckRewardBack();
}

}  // namespace Tolvane
