// Buying, moving, turning, storing and removing the objects on the map.

#include "Features/MapObjects.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kWelcomeFeed = 3;  // comes with a zoo house
constexpr int kChicken = 10002;
constexpr int kFirstZooAnimal = 10010;
constexpr int kLastZooAnimal = 10047;
constexpr int kTopCharm = 48679;  // where the game stops counting, at the highest charm level
constexpr int kHighestCharmLevel = 30;

// How many must be owned for the price to rise by "coin_add" once.
int priceStep(const Json& record) {
    const int id = record["id"].toInt();
    if (record["group"].toText() != "Animal" || (id >= kFirstZooAnimal && id <= kLastZooAnimal)) return 1;
    return id == kChicken ? 6 : 5;
}

int coinPrice(const Account& account, const Json& record) {
    const int owned = account.owned(record["id"].toInt());
    int price = record["coin_cost"].toInt() + record["coin_add"].toInt() * (owned / priceStep(record));

    const std::vector<int> steps = numbers(record["step_by"].toText());  // level, limit, price
    for (std::size_t at = 0; at + 2 < steps.size(); at += 3) {
        price = steps[at + 2];
        if (steps[at] > account.level() || steps[at + 1] > owned) break;
    }
    return price;
}

// As the game works it out: the first level whose "charmValue" the player's charm has not reached.
int charmLevel(const Call& call) {
    const int charm = call.account.count(kCharm);
    if (charm >= kTopCharm) return kHighestCharmLevel;
    for (const Json* level : call.data.group("Level")) {
        const int id = (*level)["id"].toInt();
        if (id > 0 && (*level)["charmValue"].toInt() > charm) return std::min(id, kHighestCharmLevel);
    }
    return 1;
}

bool canBeBought(const Json& record) {
    constexpr std::string_view kTypes[] = {"farmland", "pasture", "pethouse", "workshop", "fruit", "decoration", "zoo"};
    return std::ranges::count(kTypes, record["type"].toText()) > 0;
}

// The shop sells what has a tab in it. A workshop without one, such as the mine, stands on the farm as a ruin, which is
// repaired once by buying it.
bool isSold(const Call& call, const Json& record) {
    if (record.has("in_store")) return record["in_store"].toInt() >= 0;
    return record["type"].toText() == "workshop" && call.account.owned(record["id"].toInt()) == 0;
}

void moveTo(const Call& call, Json& object) {
    object["iso_x"] = call.number("iso_x");
    object["iso_y"] = call.number("iso_y");
}

void confirm(Call& call, const Json& object) {
    call.reply = {{"dataid", object["dataid"]}, {"place_time", object["place_time"]}};
}

void buy(Call& call) {
    const int itemId = call.number("itemid");
    const Json& record = call.data.record(itemId);
    if (!canBeBought(record)) return call.refuse("that cannot be placed");
    if (!isSold(call, record)) return call.refuse("the shop does not sell that");

    payShopPrice(call, itemId);
    // The game's next commands may already use the dataid that it proposes.
    Json& object = call.account.place(itemId, call.number("iso_x"), call.number("iso_y"), call.number("dataid"));

    const std::string& type = record["type"].toText();
    if (type == "workshop") object["level"] = 0;  // under construction
    if (type == "zoo") call.account.add(record["feed_item"].toInt(), kWelcomeFeed);
    if (type == "decoration") call.account.add(kExperience, record["output_exp"].toInt());
    confirm(call, object);
    call.report({Deed::Buy, itemId});
}

// The game does not know the dataid of a piece that was stored or won since it loaded; any of the kind will do then.
void takeOutOfStorage(Call& call) {
    Json* piece = nullptr;
    for (Json& object : call.account.objects()) {
        if (object["itemid"].toInt() != call.number("itemid") || !call.account.isStored(object)) continue;
        if (!piece || object["dataid"].toInt() == call.number("dataid")) piece = &object;
    }
    if (!piece) return call.refuse("there is none in storage");

    call.account.setStored(*piece, false);
    moveTo(call, *piece);
    confirm(call, *piece);
}

void move(Call& call) {
    if (Json* object = call.object()) moveTo(call, *object);
}

void rotate(Call& call) {
    if (Json* object = call.object()) (*object)["direction"] = call.text("dir");
}

void store(Call& call) {
    if (Json* decoration = call.object("decoration")) call.account.setStored(*decoration, true);
}

void destroy(Call& call) {
    if (call.object("decoration")) call.account.remove(call.number("dataid"));
}

// The game reads most limits from "step_by" itself, but not in every place.
void addShopLimits(Call& call, Json& login) {
    Json& limits = login["shopItemLimit"] = Json::object();
    for (const char* group : {"Animal", "Building"}) {
        for (const Json* record : call.data.group(group)) {
            for (const auto& step : toRows((*record)["step_by"].toText(), 2)) {
                if (step[0] <= call.account.level()) limits[(*record)["id"].toText()] = step[1];
            }
        }
    }
}

void addSales(Call& call, Json& game) {
    game["saleItems"] = call.account["saleItems"];
}

const Feature kFeature({
    .commands =
        {
            {"building/Buy", buy},
            {"building/Buy?buytype=1", takeOutOfStorage},
            {"building/Move", move},
            {"building/Rotate", rotate},
            {"building/DecorationRecover", store},
            {"building/Destroy", destroy},
        },
    .onLogin = addShopLimits,
    .onLoad = addSales,
});

}  // namespace

void payShopPrice(Call& call, int itemId) {
    Account& account = call.account;
    const Json& record = call.data.record(itemId);
    // The shop offers nothing above the player's level or charm level.
    if (!call.isOpen(itemId)) return;
    if (record["unlock_charmLevel"].toInt() > charmLevel(call)) {
        return call.refuse("that is not open yet at the player's charm level");
    }
    if (!record["ticket_cost"].toText().empty()) return account.takeAll(record["ticket_cost"].toText());

    int cash = record["cash_cost"].toInt();
    int coins = coinPrice(account, record);
    if (const int sale = std::as_const(account)["saleItems"][std::to_string(itemId)].toInt(); sale > 0) {
        (cash > 0 ? cash : coins) = sale;
    }
    account.take(kCash, cash);
    account.take(kCoins, coins);
}

}  // namespace server
