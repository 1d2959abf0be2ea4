// The newspaper: the advertisements of the other farms' markets, and the deal of the day.

#include <algorithm>
#include <iterator>
#include <random>

#include "Features/Market.h"

namespace server {
namespace {

constexpr int kRefreshCoins = 200;
constexpr int kRefreshCash = 1;
constexpr int kReadersLevel = 5;
// The first spread has the deal and one offer at most; its other entries are never shown.
constexpr std::size_t kFirstInnerEntry = 4;
constexpr std::size_t kMostOffers = 12;

constexpr int kDealMaterials[] = {100004, 100005, 100007};
constexpr int kDealPack = 5;

// An account may be given a price of its own, for a special offer.
int dealPrice(Call& call, int material) {
    const Json& price = call.account["newspaper"]["dealPrice"];
    return price.isNull() ? call.data.record(material)["cash_cost"].toInt() * kDealPack * 4 / 5 : price.toInt();
}

// The game reads the pack's size from the hundreds of the item id.
Json dailyDeal(Call& call) {
    const std::int64_t today = call.now / kDay;
    const int material = kDealMaterials[today % std::ssize(kDealMaterials)];
    const bool isTaken = call.account["newspaper"]["dealDay"].toInt64() == today;
    return {{"itemid", material + 100 * kDealPack},
            {"price", dealPrice(call, material)},
            {"itemcnt", isTaken ? 0 : 1},
            {"endTime", kDay - call.now % kDay}};
}

// One a day; the game may still show the deal of the day before, from a paper that it fetched then.
void buyDeal(Call& call) {
    const int material = call.number("itemId") - 100 * kDealPack;
    if (call.account["newspaper"]["dealDay"].toInt64() == call.now / kDay) return call.refuse("the deal is sold");
    call.account.take(kCash, dealPrice(call, material));
    call.account.add(material, kDealPack);
    call.account["newspaper"]["dealDay"] = call.now / kDay;
}

// Of goods that the reader may buy; the players' come before the neighbours'. Sellers are drawn one at a time until
// there are enough offers, from the players who advertise, so that a reading opens a few farms, not every farm of the
// store.
std::vector<Json> advertisements(Call& call, unsigned edition) {
    std::mt19937 order(edition);
    std::vector<int> others = call.data.neighbours();
    std::ranges::sort(others);
    Json& advertising = advertisers(call);
    std::vector<int> players;
    for (const Json& gameuid : advertising) {
        if (gameuid.toInt() != call.account.gameuid()) players.push_back(gameuid.toInt());
    }
    std::ranges::sort(players);

    std::vector<Json> offers;
    std::vector<int> ended;
    for (std::vector<int>* sellers : {&players, &others}) {
        std::ranges::shuffle(*sellers, order);
        std::vector<Json> drawn;
        for (const int gameuid : *sellers) {
            if (offers.size() + drawn.size() >= kMostOffers) break;
            Account* seller = call.accounts.find(gameuid);
            if (!seller) continue;
            bool advertises = false;
            for (Json stall : stockedStalls(*seller)) {
                if (!isAdvertised(stall, call.now)) continue;
                advertises = true;
                if (call.data.record(stall["itemid"].toInt())["unlock_level"].toInt() > call.account.level()) continue;
                stall.merge({{"gameuid", gameuid}, {"uname", seller->player()["displayname"]}});
                drawn.push_back(std::move(stall));
            }
            if (!advertises && sellers == &players) ended.push_back(gameuid);
        }
        std::ranges::shuffle(drawn, order);
        std::ranges::move(drawn, std::back_inserter(offers));
    }
    advertising.removeIf([&ended](const Json& gameuid) { return std::ranges::count(ended, gameuid.toInt()) > 0; });
    offers.resize(std::min(offers.size(), kMostOffers));
    return offers;
}

Json tradeList(Call& call) {
    Json list = Json::array();
    if (call.account.level() < kReadersLevel) return list;
    const Json& edition = call.account["newspaper"]["editions"] += 1;
    std::vector<Json> offers = advertisements(call, static_cast<unsigned>(edition.toInt()));
    if (offers.empty()) return list;

    // An activity may cover the offer of the first spread, so that is the least of them.
    list.push(dailyDeal(call));
    while (list.size() < kFirstInnerEntry) list.push(offers.back());
    offers.pop_back();
    for (Json& offer : offers) list.push(std::move(offer));
    return list;
}

void addNewspaper(Call& call, Json& reply) {
    reply["mailbox"] = {{"coinTime", call.account["newspaper"]["coinTime"].toInt64()},
                        {"callTime", call.now},
                        {"trade", tradeList(call)}};
}

void fetch(Call& call) {
    if (call.number("useCoin")) {
        call.account.take(kCoins, kRefreshCoins);
        call.account["newspaper"]["coinTime"] = call.now;
    }
    if (call.number("useCash")) call.account.take(kCash, kRefreshCash);
    addNewspaper(call, call.reply);
}

const Feature kFeature({
    .commands =
        {
            {"mailbox/GetMailboxData", fetch},
            {"BuyItemCommand?itemId=100504", buyDeal},
            {"BuyItemCommand?itemId=100505", buyDeal},
            {"BuyItemCommand?itemId=100507", buyDeal},
        },
    .onLoad = addNewspaper,
});

}  // namespace
}  // namespace server
