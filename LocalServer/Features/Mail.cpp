// What waits in the mail box: free gifts, thanks letters with their gift cards, and the news of thieves.

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Feature.h"
#include "Features/Facebook.h"

namespace server {
namespace {

// Free gifts. The game knows one by its "date", its item and the friend.

constexpr int kOfferedGifts[] = {100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011};
constexpr int kSpeedUpCash = 2;
constexpr std::int64_t kWaitSeconds = 12 * kHour;  // between two accepted gifts
constexpr std::int64_t kClockSlack = 60;
constexpr int kExperienceForCoins = 100;

Json giftFrom(int gameuid, int itemId, std::int64_t time) {
    return {{"gameuid", gameuid}, {"itemId", itemId}, {"date", time}, {"time", time}};
}

// The gift box names no item; a player who lacks goods asks for those. A gift is goods or coins (which bring
// experience), never cash, energy, a building or the like.
int itemOf(Call& call) {
    const int itemId = call.number("itemId");
    const Json& record = call.data.record(itemId);
    if (itemId == 0 || record.isNull()) return kOfferedGifts[0];  // 0 is also a level's record
    const bool isGoods = record["group"].toText() == "Item" && record["data_type"].toText() != "Account";
    if (!isGoods && itemId != kCoins) call.refuse("that is no gift");
    return itemId;
}

// The game leaves out the friends whom it has sent a gift, or asked for one, today: a friend is entered in that list
// once a day.
bool enterForToday(Call& call, std::string_view list, const Json& uid) {
    Json& done = call.account["gifts"][list];
    if (std::ranges::count(done, uid.toText(), &Json::toText) > 0) {
        call.refuse(fmt::format("{} has had a gift or a request today", uid.toText()));
        return false;
    }
    done.push(uid);
    return true;
}

// Someone that "uidList" names: a game uid or, from the friend selector, a Facebook id; `farm` is null for a friend
// who does not play.
struct Named {
    Json uid;
    Account* farm;
};

// Every entry of "uidList", element by element. Each is a number or a text, none names the player's own farm, and no
// farm is named twice, under one id or two: a gift to the player's own mail box would be goods from nothing, and the
// game names each friend once. Anything else refuses the command and gives none.
std::vector<Named> namedFarms(Call& call) {
    std::vector<Named> named;
    for (const Json& uid : call.params["uidList"]) {
        if (uid.isNull() || uid.isObject() || uid.isArray()) {
            call.refuse("an entry of uidList is neither a number nor a text");
            return {};
        }
        Account* known = findOnFacebook(call, uid.toText());
        Account* farm = known ? known : call.accounts.find(uid.toInt());
        if (farm == &call.account) {
            call.refuse("a gift to the player's own farm");
            return {};
        }
        if (farm && std::ranges::count(named, farm, &Named::farm) > 0) {
            call.refuse(fmt::format("uidList names the farm {} twice", farm->gameuid()));
            return {};
        }
        named.push_back({uid, farm});
    }
    return named;
}

// What the box sends or a granted request gives: goods that wait in the other's mail box, unless nobody plays that
// farm. Gives whether it waits there.
bool deliver(Call& call, const Named& to, int itemId) {
    if (!to.farm || to.farm->isNeighbour()) return false;
    (*to.farm)["gifts"]["giftRecive"].push(giftFrom(call.account.gameuid(), itemId, call.now));
    return true;
}

// What the gift box offers, or coins. A gift from the box counts as the day's for that friend.
void sendGifts(Call& call) {
    const int itemId = itemOf(call);
    if (std::ranges::count(kOfferedGifts, itemId) == 0 && itemId != kCoins)
        return call.refuse("that gift is not on offer");
    for (const Named& to : namedFarms(call)) {
        if (!enterForToday(call, "giftSendUids", to.uid)) return;
        if (deliver(call, to, itemId)) to.farm->enterMade(itemId, 1);
    }
}

// A neighbour, whom nobody plays, answers at once.
void askForGifts(Call& call) {
    const int itemId = itemOf(call);
    for (const auto& [uid, other] : namedFarms(call)) {
        if (!enterForToday(call, "giftRequestUids", uid)) return;
        if (!other) continue;
        // A request waits in the friend's box for the goods that granting it sends.
        if (other->isNeighbour()) {
            call.account["gifts"]["giftRecive"].push(giftFrom(other->gameuid(), itemId, call.now));
            call.account.enterMade(itemId, 1);
        } else {
            (*other)["gifts"]["giftRequest"].push(giftFrom(call.account.gameuid(), itemId, call.now));
            other->enterMade(itemId, 1);
        }
    }
}

// Takes out one gift of the list for each entry of "uidList", the one of that sender with the "date" and item of the
// command; without one for every entry, the command is refused. Gives how many were taken out.
std::size_t takeOut(Call& call, std::string_view list) {
    std::size_t taken = 0;
    for (const Named& from : namedFarms(call)) {
        bool found = false;
        call.account["gifts"][list].removeIf([&](const Json& gift) {
            const int sender = from.farm ? from.farm->gameuid() : from.uid.toInt();
            const bool isNamed = gift["date"].toText() == call.text("date") &&
                                 gift["itemId"].toInt() == call.number("itemId") && gift["gameuid"].toInt() == sender;
            return isNamed && !std::exchange(found, true);
        });
        if (!found) {
            call.refuse(fmt::format("there is no such gift from {}", from.uid.toText()));
            return 0;
        }
        ++taken;
    }
    if (taken == 0) call.refuse("there is no such gift");
    return taken;
}

// A gift or a request that the player throws away is gone.
void throwAway(Call& call, std::string_view list) {
    if (const std::size_t taken = takeOut(call, list))
        call.account.enterMade(call.number("itemId"), -static_cast<std::int64_t>(taken));
}

// One gift every twelve hours, by a clock within a minute of ours.
void acceptGift(Call& call) {
    const std::int64_t accepted = call.account["gifts"]["giftSelf"]["acceptTime"].toInt64();
    if (call.now + kClockSlack < accepted + kWaitSeconds) return call.refuse("the wait for the next gift runs");
    if (call.params["uidList"].size() != 1) return call.refuse("a gift is accepted one at a time");
    if (!takeOut(call, "giftRecive")) return;
    const int itemId = call.number("itemId");
    if (itemId == kCoins) {
        call.account.enterMade(kCoins, -1);
        call.account.add(kExperience, kExperienceForCoins);
    } else {
        call.account.add(itemId, 1, Source::Transfer);
    }
    call.account.add(kCharm, 1);
    call.account["gifts"]["giftSelf"]["acceptTime"] = call.now;
}

// A friend's request names the goods, and each entry of "uidList" must be a friend who asked for them: the asker
// gets one gift a request. Granting it is not one of the day's gifts from the box, as the game does not count it so.
void grantRequest(Call& call) {
    const std::vector<Named> askers = namedFarms(call);
    if (!takeOut(call, "giftRequest")) return;
    // The request of a farm that nobody plays ends with no gift.
    for (const Named& asker : askers) {
        if (!deliver(call, asker, call.number("itemId"))) call.account.enterMade(call.number("itemId"), -1);
    }
}

// Only a wait that runs, by a clock within a minute of ours, is ended for cash.
void endWait(Call& call) {
    const std::int64_t accepted = call.account["gifts"]["giftSelf"]["acceptTime"].toInt64();
    if (call.now - kClockSlack >= accepted + kWaitSeconds) return call.refuse("there is no wait to end");
    call.account.take(kCash, kSpeedUpCash);
    call.account["gifts"]["giftSelf"]["acceptTime"] = 0;
}

// A friend can be sent a gift, and be asked for one, once a day.
void forgetYesterdaysFriends(Call& call, Json&) {
    Json& gifts = call.account["gifts"];
    if (std::exchange(gifts["day"], call.now / kDay).toInt64() == call.now / kDay) return;
    gifts.remove("giftSendUids");
    gifts.remove("giftRequestUids");
}

// Thanks letters. They are sent as one group, of which the first five bring a card.

struct Box {
    int cards;
    int decoration;
    int cash;
};
constexpr Box kBoxes[] = {{5, 230104, 1}, {10, 230071, 3}, {20, 230070, 5}, {30, 230105, 10}};
constexpr int kCardsPerGroup = 5;
constexpr int kCashPerCard = 3;

void collectCards(Call& call) {
    const Json letters = std::exchange(call.account["thanks"]["letters"], Json());
    call.account.add(kGiftCards, std::min(static_cast<int>(letters.size()), kCardsPerGroup));
}

void exchangeCards(Call& call) {
    const int index = call.number("giftIndex") - 1;
    if (index < 0 || index >= std::ssize(kBoxes)) return call.refuse("there is no such box");
    // The game exchanges no more while a box waits to be opened; another would take its place.
    if (!call.account["thanks"]["box"].empty()) return call.refuse("a box waits to be opened");
    const Box& box = kBoxes[index];
    const int held = std::min(call.account.count(kGiftCards), box.cards);
    call.account.take(kGiftCards, held);
    call.account.take(kCash, (box.cards - held) * kCashPerCard);
    const bool holdsCash = call.chance.percent(50);
    const int itemId = holdsCash ? kCash : box.decoration;
    const int count = holdsCash ? box.cash : 1;
    call.reply["gift"][std::to_string(itemId)] = count;
    call.account["thanks"]["box"] = call.reply["gift"];
    call.account.enterMade(itemId, count);
}

void openBox(Call& call) {
    const Json box = std::exchange(call.account["thanks"]["box"], Json());
    for (const auto& [itemId, count] : box.members())
        call.account.add(static_cast<int>(toNumber(itemId)), count.toInt(), Source::Transfer);
}

void load(Call& call, Json& game) {
    Json& gifts = game["gifts"] = call.account["gifts"];
    for (const int itemId : kOfferedGifts) gifts["giftList"].push(itemId);
    const Json& thanks = call.account["thanks"];
    game["giftCardInfo"] = {{"gift", thanks["box"]}};
    if (!thanks["letters"].empty()) game["giftCardInfo"]["giftInfo"].push(thanks["letters"]);
}

// Only the veteran's level opens every tab.
void create(Call& call) {
    if (call.account.sample() != "veteran") return;
    call.account["gifts"]["giftRecive"] =
        Json::array({giftFrom(4002, 100005, call.now - kHour), giftFrom(4007, 100010, call.now - 60)});
    call.account["gifts"]["giftRequest"].push(giftFrom(4004, 100007, call.now - 600));
    call.account["thanks"]["letters"] = Json::array({4002, 4004, 4005});
    call.account["thefts"].push({{"fuid", 4005}, {"time", call.now - 2 * kHour}, {"items", "320001:1,100003:1"}});
}

const Feature kFeature({
    .commands = {{"GiftCmd?action=send", sendGifts},
                 {"GiftCmd?action=request", askForGifts},
                 {"GiftCmd?action=accept", acceptGift},
                 {"GiftCmd?action=agreeRequest", grantRequest},
                 {"GiftCmd?action=deleteRecive", [](Call& call) { throwAway(call, "giftRecive"); }},
                 {"GiftCmd?action=deleteRequest", [](Call& call) { throwAway(call, "giftRequest"); }},
                 {"GiftCmd?action=speedUp", endWait},
                 {"ThanksLetterCmd?action=collectCard", collectCards},
                 {"ThanksLetterCmd?action=exchangeGift", exchangeCards},
                 {"ThanksLetterCmd?action=getGift", openBox}},
    .onCreate = create,
    .onLogin = forgetYesterdaysFriends,
    .onLoad = load,
    .onUserData = [](Call& call, Json& userData) { userData["thiefMessage"] = call.account["thefts"]; },
});

}  // namespace
}  // namespace server
