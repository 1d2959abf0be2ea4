// Fruit trees: picking, stealing, reviving and felling.

#include <algorithm>
#include <iterator>

#include "Features/Land.h"

namespace server {
namespace {

// The numbers of fruits picked at which a crop ends. The last crop takes a revival.
constexpr int kCropEnds[] = {2, 5, 9, 13};
constexpr int kWithersAt = 9;
constexpr int kSpentAt = 13;
constexpr int kSpeedUpMargin = 120;

bool isWithered(const Json& tree) {
    const int picked = tree["harvest_cnt"].toInt();
    return picked >= kSpentAt || (picked >= kWithersAt && tree["helped_state"].toInt() != kHelpAccepted);
}

int fruitOf(const Call& call, const Json& tree) {
    return call.account.recordOf(tree)["output_id"].toInt();
}

void startCrop(const Call& call, Json& tree) {
    tree.merge({{"plant_time", call.now}, {"harvest_state", ""}, {"state", 0}});
}

// Whether the crop that hangs on the tree is ripe, by a clock within a minute of ours.
bool isRipe(const Call& call, const Json& tree) {
    constexpr std::int64_t kClockSlack = 60;
    return tree["plant_time"].toInt64() + call.account.recordOf(tree)["second_to_output"].toInt() <=
           call.now + kClockSlack;
}

// Marks the command's slot as picked; false when no ripe fruit hangs there.
bool pickSlot(const Call& call, Json& tree) {
    const int* cropEnd = std::ranges::upper_bound(kCropEnds, tree["harvest_cnt"].toInt());
    if (isWithered(tree) || cropEnd == std::end(kCropEnds) || !isRipe(call, tree)) return false;
    const int fruits = *cropEnd - (cropEnd == kCropEnds ? 0 : cropEnd[-1]);
    const int slot = call.number("itemindex");
    std::vector<std::string> marks = split(tree["harvest_state"].toText(), ',');
    marks.resize(fruits, "0");
    if (slot < 0 || slot >= fruits || marks[slot] == "1") return false;

    marks[slot] = "1";
    tree["harvest_state"] = join(marks, ',');
    tree["harvest_cnt"] += 1;
    if (tree["harvest_cnt"].toInt() == *cropEnd) startCrop(call, tree);
    return true;
}

void harvest(Call& call) {
    Json* tree = call.object("fruit");
    if (!tree) return;
    const bool wasRobbed = (*tree)["state"].toInt() > 0;
    if (!pickSlot(call, *tree)) return call.refuse("no fruit hangs there");

    const int fruit = fruitOf(call, *tree);
    (*tree)["state"] = 0;
    call.account.add(kExperience, call.account.recordOf(*tree)["output_exp"].toInt());
    if (wasRobbed) {
        call.reply = {{"beThief", 1}, {"itemid", fruit}};
    } else {
        call.account.add(fruit, 1);
        call.report({Deed::Harvest, fruit});
    }
}

// One fruit of a ripe tree that no visitor has stolen from since the owner's last harvest, of a kind open at the
// visitor's level. The owner finds out at their next harvest.
void steal(Call& call) {
    Account* owner = call.victim("friendGameUid");
    Json* tree = owner ? call.objectOn(*owner, "fruit") : nullptr;
    if (!tree || !call.isOpen((*tree)["itemid"].toInt())) return;
    if (isWithered(*tree) || (*tree)["state"].toInt() > 0 || !isRipe(call, *tree))
        return call.refuse("there is nothing to steal");

    (*tree)["state"] += 1;
    call.account.take(kEnergy, 1);
    call.account.add(fruitOf(call, *tree), 1);
    call.account.add(kExperience, call.account.recordOf(*tree)["output_exp"].toInt());
    call.report({Deed::Steal, fruitOf(call, *tree)});
}

void speedUp(Call& call) {
    Json* tree = call.object("fruit");
    if (!tree) return;
    const Json& kind = call.account.recordOf(*tree);
    const std::int64_t growth = kind["second_to_output"].toInt();
    call.payToHurry((*tree)["plant_time"].toInt64() + growth - call.now, growth, kind["speed_cash"].toInt());
    (*tree)["plant_time"] = call.now - growth - kSpeedUpMargin;
}

// Only a withered tree asks for help, as the game offers it: a revival pays the helper.
void askToRevive(Call& call) {
    Json* tree = call.object("fruit");
    if (!tree) return;
    if (!isWithered(*tree)) return call.refuse("the tree is not withered");
    askForHelp(call, *tree);
}

void markRevived(Json& tree, int helper) {
    tree.merge({{"helped_state", int{kHelpAnswered}}, {"helped_uid", helper}});
}

void revive(Call& call) {
    Account* owner = call.other("frienduid");
    Json* tree = owner ? call.objectOn(*owner, "fruit") : nullptr;
    if (!tree) return;
    if ((*tree)["helped_state"].toInt() != kHelpAsked) return call.refuse("no help is wanted");

    markRevived(*tree, call.account.gameuid());
    call.account.add(kCharm, 1);
    if (call.account.recordOf(*tree).has("specialuid")) call.account.add(fruitOf(call, *tree), 1);
    call.report({Deed::Help, owner->gameuid()});
    call.report({Deed::Revive});
}

void acceptRevival(Call& call) {
    Json* tree = call.object("fruit");
    if (!tree) return;
    if ((*tree)["helped_state"].toInt() != kHelpAnswered) return call.refuse("nobody has revived it");
    tree->merge({{"helped_state", int{kHelpAccepted}}, {"helped_uid", 0}});
    startCrop(call, *tree);
}

void fell(Call& call) {
    const Json* tree = call.object("fruit");
    if (!tree) return;
    const Json& kind = call.account.recordOf(*tree);
    const int tool = kind["input_id"].toInt();
    spendTool(call, tool);
    call.account.add(kExperience, call.data.record(tool)["cash_cost"].toInt());
    call.account.remove(call.number("dataid"));
    call.report({Deed::Clear, kind["id"].toInt()});
}

void answerRequests(Call& call, Json&) {
    for (Json& object : call.account.objects()) {
        if (isGuideDueToHelp(call, object)) markRevived(object, kGuideGameuid);
    }
}

// Every third neighbour has a tree for visitors to revive.
void witherNeighboursTree(Call& call) {
    if (!call.account.isNeighbour() || call.account.gameuid() % 3 != 1) return;
    for (Json& object : call.account.objects()) {
        if (call.account.recordOf(object)["type"].toText() != "fruit") continue;
        return object.merge({{"harvest_cnt", kWithersAt}, {"helped_state", int{kHelpAsked}}});
    }
}

const Feature kFeature({
    .commands =
        {
            {"building/FruitHarvest", harvest},
            {"building/FruitFriendHarvest", steal},
            {"building/FruitSpeedUp", speedUp},
            {"building/FruitReqRevive", askToRevive},
            {"building/FruitRevive", revive},
            {"building/FruitAcceptRevive", acceptRevival},
            {"building/FruitDestroy", fell},
        },
    .onCreate = witherNeighboursTree,
    .onHome = answerRequests,
});

}  // namespace
}  // namespace server
