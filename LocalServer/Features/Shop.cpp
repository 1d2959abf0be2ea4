// Goods and coins for cash. The game sends no prices.

#include <algorithm>
#include <cmath>

#include "Feature.h"

namespace server {
namespace {

// The columns of a price list.
constexpr std::size_t kPrice = 0;
constexpr std::size_t kAmount = 1;
constexpr std::size_t kIcon = 2;

// Sells one kind of goods: the price comes from the item's own record and the request supplies
// only the id and the count.
void sell(Call& call, int itemId, const Json& count, std::string_view name) {
    const Json& record = call.data.record(itemId);
    // What has no price in cash, such as the counters, is not sold: it would be given away.
    if (record["group"].toText() != "Item" || record["cash_cost"].toInt() <= 0)
        return call.refuse("that is not for sale");
    if (!call.isOpen(itemId)) return;
    const int pieces = call.amount(count, name, 0, kMostOfAKind);
    // One factor is widened first, so that the product is computed in 64 bits and a large count
    // cannot overflow an int.
    call.account.take(kCash, record["cash_cost"].toInt() * std::int64_t{pieces});
    call.account.add(itemId, pieces);
}

void buyItems(Call& call) {
    // A request names either one item with its count, or a map of item ids to counts whose entries
    // are priced and charged one by one.
    if (call.params.has("itemId")) return sell(call, call.number("itemId"), call.params["itemAccount"], "itemAccount");
    for (const auto& [itemId, count] : call.params["items"].members()) {
        sell(call, static_cast<int>(toNumber(itemId)), count, "a count of items");
    }
}

void buyMissingCoins(Call& call) {
    const int coins = call.amount(call.params["source"]["num"], "num", 0, kMostOfAKind);
    // Coins per unit of cash, from the record whose id is the player's level; at least 1, so that
    // the division below is never by zero.
    const int rate = std::max(1, call.data.record(call.account.level())["cashtocoin"].toInt());
    // Rounds to nearest, halves up: at a rate of 40, 100 coins cost 3 cash, and 10 coins come to
    // 0, which the minimum below raises to 1.
    const auto cash = static_cast<int>(std::lround(static_cast<float>(coins) / static_cast<float>(rate)));
    call.account.take(kCash, std::max(1, cash));
    call.account.add(kCoins, coins);
}

void buyCoins(Call& call) {
    const Json& source = call.params["source"];
    if (source["type"].toText() == "lackCoinBuy") return buyMissingCoins(call);

    // Here "id" is a position in the price list, and the row's columns are read by the indexes
    // above.
    const Json& pack = call.data.table("prices")["rechargeCoin"].at(source["id"].toInt());
    if (pack.at(kIcon).toText() != "cash") return call.refuse("that pack is not sold for cash");
    call.account.take(kCash, pack.at(kPrice).toInt());
    call.account.add(kCoins, pack.at(kAmount).toInt());
}

void addTreeRates(Call& call, Json& game) {
    game["treeRate"] = call.data.table("prices")["treeRate"];
}

const Feature kFeature({
    .commands = {{"BuyItemCommand", buyItems}, {"BuySouceByCash", buyCoins}},
    .onLoad = addTreeRates,
});

}  // namespace
}  // namespace server
