// Digging in the mine. It is bought and repaired like any workshop, and its ore lies in "work_info" as finished goods.

#include "Features/Mine.h"

#include <algorithm>

#include "Features/Land.h"

namespace server {
namespace {

// A workshop starts at level 0 when it is bought, so a mine still under construction is refused
// along with other workshops.
Json* workingMine(Call& call) {
    Json* mine = call.object("workshop");
    if (mine && (*mine)["itemid"].toInt() == kMine && (*mine)["level"].toInt() > 0) return mine;
    call.refuse("that is no working mine");
    return nullptr;
}

std::int64_t drawOre(Call& call) {
    std::vector<std::int64_t> lots;
    for (const auto& [ore, weight] : call.data.table("land")["mine"]["oreWeights"].members()) {
        // Each ore is put in as often as its weight says, so an even draw follows the weights:
        // with weights of 3 and 1 the first ore comes up three times in four.
        lots.insert(lots.end(), weight.toInt(), toNumber(ore));
    }
    return call.chance.oneOf(lots);
}

void excavate(Call& call) {
    Json* mine = workingMine(call);
    if (!mine) return;
    const int ores = call.data.table("land")["mine"]["oresPerTool"][call.text("mode")].toInt();
    // This check has to precede spendTool, so that a tool that yields no ore is not used up.
    if (ores == 0) return call.refuse("that tool does not dig");
    spendTool(call, call.number("mode"));

    Rows shelf = toRows((*mine)["work_info"].toText(), 2);
    for (int i = 0; i < ores; ++i) {
        // An entry is the ore and the time at which it is finished; with the current time it can
        // be collected at once.
        shelf.push_back({drawOre(call), call.now});
        call.reply["itemids"].push(shelf.back()[0]);
    }
    (*mine)["work_info"] = toText(shelf);
}

void collect(Call& call) {
    Json* mine = workingMine(call);
    if (!mine) return;
    const int oreId = call.number("itemid");
    Rows shelf = toRows((*mine)["work_info"].toText(), 2);
    // Only the first matching entry is removed, so several pieces of the same ore are collected
    // one command at a time.
    const auto found = std::ranges::find(shelf, oreId, [](const auto& entry) { return entry[0]; });
    if (found == shelf.end()) return call.refuse("that is not on the shelf");
    shelf.erase(found);
    (*mine)["work_info"] = toText(shelf);

    const Json& ore = call.data.record(oreId);
    // An ore without "make_num_onetime" pays cash instead of goods, and then no Collect deed is
    // reported.
    if (const int count = ore["make_num_onetime"].toInt(); count != 0) {
        call.account.add(oreId, count);
        call.report({Deed::Collect, oreId, count});
    } else {
        call.account.add(kCash, ore["number"].toInt());
    }
    call.account.add(kExperience, ore["output_exp"].toInt());
    call.reply["lv"] = (*mine)["lv"].toInt();
}

void giveVeteranAMine(Call& call) {
    // The check for an existing mine keeps a second one from being placed.
    if (call.account.sample() == "veteran" && !call.account.objectOf(kMine)) call.account.place(kMine, -3, -10);
}

const Feature kFeature({
    .commands = {{"building/MineExcavation", excavate}, {"building/MineHarvest", collect}},
    .onCreate = giveVeteranAMine,
});

}  // namespace
}  // namespace server
