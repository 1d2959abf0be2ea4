// The energy that a player spends on friends' farms.

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

constexpr std::int64_t kRefillSeconds = 1800;
constexpr std::int64_t kClockSlack = 5;  // the game's clock may run a little ahead

struct Pack {
    int energy;
    int cash;
};
constexpr Pack kPacks[] = {{8, 12}, {12, 16}, {24, 24}};

// As in the game, the rest of a period is dropped, and energy comes back up to the level's most and no further; what
// was bought above it stays.
void refill(Call& call) {
    Json& since = call.account.player()["energyTime"];
    const std::int64_t periods = (call.now + kClockSlack - since.toInt64()) / kRefillSeconds;
    if (periods < 1) return;
    const Json& level = call.account.data().record(call.account.level());
    const std::int64_t room = level.has("maxVisitEnergy")
                                  ? std::max(0, level["maxVisitEnergy"].toInt() - call.account.count(kEnergy))
                                  : periods;
    call.account.add(kEnergy, std::min(periods, room));
    since = call.now;
}

void buy(Call& call) {
    const int number = call.number("energyId");
    if (number < 1 || number > std::ssize(kPacks)) return call.refuse("there is no such pack");
    call.account.take(kCash, kPacks[number - 1].cash);
    call.account.add(kEnergy, kPacks[number - 1].energy);
}

const Feature kFeature({
    .commands = {{"EnergyCmd?action=refresh", refill}, {"EnergyCmd?action=buy", buy}},
});

}  // namespace
}  // namespace server
