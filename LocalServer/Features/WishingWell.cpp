// The wishing well. Its "work_info" lists "item:count:finish": first the four slots, a free one as zeros, then the
// shelf.

#include <algorithm>
#include <cmath>
#include <utility>

#include "Feature.h"

namespace server {
namespace {

// Carries out the commands of the wishing well on the account's well object. The handlers for
// wishes turn "work_info" into rows, change them and write them back as text. A wish is paid for
// in a slot, moves to the shelf when its time is over or has been bought off, and leaves the shelf
// when it is harvested. The coins spent on wishes add up in "cost_coin", and that total raises the
// level.
constexpr int kWell = 240004;
constexpr std::size_t kSlots = 4;
constexpr int kMostStars = 5;
constexpr std::int64_t kClockSlack = 30;  // the game starts a wish's clock without waiting for the reply

enum Field { kItem, kCount, kFinish, kFields };
constexpr std::size_t kCoinsField = 2;  // of a wishable item

const Json& config(const Call& call) {
    return call.data.table("wishing_well");
}

// An index past the end reads the last entry: of "10,20,30", index 5 gives 30. An empty list makes
// at() throw.
int entryOf(const Call& call, std::string_view list, int index) {
    const std::vector<int> entries = numbers(config(call)[list].toText());
    return entries.at(std::min<std::size_t>(index, entries.size() - 1));
}

// What must have been spent on wishes for the star after `level`.
int coinsForNextStar(const Call& call, int level) {
    int coins = 0;
    // Adds up the steps, since "cost_coin" is a running total: with steps 100 and 200, level 2
    // needs 300 in all.
    for (int star = 0; star < level; ++star) coins += entryOf(call, "upgradeCoin", star);
    return coins;
}

Rows wishesOf(const Json& well) {
    Rows wishes = toRows(well["work_info"].toText(), kFields);
    // Pads to the four slots, so that callers can index a slot without a check even when few rows
    // are stored.
    if (wishes.size() < kSlots) wishes.resize(kSlots, {0, 0, 0});
    return wishes;
}

void shelve(Rows& wishes, std::size_t slot) {
    // A free slot is skipped, so the shelf gets no row of zeros. std::exchange gives the wish as a
    // value of its own before push_back can move the rows in memory.
    if (wishes[slot][kItem] != 0) wishes.push_back(std::exchange(wishes[slot], {0, 0, 0}));
}

Rows shelveDue(const Call& call, const Json& well, std::int64_t slack) {
    Rows wishes = wishesOf(well);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // With now at 1000 and a slack of 30, a wish that finishes at 1030 is shelved and one at
        // 1031 stays. A free slot passes this test with its finish of 0, and shelve then ignores
        // it.
        if (wishes[slot][kFinish] <= call.now + slack) shelve(wishes, slot);
    }
    return wishes;
}

Json* openWell(Call& call) {
    Json* well = call.account.objectOf(kWell);
    if (well && (*well)["level"].toInt() > 0) return well;
    call.refuse("the well is not open");
    return nullptr;
}

void mend(Call& call) {
    Json* well = call.account.objectOf(kWell);
    if (!well || (*well)["level"].toInt() > 0) return call.refuse("there is no well to open");
    if (!call.isOpen(kWell)) return;  // the game offers to open it from the level that its record names
    for (const auto& material : toRows(config(call)["openItems"].toText(), 2)) {
        const int itemId = static_cast<int>(material[kItem]);
        // What the player holds goes first and cash pays for the rest: of 10 needed with 7 held, 7
        // are taken and 3 are paid for.
        const int held = std::min(call.account.count(itemId), static_cast<int>(material[kCount]));
        call.account.take(itemId, held);
        call.account.take(kCash,
                          call.data.record(itemId)["cash_cost"].toInt() * (static_cast<int>(material[kCount]) - held));
    }
    well->merge({{"level", 1}, {"grids", 1}, {"place_time", call.now}});
    call.reply["ret"] = *well;
}

void start(Call& call) {
    Json* well = openWell(call);
    if (!well) return;
    Json& level = (*well)["level"];
    // Finished wishes go to the shelf first, which frees their slots for the new ones.
    Rows wishes = shelveDue(call, *well, kClockSlack);
    const Rows wishable = toRows(config(call)["wishingItems"].toText(), kFields);
    const std::vector<std::string> items = split(call.text("items"), ',');
    for (std::size_t slot = 0; slot < std::min(items.size(), kSlots); ++slot) {
        if (items[slot].empty()) continue;
        const auto wish =
            std::ranges::find(wishable, toNumber(items[slot]), [](const auto& row) { return row[kItem]; });
        // Refused are an item that is not on the list, a slot still in use and a slot not yet
        // bought: with "grids" at 2, only slots 0 and 1 are open.
        if (wish == wishable.end() || wishes[slot][kItem] != 0 ||
            std::cmp_greater_equal(slot, (*well)["grids"].toInt())) {
            return call.refuse("that wish cannot be made");
        }
        // Level 1 reads the first entry. The level rises only after the loop, so every wish of one
        // command takes the time of the level it began with.
        wishes[slot] = {(*wish)[kItem], (*wish)[kCount], call.now + entryOf(call, "wishingTimes", level.toInt() - 1)};
        call.account.take(kCoins, static_cast<int>((*wish)[kCoinsField]));
        (*well)["cost_coin"] += (*wish)[kCoinsField];
    }
    (*well)["work_info"] = toText(wishes);
    // One command can earn more than one star: with steps 100 and 200, a total of 300 lifts level
    // 1 to 2 and on to 3.
    while (level.toInt() < kMostStars && (*well)["cost_coin"].toInt() >= coinsForNextStar(call, level.toInt()))
        level += 1;
    call.reply["ret"]["level"] = level;
}

void buySlot(Call& call) {
    Json* well = openWell(call);
    if (!well) return;
    if (std::cmp_greater_equal((*well)["grids"].toInt(), kSlots)) return call.refuse("all slots are open");
    call.account.take(kCash, entryOf(call, "gridPoints", (*well)["grids"].toInt()));
    (*well)["grids"] += 1;
}

void speedUp(Call& call) {
    Json* well = openWell(call);
    // A negative index becomes a huge one here, so the single comparison below refuses it too.
    const auto slot = static_cast<std::size_t>(call.number("itemindex"));
    if (!well) return;
    if (slot >= kSlots) return call.refuse("there is no such slot");
    Rows wishes = wishesOf(*well);
    // The game asks a cash point for every "cdTime" left, or a part of one, by its own clock.
    constexpr std::int64_t kPriceSlack = 60;
    const std::int64_t period = std::max<std::int64_t>(1, config(call)["cdTime"].toInt());
    const std::int64_t left = wishes[slot][kItem] != 0 ? wishes[slot][kFinish] - call.now : 0;
    // Rounds up to whole periods: with a period of 300, 301 seconds cost 2 and 0 cost 0. Time that
    // is already over counts as 0.
    const auto priceOf = [period](std::int64_t seconds) {
        return (std::clamp<std::int64_t>(seconds, 0, kDay * 365) + period - 1) / period;
    };
    // The bounds are the prices for a minute less and a minute more: with 300 seconds left and a
    // period of 300, they are 1 and 2.
    call.account.take(kCash, call.amount("s_points", priceOf(left - kPriceSlack), priceOf(left + kPriceSlack)));
    shelve(wishes, slot);
    (*well)["work_info"] = toText(wishes);
}

void harvest(Call& call) {
    Json* well = openWell(call);
    if (!well) return;
    const int itemId = call.number("itemId");
    Rows wishes = shelveDue(call, *well, kClockSlack);
    // The search begins after the slots, so a wish that is still running is not found.
    const auto wish =
        std::find_if(wishes.begin() + kSlots, wishes.end(), [itemId](const auto& row) { return row[kItem] == itemId; });
    if (wish == wishes.end()) return call.refuse("that wish has not come true");
    // Read before the erase, which makes the iterator invalid.
    const int count = static_cast<int>((*wish)[kCount]);
    wishes.erase(wish);
    (*well)["work_info"] = toText(wishes);
    call.account.add(itemId, count);
    call.report({Deed::Collect, itemId, count});
}

void buyStar(Call& call) {
    Json* well = openWell(call);
    if (!well) return;
    if ((*well)["level"].toInt() >= kMostStars) return call.refuse("the well has all its stars");
    // The game's price of the coins that are missing, in its own arithmetic; 0 or less when none are, which it sends.
    const std::int64_t missing = coinsForNextStar(call, (*well)["level"].toInt()) - (*well)["cost_coin"].toInt64();
    // 10000 missing coins cost 30, and 100 cost 1, as 0.3 is rounded up. With double in place of
    // float, a result close to a whole number could round to another price.
    const auto price = static_cast<std::int64_t>(std::ceil(static_cast<float>(missing) / 10000.0f * 5.0f * 6.0f));
    const int offered = call.amount("s_points", price, std::max<std::int64_t>(price, 0));
    // The bounds above let a price below 0 through, and it must not reach take as a negative
    // amount.
    call.account.take(kCash, std::max(offered, 0));
    (*well)["cost_coin"] = coinsForNextStar(call, (*well)["level"].toInt());
    (*well)["level"] += 1;
}

// Every farm has the well from the start; only the veteran's is open.
void create(Call& call) {
    if (call.account.isNeighbour() || call.account.objectOf(kWell)) return;
    const bool isOpen = call.account.sample() == "veteran";
    call.account.place(kWell, -20, 15)
        .merge({{"level", isOpen ? 2 : 0},
                {"grids", isOpen ? 2 : 0},
                {"cost_coin", isOpen ? coinsForNextStar(call, 1) : 0}});
}

void load(Call& call, Json& game) {
    game["wishingWellCfg"] = config(call);
}

void shelveBeforeListing(Call& call, Json&) {
    Json* well = call.account.objectOf(kWell);
    // No slack here: this moves only wishes that are over by the server's clock.
    if (well && !(*well)["work_info"].toText().empty()) (*well)["work_info"] = toText(shelveDue(call, *well, 0));
}

const Feature kFeature({
    .commands = {{"WishingWellCmd?action=open", mend},
                 {"WishingWellCmd?action=start", start},
                 {"WishingWellCmd?action=buyGrids", buySlot},
                 {"WishingWellCmd?action=speedUp", speedUp},
                 {"WishingWellCmd?action=harvest", harvest},
                 {"WishingWellCmd?action=levelUp", buyStar}},
    .onCreate = create,
    .onLoad = load,
    .onHome = shelveBeforeListing,
});

}  // namespace
}  // namespace server
