// The orders of the truck and of the visitor. account["orders"] has the board's "slots", the truck's "pending" reward,
// the visitor's "npc" order, and the events that have "doubled" their pay.

#include "Features/Orders.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Features/Mine.h"

namespace server {
namespace {

constexpr int kTruckLevel = 4;
constexpr int kVisitorLevel = 5;
constexpr int kTicketLevel = 8;
constexpr int kMaxSlots = 9;
constexpr int kVisitorId = 10;
constexpr int kPendingId = 99;
constexpr int kVisitorPauseSeconds = 300;
constexpr std::int64_t kClockSlack = 60;
constexpr int kReplacementPrice = 3;

constexpr char kDoubleTruckEvent[] = "orderCarDoubleReward";
constexpr char kDoubleVisitorEvent[] = "NPCOrderDoubleActivity";

enum Type { kPlain = 1, kWithTicket = 2, kOre = 3, kVisitor = 2 };

Json order(int dataid, int type, std::string input, std::string output) {
    return {{"dataid", dataid},
            {"order_type", type},
            {"order_input", std::move(input)},
            {"order_output", std::move(output)},
            {"cool_time", 0}};
}

Json orderOf(Call& call, int dataid, int type, std::vector<const Json*> goods, int kinds) {
    Rows input;
    int coins = 0;
    int experience = 0;
    while (std::ssize(input) < kinds && !goods.empty()) {
        const Json& good = drawGood(call, goods);
        const int count = orderCount(call, call.account, good);
        input.push_back({good["id"].toInt(), count});
        coins += orderCoins(good, count);
        experience += orderExperience(good, count);
    }
    return order(dataid, type, toText(input), payText(coins, experience));
}

// What a truck order may ask for; working it out walks the farm, so a board that fills many slots does it once.
struct TruckGoods {
    explicit TruckGoods(const Account& account) : ores(orderGoods(account, Ore::Only)), others(orderGoods(account)) {}

