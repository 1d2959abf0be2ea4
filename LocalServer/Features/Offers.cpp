// The paid offers of Content/server/offers.json. The timed ones run for some days from an account's first login.

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

constexpr std::int64_t kTimeToPay = 300;  // for a purchase that began in an offer's last moments
constexpr std::int64_t kClockSlack = 60;  // the game closes the gift bag by its own clock
constexpr int kPig = 10022;
constexpr char kGooglePlay[] = "googleplay";

const Json& terms(const Call& call, std::string_view offer) {
    return call.data.table("offers")[offer];
}

Json& state(Call& call) {
    return call.account["offers"];
}

std::int64_t endTime(Call& call) {
    if (!state(call).has("end")) state(call)["end"] = call.now + terms(call, "days").toInt() * kDay;
    return state(call)["end"].toInt64();
}

bool isGiftBagOnSale(Call& call) {
    return call.now < endTime(call) && !state(call)["giftBag"].toBool();
}

void buyGiftBag(Call& call) {
    if (state(call)["giftBag"].toBool()) return call.refuse("the bag is sold only once");
    if (call.now >= endTime(call) + kClockSlack) return call.refuse("the bag is no longer on sale");
    state(call)["giftBag"] = 1;
    call.account.take(kCash, terms(call, "giftBag")["price"].toInt());
    for (const auto& [key, item] : terms(call, "giftBag").members()) {
        if (toNumber(key) > 0) call.account.addAll(item.toText());
    }
}

bool hasBoughtToday(Call& call) {
    return state(call)["tenDays"]["lastDay"].toInt64() == call.now / kDay;
}

void describeTenDays(Call& call) {
    const Json& progress = state(call)["tenDays"];
    call.reply["BuyTenDay"] = {
        {"buyday", progress["bought"].toInt()},
        {"isbuy", hasBoughtToday(call) ? 1 : 0},
        {"hasaward", progress["box"].toInt()},
        {"number", terms(call, "tenDays")["sold"].toInt() + progress["bought"].toInt()},
        {"itemconfig", terms(call, "tenDays")["itemconfig"]},
    };
}

void buyTodaysPair(Call& call) {
    Json& progress = state(call)["tenDays"];
    const Json& pair = terms(call, "tenDays")["itemconfig"][std::to_string(progress["bought"].toInt() + 1)];
    if (pair.isNull() || hasBoughtToday(call)) return call.refuse("nothing is on sale today");
    progress["bought"] += 1;
    progress["lastDay"] = call.now / kDay;
    call.account.take(kCash, pair["price"].toInt());
    const std::vector<int> items = numbers(pair["item"].toText());  // id, count, id, count
    for (std::size_t at = 0; at + 1 < items.size(); at += 2) call.account.add(items[at], items[at + 1]);
}

// The game rolls the cash itself: 5 to 20 in the first box, 20 to 49 in the second.
void openBox(Call& call) {
    Json& progress = state(call)["tenDays"];
    const int bought = progress["bought"].toInt();
    if ((bought != 3 && bought != 10) || progress["box"].toInt() == bought) return call.refuse("there is no box");
    progress["box"] = bought;
    const bool isFirst = bought == 3;
    call.account.add(kCash,
                     call.amount(call.params["activityParams"]["add"], "add", isFirst ? 5 : 20, isFirst ? 20 : 49));
}

void claimFund(Call& call) {
    Json& fund = state(call)["fund"];
    const Json& level = call.params["activityParams"]["lv"];
    const Json& reward = terms(call, "growthFund")[level.toText()];
    std::vector<std::string> claimed = split(fund["get"].toText(), ',');
    const bool isDue = fund["buylv"].toBool() && !reward.isNull() && level.toInt() <= call.account.level();
    if (!isDue || std::ranges::count(claimed, level.toText()) > 0) return call.refuse("that reward is not due");
    claimed.push_back(level.toText());
    fund["get"] = join(claimed, ',');
    call.account.addAll(reward.toText());
}

bool isPigDue(Call& call) {
    return state(call)["pigEarned"].toBool() && !state(call)["pigTaken"].toBool();
}

void takePig(Call& call) {
    Json* house = call.account.object(call.params["activityParams"]["dataid"].toInt());
    const bool isZoo = house && call.account.recordOf(*house)["type"].toText() == "zoo";
    if (!isZoo || !isPigDue(call)) return call.refuse("no pig is due");
    state(call)["pigTaken"] = 1;
    std::vector<std::string> animals = split((*house)["feed_info"].toText(), ',');
    animals.push_back(toText({{kPig, call.now, 0, 0, 0, 1}}));  // newborn, and of the first nature
    (*house)["feed_info"] = join(animals, ',');
}

