// The switches of an account's "events" section, and the small events: the welcome promotion, the compensation for
// farmland and the super-pig sale.

#include <algorithm>

#include "Features/Animals.h"

namespace server {
namespace {

// The game has the same table built in.
constexpr std::pair<std::string_view, const char*> kWelcomeGifts[] = {
    {"login_1", "100021:300"}, {"login_2", "100007:2"}, {"login_3", "100004:2"},  {"login_5", "100026:2"},
    {"login_7", "100020:5"},   {"level_5", "100013:2"}, {"level_10", "100028:2"}, {"level_15", "100020:5"},
};

constexpr int kSuperPig = 10100;
constexpr int kPigCash = 60;
constexpr int kPigsOffered = 250;
constexpr int kPigsLeft = 40;
constexpr std::int64_t kSaleSeconds = 3 * kDay;

void describePromotion(Call& call) {
    call.reply = {
        {"code", 1},
        {"data", {{"login_days", call.account.player()["loginday"]}, {"str_a", call.account["welcomeGifts"]}}}};
}

// "login_3" is due from the third day of logging in, and "level_10" from the tenth level.
bool isDue(const Call& call, std::string_view key) {
    const std::int64_t reached = toNumber(key.substr(key.find('_') + 1));
    const Json& player = call.account.player();
    return key.starts_with("login_") ? player["loginday"].toInt64() >= reached : call.account.level() >= reached;
}

void claimWelcomeGift(Call& call) {
    const std::string& key = call.text("awardkey");
    Json& claimed = call.account["welcomeGifts"];
    const auto* gift = std::ranges::find(kWelcomeGifts, key, [](const auto& entry) { return entry.first; });
    if (gift == std::end(kWelcomeGifts) || std::ranges::count(claimed, key, &Json::toText) || !isDue(call, key))
        return call.refuse("that gift is not due");
    claimed.push(key);
    call.account.addAll(gift->second);
}

void payCompensation(Call& call) {
    call.account.add(kCash, call.account["compensation"].toInt());
    call.account["compensation"] = Json();
}

// The sale is always three days from its end.
void describePigSale(Call& call) {
    call.reply["SuperPigActivity"] = {{"number_config", kPigsOffered},
                                      {"remain", kPigsLeft},
                                      {"buy_number", {{"self", call.account["superPigsBought"].toInt()}}},
                                      {"cost", kPigCash},
                                      {"id", kSuperPig},
                                      {"timerefresh", 60},
                                      {"endtime", call.now + kSaleSeconds}};
}

void buyPig(Call& call) {
    Json* house = call.account.object(call.params["activityParams"]["dataid"].toInt());
    if (!house || call.account.recordOf(*house)["type"].toText() != "zoo") return call.refuse("there is no such house");
    // The game sells while the switch is on, and no more than are left for the player.
    if (call.account["events"]["LimitActivity"].isNull() || call.account["superPigsBought"].toInt() >= kPigsLeft) {
        return call.refuse("no pig is on sale");
    }
    call.account.take(kCash, kPigCash);
    call.account["superPigsBought"] += 1;
    addZooAnimal(call, *house, kSuperPig, 1);
}

void create(Call& call) {
    const std::string& sample = call.account.sample();
    if (sample == "grown" || sample == "veteran") call.account["events"]["ContributeActivity"] = 1;
    if (sample == "veteran") call.account["events"]["LimitActivity"] = 1;
}

void login(Call& call, Json& reply) {
    for (const auto& [name, value] : call.account["events"].members()) {
        if (!value.isNull()) switchOn(reply, name, value.toInt64());
    }
}

const Feature kFeature({
    .commands = {{"other/WendlePromotion?action=getUserActivityData", describePromotion},
                 {"other/WendlePromotion?action=getAward", claimWelcomeGift},
                 {"reward/GetCompensateReward", payCompensation},
                 {"other/ActivityBase?activitykey=SuperPigActivity&action=getUserActivityData", describePigSale},
                 {"other/ActivityBase?activitykey=SuperPigActivity&action=buySuperPig", buyPig}},
    .onCreate = create,
    .onLogin = login,
    .onLoad = [](Call& call, Json& game) { game["farmlandCompensate"] = call.account["compensation"]; },
});

}  // namespace
}  // namespace server