    const std::vector<const Json*> ores;
    const std::vector<const Json*> others;
};

Json newTruckOrder(Call& call, int dataid, const TruckGoods& goods) {
    const int level = call.account.level();
    if (!goods.ores.empty() && call.number("ore_order_count") == 0 && call.chance.percent(15)) {
        return orderOf(call, dataid, kOre, goods.ores, 1);
    }
    const int type = level >= kTicketLevel && call.chance.percent(20) ? kWithTicket : kPlain;
    return orderOf(call, dataid, type, goods.others, call.chance.between(1, std::min(1 + level / 6, 6)));
}

Json newTruckOrder(Call& call, int dataid) {
    return newTruckOrder(call, dataid, TruckGoods(call.account));
}

Json newVisitorOrder(Call& call) {
    return orderOf(call, kVisitorId, kVisitor, orderGoods(call.account), 1);
}

// The game makes up the same orders for its tutorial.
void setFirstTruckOrders(Call& call) {
    call.account["orders"]["slots"] =
        Json::array({order(1, kPlain, "320001:2", "exp:15,coin:15"), order(2, kPlain, "100003:1", "exp:20,coin:15")});
}

// She comes when the tutorial ends.
void setFirstVisitorOrder(Call& call) {
    if (call.number("isInit") == 2) call.account.skipTutorial();
    call.account["orders"]["npc"] = order(kVisitorId, kVisitor, "334005:1", "exp:5,coin:15");
}

// For the game, an event that runs at the login lasts until the next one.
void noteDoubling(Call& call, Json&) {
    for (const char* event : {kDoubleTruckEvent, kDoubleVisitorEvent}) {
        call.account["orders"]["doubled"][event] = std::as_const(call.account)["events"][event].toInt64() > call.now;
    }
}

// The game shows and pays the output that it is sent, so an event's doubling must be in it: the truck's coins and
// experience, and the visitor's coins. The tutorial's orders are the game's own.
Json asOffered(const Account& account, Json order) {
    const bool isVisitors = order["dataid"].toInt() == kVisitorId;
    const bool isDoubled = account["orders"]["doubled"][isVisitors ? kDoubleVisitorEvent : kDoubleTruckEvent].toBool();
    if (!isDoubled || account["guide"]["useGuide1"].toBool()) return order;

    std::vector<std::string> output = split(order["order_output"].toText(), ',');
    for (std::string& entry : output) {
        const std::size_t amount = entry.find(':') + 1;
        if (entry.starts_with("coin:") || (entry.starts_with("exp:") && !isVisitors))
            entry = entry.substr(0, amount) + std::to_string(2 * toNumber(entry.substr(amount)));
    }
    order["order_output"] = join(output, ',');
    return order;
}

// Pays coins and experience, each doubled under its merchant's buff.
void pay(Call& call, const std::string& output) {
    const Json& bought = call.account["merchants"]["buff"];
    const int buff = bought["end"].toInt64() > call.now ? bought["id"].toInt() : 0;
    for (const std::string& entry : split(output, ',')) {
        const std::vector<std::string> fields = split(entry, ':');
        if (fields.size() < 2) continue;
        const bool isDoubled = (buff == 1 && fields[0] == "coin") || (buff == 2 && fields[0] == "exp");
        call.account.addAll(entry, isDoubled ? 2 : 1);
    }
}

// The game pays half of the first two entries for a part of the goods, and no buff on it.
void payHalf(Call& call, const std::string& output) {
    std::vector<std::string> entries = split(output, ',');
    entries.resize(std::min<std::size_t>(entries.size(), 2));
    for (const std::string& entry : entries) {
        const std::vector<std::string> fields = split(entry, ':');
        if (fields.size() == 2) call.account.addAll(fields[0] + ':' + std::to_string(toNumber(fields[1]) / 2));
    }
}

void sendVisitorAway(Call& call) {
    Json& next = call.account["orders"]["npc"] = newVisitorOrder(call);
    next["cool_time"] = call.now + kVisitorPauseSeconds;
    call.reply = asOffered(call.account, next);
}

// She is served once she is back from her pause, by a clock that may be a minute ahead.
void serveVisitor(Call& call) {
    const Json wish = asOffered(call.account, call.account["orders"]["npc"]);
    const Rows input = toRows(wish["order_input"].toText(), 2);
    if (input.empty()) return call.refuse("nobody is waiting");
    if (call.account["orders"]["npc"]["cool_time"].toInt64() > call.now + kClockSlack)
        return call.refuse("the visitor has not come back yet");

    const bool inPart = call.number("new_order") == 1;
    if (inPart) {
        // The game hands over all that the player holds but one; with one or none there is nothing to pay for.
        const auto itemId = static_cast<int>(input[0][0]);
        if (call.account.count(itemId) <= 1) return call.refuse("there is nothing to hand over");
        call.account.set(itemId, 1);
        payHalf(call, wish["order_output"].toText());
    } else {
        takeGoods(call, wish["order_input"].toText());
        pay(call, wish["order_output"].toText());
    }
    call.report({Deed::NpcOrder});
    sendVisitorAway(call);
}

Json* slotOf(Call& call) {
    Json* slot = call.account["orders"]["slots"].find("dataid", call.number("itemindex"));
    if (!slot) call.refuse("no such order");
    return slot;
}

bool isWaiting(const Json& slot) {
    return slot["order_input"].toText().empty();
}

void unloadTruck(Call& call) {
    const Json pending = std::exchange(call.account["orders"]["pending"], {});
    pay(call, pending["order_output"].toText());
    if (pending["order_type"].toInt() <= kPlain) return;
    const int ticket = randomTicket(call);
    call.account.add(ticket, 1);
    call.reply["Package"].push({{"id", ticket}, {"count", 1}});
}

void sendTruck(Call& call) {
    Json* slot = slotOf(call);
    if (!slot) return;
    if (isWaiting(*slot)) return call.refuse("that order has not come yet");
    unloadTruck(call);
    takeGoods(call, (*slot)["order_input"].toText());
    const Json sent = asOffered(call.account, std::exchange(*slot, newTruckOrder(call, call.number("itemindex"))));
    call.reply = asOffered(call.account, *slot);
    call.account["orders"]["pending"] =
        order(kPendingId, sent["order_type"].toInt(), "", sent["order_output"].toText());
    call.report({Deed::TruckOrder});
}

int waitAfterDelete(int level) {
    return level <= 5 ? 180 : level <= 10 ? 360 : level <= 15 ? 600 : 900;
}

void deleteTruckOrder(Call& call) {
    Json* slot = slotOf(call);
    if (!slot) return;
    (*slot)["order_input"] = (*slot)["order_output"] = "";
    (*slot)["cool_time"] = call.now + waitAfterDelete(call.account.level());
}

Json* refillSlot(Call& call) {
    Json* slot = slotOf(call);
    if (slot && isWaiting(*slot)) *slot = newTruckOrder(call, call.number("itemindex"));
    return slot;
}

// A new order comes once the wait after a delete is over, by a clock that may be a minute ahead; sooner it is bought.
// The game may ask twice for one slot, and then gets the same order.
void refill(Call& call) {
    const Json* slot = slotOf(call);
    if (!slot) return;
    if (isWaiting(*slot) && (*slot)["cool_time"].toInt64() > call.now + kClockSlack)
        return call.refuse("the order is not due yet");
    call.reply = asOffered(call.account, *refillSlot(call));
}

// Only an order that is still to come can be bought sooner.
void buyRefill(Call& call) {
    const Json* slot = slotOf(call);
    if (!slot) return;
    if (!isWaiting(*slot)) return call.refuse("the order is there already");
    call.account.take(kCash, kReplacementPrice);
    call.reply = asOffered(call.account, *refillSlot(call));
}

// The board grows with the player's level, from one load to the next.
void addOrders(Call& call, Json& game) {
    Json& orders = call.account["orders"];
    const int level = call.account.level();
    const bool inTutorial = call.account["guide"]["useGuide1"].toBool();
    if (level >= kTruckLevel && inTutorial && orders["slots"].empty()) setFirstTruckOrders(call);
    if (level >= kTruckLevel && !inTutorial && std::ssize(orders["slots"]) < std::min(level / 2, kMaxSlots)) {
        const TruckGoods goods(call.account);
        while (std::ssize(orders["slots"]) < std::min(level / 2, kMaxSlots)) {
            orders["slots"].push(newTruckOrder(call, static_cast<int>(orders["slots"].size()) + 1, goods));
        }
    }
    game["orderlist"] = Json::array();
    for (const Json& slot : orders["slots"]) game["orderlist"].push(asOffered(call.account, slot));
    if (orders.has("pending")) game["orderlist"].push(orders["pending"]);

    if (level >= kVisitorLevel && !inTutorial && !orders.has("npc")) orders["npc"] = newVisitorOrder(call);
    if (!orders.has("npc")) return;
    if (orders["npc"]["cool_time"].toInt64() <= call.now) orders["npc"]["cool_time"] = 0;
    game["npcOrderlist"].push(asOffered(call.account, orders["npc"]));
}

// The visitor's type is a truck order's too, so she is told by her index.
const Feature kFeature({
    .commands = {{"order/OrderFinish", sendTruck},
                 {"order/OrderFinish?itemindex=10", serveVisitor},
                 {"order/OrderDelete", deleteTruckOrder},
                 {"order/OrderDelete?itemindex=10", sendVisitorAway},
                 {"order/OrderAddNew", refill},
                 {"order/OrderAddNew?itemindex=10", setFirstVisitorOrder},
                 {"order/OrderSpeedUp", buyRefill},
                 {"order/OrderGetReward", unloadTruck},
                 {"GeneratorNewData?type=order", setFirstTruckOrders}},
    .onLogin = noteDoubling,
    .onLoad = addOrders,
});

// What a farm must hold to be asked for a good: the building that makes it, the pen of the animal that gives it, or
// nothing for a crop, as every farm has its fields.
int sourceOf(const GameData& data, const Json& good) {
    const int maker = good["map_item_id"].toInt();
    if (maker == 0) return 0;
    const Json& record = data.record(maker);
    if (record["group"].toText() == "Animal") return record["map_item_id"].toInt();
    return record["type"].toText() == "farmland" ? 0 : maker;
}

}  // namespace

std::vector<const Json*> orderGoods(const Account& account, Ore ore) {
    const std::map<std::int64_t, int> owned = account.ownedOfEach();
    const auto owns = [&owned](int source) {
        const auto found = owned.find(source);
        return found != owned.end() && found->second > 0;
    };
    std::vector<const Json*> goods;
    for (const Json* item : account.data().group("Item")) {
        const int source = sourceOf(account.data(), *item);
        if ((*item)["order_weight"].toInt() <= 0 || (*item)["unlock_level"].toInt() > account.level()) continue;
        if ((source == kMine) == (ore == Ore::Only) && (source == 0 || owns(source))) goods.push_back(item);
    }
    return goods;
}

const Json& drawGood(Call& call, std::vector<const Json*>& goods) {
    int total = 0;
    for (const Json* good : goods) total += (*good)["order_weight"].toInt();
    int lot = call.chance.between(1, total);
    const Json* drawn = *std::ranges::find_if(
        goods, [&lot](const Json* good) { return (lot -= (*good)["order_weight"].toInt()) <= 0; });
    std::erase(goods, drawn);
    return *drawn;
}

int orderCount(Call& call, const Account& account, const Json& good) {
    const int budget = 12 + 3 * account.level();  // coins' worth
    const int most = std::clamp(budget / std::max(1, orderCoins(good, 1)), 1, 3 + account.level() / 4);
    return call.chance.between((most + 1) / 2, most);
}

int orderCoins(const Json& good, int count) {
    return count * std::max(good["order_coin"].toInt(), 2 * good["sell_coin"].toInt());
}

int orderExperience(const Json& good, int count) {
    return count * (1 + good["output_exp"].toInt());
}

std::string payText(int coins, int experience) {
    return "coin:" + std::to_string(coins) + ",exp:" + std::to_string(experience);
}

int randomTicket(Call& call) {
    constexpr int kBlue = 100026, kPink = 100027, kGold = 100028, kGreen = 100030;
    return call.chance.oneOf(std::vector{kGreen, kGreen, kGreen, kGreen, kBlue, kBlue, kBlue, kPink, kPink, kGold});
}

void takeGoods(Call& call, std::string_view list) {
    for (const auto& row : toRows(list, 2)) {
        const auto itemId = static_cast<int>(row[0]);
        const auto count = static_cast<int>(row[1]);
        const int bought = call.params["use_cash"].toBool() ? std::max(0, count - call.account.count(itemId)) : 0;
        call.account.take(itemId, count - bought);
        call.account.take(kCash, bought * call.data.record(itemId)["cash_cost"].toInt());
    }
}

}  // namespace server
