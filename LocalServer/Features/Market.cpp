// The players' markets. account["market"] holds the "stalls", in order, and the state of the advertisements.
// The neighbours keep their own stalls filled, and buy what a player has had on offer for a while.

#include "Features/Market.h"

#include <algorithm>
#include <optional>

namespace server {
namespace {

// Stalls of type 0 beyond these count as bought, and how many were bought is the index into
// kCashPerStall.
constexpr std::size_t kBasicStalls = 4;
constexpr std::size_t kNeighbourStalls = 6;
constexpr int kCashPerStall[] = {5, 10, 50, 100, 200, 400, 600};
constexpr int kFacebookStalls = 4;
constexpr int kFacebookStallType = 1;
constexpr int kMostInOneStall = 10;
constexpr int kFeeCash = 1;  // for an advertisement out of turn, and for a withdrawal

constexpr std::int64_t kAdSeconds = 10800;
constexpr std::int64_t kAdCoolDownSeconds = 300;
constexpr std::int64_t kClockSlack = 60;
constexpr std::int64_t kAdvertisedSaleSeconds = 300;
constexpr std::int64_t kQuietSaleSeconds = 1800;
constexpr std::int64_t kRestockSeconds = 1800;
constexpr std::int64_t kShelfLifeSeconds = kDay;

// Callers pass the current number of stalls, so a stall's dataid equals its place in the array.
Json emptyStall(std::size_t position, int type = 0) {
    return {{"dataid", position}, {"itemid", 0}, {"itemcnt", 0}, {"cell_type", type}};
}

// Only the dataid and the type survive. The buyer, the price and putAdTime must go, or the next
// offer in the stall would look sold or advertised.
void clear(Json& stall) {
    stall = emptyStall(static_cast<std::size_t>(stall["dataid"].toInt()), stall["cell_type"].toInt());
}

// The buyer's uid is the mark of a sale. The goods' fields stay in a sold stall until it is
// cleared, so "itemcnt" alone does not tell whether the goods are still there.
bool isSold(const Json& stall) {
    return stall["frienduid"].toBool();
}

bool isOnOffer(const Json& stall) {
    return stall["itemcnt"].toBool() && !isSold(stall);
}

// The price stays in the stall for collectTakings to pay out, and finish_time starts the wait
// after which a neighbour's stall is refilled.
void markSold(Json& stall, int buyer, std::int64_t now) {
    stall.merge({{"frienduid", buyer}, {"finish_time", now}});
}

// Stalls are made on first use, so code that needs them comes through here instead of reading
// account["market"] directly.
Json& stallsOf(Account& owner) {
    Json& stalls = owner["market"]["stalls"];
    while (stalls.size() < (owner.isNeighbour() ? kNeighbourStalls : kBasicStalls)) {
        stalls.push(emptyStall(stalls.size()));
    }
    return stalls;
}

// Type 0 covers both the basic and the bought stalls; the ones opened through Facebook are counted
// apart and so do not raise the price of the next stall.
int countOfType(const Json& stalls, int type) {
    return static_cast<int>(
        std::count_if(stalls.begin(), stalls.end(), [type](const Json& s) { return s["cell_type"].toInt() == type; }));
}

// Without such a stall the command is refused.
Json* namedStall(Call& call, Account& owner) {
    Json* stall = stallsOf(owner).find("dataid", call.number("dataid"));
    if (!stall) call.refuse("there is no such stall");
    return stall;
}

// The neighbours

std::vector<const Json*> goodsFor(const Account& seller) {
    std::vector<const Json*> goods = seller.data().group("Item");
    std::erase_if(goods, [&seller](const Json* item) {
        return !(*item)["maxsell_coin"].toBool() || (*item)["unlock_level"].toInt() > seller.level();
    });
    return goods;
}

// The seed mixes the time, the seller and the stall, so stalls refilled in the same second still
// draw differently. The factor 31 exceeds the number of a neighbour's stalls, which keeps the
// seeds of sellers with adjacent uids apart.
void restock(Json& stall, const Account& seller, const std::vector<const Json*>& goods) {
    // Dice of its own, so that a look at a market changes nobody's luck.
    Chance chance(
        static_cast<std::uint32_t>(seller.now() + seller.gameuid() * std::int64_t{31} + stall["dataid"].toInt()));
    const Json& item = *chance.oneOf(goods);
    const int count = item["type"].toText() == "crop" ? chance.between(3, kMostInOneStall) : chance.between(1, 3);
    // Between half and all of the highest price: 5 pieces at 10 coins with a draw of 70 cost 5 *
    // 10 * 70 / 100 = 35. One piece at 1 coin with a draw of 50 would round down to 0, hence the
    // floor of 1.
    const int price = std::max(1, count * item["maxsell_coin"].toInt() * chance.between(50, 100) / 100);
    clear(stall);
    stall.merge({{"itemid", item["id"]}, {"itemcnt", count}, {"price", price}, {"create_time", seller.now()}});
}

// A sold stall keeps showing its sale for 1,800 s, an empty one is refilled at once, and goods
// that nobody bought are replaced after a day.
bool needsRestocking(const Json& stall, std::int64_t now) {
    if (isSold(stall)) return now - stall["finish_time"].toInt64() >= kRestockSeconds;
    return !isOnOffer(stall) || now - stall["create_time"].toInt64() >= kShelfLifeSeconds;
}

// The game reads its own stalls only when it loads, so that is when they are sold.
void letNeighboursBuy(Call& call) {
    for (Json& stall : stallsOf(call.account)) {
        if (!isOnOffer(stall)) continue;
        const std::int64_t adTime = stall["putAdTime"].toInt64();
        // The test for 0 matters: a stall without an advertisement would otherwise seem to have
        // been advertised long ago and sell at once. An advertised stall can also sell by the
        // second rule: goods put up 2,000 s ago and advertised 100 s ago go to the guide.
        if (adTime != 0 && call.now - adTime >= kAdvertisedSaleSeconds) {
            markSold(stall, call.chance.oneOf(call.data.neighbours()), call.now);
        } else if (call.now - stall["create_time"].toInt64() >= kQuietSaleSeconds) {
            markSold(stall, kGuideGameuid, call.now);
        } else {
            continue;
        }
        // A neighbour pays the asking price: the goods end, and the stall holds the coins.
        call.account.enterMade(stall["itemid"].toInt(), -stall["itemcnt"].toInt64());
        call.account.enterMade(kCoins, stall["price"].toInt64());
    }
}

// The replies

// The game takes all entries but two for stalls.
Json tradeList(Account& owner) {
    Json list = Json::object();
    // Each stall is copied, so the gameuid added for the reply does not end up in the account.
    for (Json stall : stockedStalls(owner)) {
        stall["gameuid"] = owner.gameuid();
        list[stall["dataid"].toText()] = stall;
    }
    list["ad_cdstart"] = owner["market"]["ad_cdstart"].toInt64();
    list["point_time"] = owner["market"]["point_time"].toInt();
    return list;
}

// The sales come first, so that the list and the guide's purchases sent with it already show them.
// A purchase by the guide is listed at each load until its takings are collected.
void addOwnMarket(Call& call, Json& game) {
    letNeighboursBuy(call);
    game["tradelist"] = tradeList(call.account);
    std::vector<std::string> boughtByGuide;
    for (const Json& stall : stallsOf(call.account)) {
        if (stall["frienduid"].toInt() == kGuideGameuid) boughtByGuide.push_back(stall["dataid"].toText());
    }
    game["npcBuyState"]["list"] = join(boughtByGuide, ',');
}

// No sales are made on a visit: a player's stalls are shown as they stand, and only a neighbour's
// are refilled, by stockedStalls.
void addHostsMarket(Call&, Account& host, Json& farm) {
    farm["tradelist"] = tradeList(host);
}

// The commands

// A bought advertisement is used first; without one the newspaper takes the next 300 s after the last, by a clock that
// may be a minute ahead. The command is refused sooner.
bool advertise(Call& call, Json& stall) {
    Json& market = call.account["market"];
    if (market["point_time"].toInt() > 0) {
        market["point_time"] += -1;
    } else if (market["ad_cdstart"].toInt64() + kAdCoolDownSeconds > call.now + kClockSlack) {
        call.refuse("the newspaper takes no advertisement yet");
        return false;
    } else {
        market["ad_cdstart"] = call.now;
    }
    stall["putAdTime"] = call.now;
    Json& players = advertisers(call);
    // If the call above has just built the roster, it can already hold this player, whose
    // putAdTime is set by then; the check keeps a uid from being entered twice.
    if (std::ranges::count(players, call.account.gameuid(), &Json::toInt) == 0) players.push(call.account.gameuid());
    return true;
}

void putUp(Call& call) {
    Json* stall = namedStall(call, call.account);
    if (!stall) return;
    // A sold stall still has its "itemcnt", so it counts as taken until collectTakings clears it.
    if ((*stall)["itemcnt"].toBool()) return call.refuse("the stall is taken");
    const int itemId = call.number("itemid");
    const int count = call.amount("itemcnt", 1, kMostInOneStall);
    // 4 pieces of an item with a "maxsell_coin" of 25 may cost up to 100. For an item without one
    // the product is 0, and the floor of 1 keeps the range for the price from being empty.
    const std::int64_t highestPrice =
        std::max<std::int64_t>(1, count * call.data.record(itemId)["maxsell_coin"].toInt64());
    const int price = call.amount("price", 1, std::min(highestPrice, kMostOfAKind));
    // Count and price are checked by now, and a refusal must end the command before any goods
    // leave the player.
    if (!call.refusal().empty()) return;

    call.account.take(itemId, count, Source::Transfer);
    stall->merge({{"itemid", itemId}, {"itemcnt", count}, {"price", price}, {"create_time", call.now}});
    if (call.number("putAd") && !advertise(call, *stall)) return;
    // The deed is reported when the goods are put up, not when somebody buys them. A refused
    // advertisement returns before this, so it reports no sale.
    call.report({Deed::Sell, itemId, count});
}

void advertiseLater(Call& call) {
    if (Json* stall = namedStall(call, call.account)) advertise(call, *stall);
}

// "point_time" counts advertisements paid for in advance; advertise spends one of them before it
// looks at the newspaper's waiting time, and leaves that time unchanged.
void buyAdvertisement(Call& call) {
    call.account.take(kCash, kFeeCash);
    call.account["market"]["point_time"] += 1;
}

// Only goods still on offer can be withdrawn. Once they are sold, the stall holds coins and is
// emptied by collectTakings.
void withdraw(Call& call) {
    Json* stall = namedStall(call, call.account);
    if (!stall) return;
    if (!isOnOffer(*stall)) return call.refuse("the goods are gone");
    call.account.take(kCash, kFeeCash);
    call.account.enterMade((*stall)["itemid"].toInt(), -(*stall)["itemcnt"].toInt64());  // the goods do not come back
    clear(*stall);
}

void buyOffer(Call& call) {
    Account* seller = call.other("frienduid");
    Json* stall = seller ? namedStall(call, *seller) : nullptr;
    if (!stall) return;
    if (!isOnOffer(*stall)) return call.refuse("the goods are gone");
    if (!call.isOpen((*stall)["itemid"].toInt())) return;  // the game shows the level that opens it
    // The stall may have been refilled since the buyer's game loaded it, so the price, item and
    // count that the buyer saw must all still match. After the loop the command's numbers equal
    // the stall's, which is why the lines below can use them.
    for (const char* term : {"price", "itemid", "itemcnt"}) {
        if ((*stall)[term].toInt() != call.number(term)) return call.refuse("the offer has changed");
        call.reply[term] = call.number(term);
    }
    // What a neighbour sells, and what it is paid, is the game's; a player's goods and coins change hands.
    const Source source = seller->isNeighbour() ? Source::Game : Source::Transfer;
    call.account.take(kCoins, call.number("price"), source);
    call.account.add(call.number("itemid"), call.number("itemcnt"), source);
    markSold(*stall, call.account.gameuid(), call.now);
}

// Clearing the stall is what keeps the same sale from being paid twice, and it frees the stall for
// putUp.
void collectTakings(Call& call) {
    Json* stall = namedStall(call, call.account);
    if (!stall) return;
    if (!isSold(*stall)) return call.refuse("nothing was sold there");
    call.account.add(kCoins, (*stall)["price"].toInt(), Source::Transfer);
    clear(*stall);
}

void buyStall(Call& call) {
    Json& stalls = stallsOf(call.account);
    // With 4 stalls of type 0 none is bought yet and the next costs 5 cash; with 10 the index is 6
    // and it costs 600; with 11 the market is complete. The subtraction is unsigned and relies on
    // stallsOf having made the basic stalls first.
    const std::size_t bought = static_cast<std::size_t>(countOfType(stalls, 0)) - kBasicStalls;
    if (bought >= std::size(kCashPerStall)) return call.refuse("the market is complete");
    call.account.take(kCash, kCashPerStall[bought]);
    stalls.push(emptyStall(stalls.size()));
}

void openFacebookStalls(Call& call) {
    Json& stalls = stallsOf(call.account);
    // The request is capped by what is left of the four: with 3 open, a request for 2 opens 1. At
    // zero or below the loop opens nothing.
    const int opened = std::min(call.number("fbBoxCount"), kFacebookStalls - countOfType(stalls, kFacebookStallType));
    for (int i = 0; i < opened; ++i) stalls.push(emptyStall(stalls.size(), kFacebookStallType));
}

const Feature kFeature({
    .commands =
        {
            {"order/TradeCmd?action=sendTrade", putUp},
            {"order/TradeCmd?action=put2Ads", advertiseLater},
            {"order/TradeCmd?action=buyTradeAd", buyAdvertisement},
            {"order/TradeCmd?action=cancelTrade", withdraw},
            {"order/TradeCmd?action=doTrade", buyOffer},
            {"order/TradeCmd?action=getTradeReward", collectTakings},
            {"order/TradeCmd?action=buyTradeCell", buyStall},
            {"order/TradeCmd?action=buyFbTradeCell", openFacebookStalls},
        },
    .onLoad = addOwnMarket,
    .onVisit = addHostsMarket,
});

}  // namespace

// A player's stalls are returned untouched. A neighbour's are brought up to date here, on reading,
// so no timer is needed.
Json& stockedStalls(Account& owner) {
    Json& stalls = stallsOf(owner);
    if (!owner.isNeighbour()) return stalls;
    std::optional<std::vector<const Json*>> goods;  // worked out once, for it walks the item database
    for (Json& stall : stalls) {
        if (needsRestocking(stall, owner.now())) {
            if (!goods) goods = goodsFor(owner);
            restock(stall, owner, *goods);
        }
        const bool alwaysAdvertises = stall["dataid"].toInt() % 2 == 0;
        // This has to follow the refilling, which clears putAdTime. Stalls 0, 2 and 4 of a
        // neighbour's six thus carry a running advertisement whenever they have goods on offer.
        if (alwaysAdvertises && !isAdvertised(stall, owner.now())) stall["putAdTime"] = owner.now();
    }
    return stalls;
}

// An advertisement placed at second 1,000 runs through second 11,799. A sale ends it early,
// because the goods are then no longer on offer.
bool isAdvertised(const Json& stall, std::int64_t now) {
    return isOnOffer(stall) && stall["putAdTime"].toInt64() + kAdSeconds > now;
}

// The function given to the roster returns the uid of a player to be listed and a null Json for
// one to be left out. Neighbours are left out because the newspaper adds them to its sellers
// itself.
Json& advertisers(Call& call) {
    const std::vector<int> neighbours = call.data.neighbours();
    return call.accounts.roster("advertisers", [&](int gameuid) {
        if (std::ranges::find(neighbours, gameuid) != neighbours.end()) return Json();
        Account* owner = call.accounts.find(gameuid);
        const auto runs = [&call](const Json& stall) { return isAdvertised(stall, call.now); };
        return owner && std::ranges::any_of(stockedStalls(*owner), runs) ? Json(gameuid) : Json();
    });
}

}  // namespace server