// The game times the bonus hour itself, from the first login that switches it on. It comes round once a week. Only
// the Google Play game offers it: another store's game neither shows the hour nor hears of a bonus, since a store's
// sale has no reply.
bool offersBonusHour(Call& call) {
    const Json& hour = terms(call, "bonusHour");
    if (call.text("ChannelId") != kGooglePlay) return false;
    if (call.account.level() < hour["level"].toInt() || call.account.player()["paycount"].toInt() > 1) return false;
    Json& start = state(call)["bonusStart"];
    if (call.now >= start.toInt64() + kWeek) start = call.now;
    return call.now < start.toInt64() + kHour;
}

void creditBonus(Call& call, const Deed& payment) {
    const Json& hour = terms(call, "bonusHour");
    const bool isBeginner = call.account.level() <= hour["lastBeginnerLevel"].toInt();
    const bool isInTime = call.now < state(call)["bonusStart"].toInt64() + kHour + kTimeToPay;
    const bool isEarlyPurchase = call.account.player()["paycount"].toInt() <= 2;
    const bool isOffered = state(call)["bonusHourOffered"].toBool();  // to the game of the last login
    if (!isOffered || !isInTime || !isEarlyPurchase) return;
    if (payment.product != hour[isBeginner ? "beginnerPack" : "pack"].toText()) return;
    const int bonus = (payment.count * hour["percent"].toInt() + 50) / 100;
    call.account.add(kCash, bonus);
    call.reply["points"] += bonus;
}

void rewardPayment(Call& call, const Deed& deed) {
    if (deed.kind != Deed::Pay) return;
    creditBonus(call, deed);
    if (deed.product == "sapphire_2b" || deed.product == "cash_6") state(call)["fund"]["buylv"] = call.account.level();
    if (deed.product == terms(call, "cashSale")["productId"].toText()) state(call)["cashSales"] += 1;
    if (call.now >= endTime(call)) return;

    state(call)["pigEarned"] = 1;
    const Json& first = terms(call, "firstRecharge");
    if (call.account.player()["paycount"].toInt() == 1 && deed.count >= first["cash"].toInt()) {
        call.account.add(first["item"].toInt(), first["count"].toInt());
    }
}

void addToLogin(Call& call, Json& login) {
    const std::int64_t end = endTime(call);
    Json bag = terms(call, "giftBag");
    bag["endTime"] = end;
    login["firstBuyPackageActivity"] = {{"enable", isGiftBagOnSale(call) ? "true" : "false"}, {"config", bag}};

    switchOn(login, "DailyTenActivity");
    if (isPigDue(call)) switchOn(login, "PayActivity");
    const bool isBonusHour = offersBonusHour(call);
    state(call)["bonusHourOffered"] = isBonusHour ? 1 : 0;  // to the game of this login
    if (isBonusHour) switchOn(login, "newpayact");
    if (call.now >= end) return;
    switchOn(login, "firstpayact");
    switchOn(login, "PayPig", end);
    switchOn(login, "pointsoff");
    login["payActivityData"] = terms(call, "cashSale");
    login["payActivityData"].merge({{"endTime", end}, {"joinCount", state(call)["cashSales"].toInt()}});
}

void addToGame(Call& call, Json& game) {
    const Json& fund = state(call)["fund"];
    game["GFActivity"] = {{"conf", terms(call, "growthFund")},
                          {"buylv", fund["buylv"].toInt()},
                          {"get", fund["get"].toText()},
                          {"close", 0}};

    if (call.now >= endTime(call) || call.account.player()["paycount"].toBool()) return;
    const Json& first = terms(call, "firstRecharge");
    game.merge({{"rechargeValue", first["cash"]},
                {"rechargeRewardcount", first["count"]},
                {"rechargeRewarditem", call.data.record(first["item"].toInt())["name"]},
                {"rechargeStart", endTime(call)}});
}

const Feature kFeature({
    .commands =
        {
            {"other/ActivityBase?activitykey=FirstBuyPackageActivity&action=buyPackage", buyGiftBag},
            {"other/ActivityBase?activitykey=BuyTenDay&action=getUserActivityData", describeTenDays},
            {"other/ActivityBase?activitykey=BuyTenDay&action=buyItemByDay", buyTodaysPair},
            {"other/ActivityBase?activitykey=BuyTenDay&action=getAwardByKey", openBox},
            {"other/ActivityBase?activitykey=GrownFundActivity&action=getGrownAward", claimFund},
            {"other/ActivityBase?activitykey=PayActivity&action=getAwardPig", takePig},
        },
    .onLogin = addToLogin,
    .onLoad = addToGame,
    .onDeed = rewardPayment,
});

}  // namespace
}  // namespace server
