// Treasure chests: one on the player's own farm, and one that waits for them on their friends'.

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

// Loading a game renews both chests when they are due and copies them into the reply. Opening one
// then reads its stored string, takes the price unless it is free, pays the prize the string names
// and clears it. The two chests share a single due time in the account's "land" section, so they
// are renewed together, opened or not.
constexpr int kPrice = 3;
constexpr std::size_t kCandidates = 3;
constexpr int kRenewalSeconds = 12 * kHour;

struct Keys {
    const char* item;
    const char* free;
};
constexpr Keys kOwn{"item", "free"};
constexpr Keys kAtFriends{"fitem", "ffree"};

// "item:count,item:count,item:count,k", of which number k is won.
std::string drawContents(Call& call) {
    std::vector<std::string> prizes;
    for (const Json& prize : call.data.table("land")["chestPrizes"]) prizes.push_back(prize.toText());
    std::vector<std::string> drawn;
    while (drawn.size() < kCandidates) {
        drawn.push_back(call.chance.oneOf(prizes));
        // Erasing every entry equal to the one drawn keeps the three candidates different, which
        // takes at least three different entries in the table.
        std::erase(prizes, drawn.back());
    }
    // The index counts from zero: "a:1,b:2,c:3,1" wins "b:2".
    drawn.push_back(std::to_string(call.chance.between(0, kCandidates - 1)));
    return join(drawn, ',');
}

void addChests(Call& call, Json& game) {
    Json& chests = call.account["boxData"];
    if (Json& due = call.account["land"]["nextChest"]; call.now >= due.toInt64()) {
        // Counted from this load, not from the missed due time, so a long absence brings one
        // renewal.
        due = call.now + kRenewalSeconds;
        for (const Keys& keys : {kOwn, kAtFriends}) {
            chests[keys.item] = drawContents(call);
            chests[keys.free] = call.chance.percent(50) ? 1 : 0;
        }
    }
    game["boxData"] = chests;
}

const Keys& keysOf(const Call& call) {
    return call.params.has("fgameuid") ? kAtFriends : kOwn;
}

void clear(Call& call) {
    call.account["boxData"][keysOf(call).item] = "0";
}

void open(Call& call) {
    const Json& chests = call.account["boxData"];
    const std::vector<std::string> contents = split(chests[keysOf(call).item].toText(), ',');
    // A cleared chest holds "0", which splits into one part instead of four, so a second opening
    // ends here.
    if (contents.size() != kCandidates + 1) return call.refuse("there is no chest");

    if (chests[keysOf(call).free].toText() == "0") call.account.take(kCash, kPrice);
    // The index comes from stored text, so it is capped at the last candidate.
    call.account.addAll(contents[std::min<std::size_t>(toNumber(contents.back()), kCandidates - 1)]);
    clear(call);
    call.report({Deed::OpenChest});
}

void scheduleFirstChest(Call& call) {
    // A veteran's chests are due at the first load, anyone else's after twelve hours.
    call.account["land"]["nextChest"] = call.now + (call.account.sample() == "veteran" ? 0 : kRenewalSeconds);
}

const Feature kFeature({
    .commands = {{"reward/RewardBoxCmd?action=open", open}, {"reward/RewardBoxCmd?action=clear", clear}},
    .onCreate = scheduleFirstChest,
    .onLoad = addChests,
});

}  // namespace
}  // namespace server
