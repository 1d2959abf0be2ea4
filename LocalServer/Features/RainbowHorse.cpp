// The rainbow-horse event. It runs for a week from the first login at which the farm has a zoo house, and
// account["rainbowHorse"] is its data as the game reads it.

#include "Features/Animals.h"

namespace server {
namespace {

constexpr int kHorse = 10045;
constexpr int kStandInCash = 30;
constexpr int kNatures = 5;
constexpr std::int64_t kEventSeconds = kWeek;
constexpr char kHelpAwards[] = "100021:500,100020:2";

// The reply's "code" for a help.
constexpr int kHelped = 1;
constexpr int kRefused = 2;

// None while it has not begun.
Json* eventOf(Account& account) {
    Json& event = account["rainbowHorse"];
    if (event.isNull() && account.objectOf(kZooHouse)) {
        event = {{"endtime", account.now() + kEventSeconds},
                 {"cost_config", kStandInCash},
                 {"award_config", kHelpAwards},
                 {"friendData", Json{{"0", ""}, {"1", ""}, {"2", ""}}}};
    }
    return event.isNull() ? nullptr : &event;
}

Json* openSlotOf(Account& account) {
    Json* event = eventOf(account);
    if (!event) return nullptr;
    for (const char* slot : {"0", "1", "2"}) {
        if (Json& helper = (*event)["friendData"][slot]; !helper.isObject()) return &helper;
    }
    return nullptr;
}

void buyStandIn(Call& call) {
    Json* slot = openSlotOf(call.account);
    if (!slot) return call.refuse("no helper is missing");
    call.account.take(kCash, kStandInCash);
    *slot = {{"gameuid", kGuideGameuid}, {"name", "BUSH"}};
}

void takeHorse(Call& call) {
    Json* event = eventOf(call.account);
    if (!event || openSlotOf(call.account) || (*event)["getHorse"].toBool()) return call.refuse("no horse is due");
    Json* house = call.object("zoo");
    if (!house) return;
    (*event)["getHorse"] = 1;
    addZooAnimal(call, *house, kHorse, call.chance.between(1, kNatures));
}

// A player helps once, and only another who still needs it.
void help(Call& call) {
    Json* event = eventOf(call.account);
    Account* other = call.accounts.find(call.number("askgameuid"));
    const bool mayHelp = event && !event->has("helpData") && other && other->gameuid() != call.account.gameuid();
    Json* slot = mayHelp ? openSlotOf(*other) : nullptr;
    call.reply["code"] = slot ? kHelped : kRefused;
    if (!slot) return;
    *slot = {{"gameuid", call.account.gameuid()}, {"name", call.account.player()["displayname"]}};
    (*event)["helpData"] = other->gameuid();
    call.account.addAll(kHelpAwards);
}

void announce(Call& call, Json& login) {
    if (eventOf(call.account)) switchOn(login, "rainbowHorseAct");
}

void sendEvent(Call& call, Json& game) {
    if (const Json* event = eventOf(call.account)) game["rainbowHorseData"] = *event;
}

const Feature kFeature({
    .commands =
        {
            {"other/rainbowHorse?action=request", buyStandIn},
            {"other/rainbowHorse?action=getRainbowHorse", takeHorse},
            {"other/rainbowHorse?action=help", help},
        },
    .onLogin = announce,
    .onLoad = sendEvent,
});

}  // namespace
}  // namespace server
