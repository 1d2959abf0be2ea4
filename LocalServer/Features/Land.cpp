// Clearing the land: wild trees and rocks, locked parcels, giant mushrooms, pests and the thief monkey.

#include "Features/Land.h"

#include "Features/Fields.h"

namespace server {
namespace {

// Handles what has to be cleared from a farm or driven off it, and the help that friends or the
// guide give with it. Wild things and parcels stand at fixed places in the database, and the
// account only records which are cleared. Mushrooms are entries in "activityGarbages" that sprout
// on a visit home once "nextMushroom" is due, and carry the state of a request for help. The
// functions at the end, for paying with a tool and for asking for help, serve other features too.
constexpr int kGuideHelpSeconds = 600;
constexpr int kMushroomLevel = 16;
constexpr int kMushroomSeconds = 12 * kHour;
constexpr int kMushroomHost = 4009;  // the neighbour who needs help with one
constexpr int kNet = 350001;

// The static record of what stands under the command's "dataid" in one of the database's lists of placements.
const Json* placedKind(Call& call, std::string_view group) {
    for (const Json* placed : call.data.group(group)) {
        if ((*placed)["dataid"].toInt() == call.number("dataid")) return &call.data.record((*placed)["itemid"].toInt());
    }
    call.refuse("nothing like that stands on a farm");
    return nullptr;
}

const Json* clearGarbage(Call& call, std::string_view type) {
    const Json* kind = placedKind(call, "PlayerGarbageItem");
    // The type keeps one command from clearing the other's things, so a locked parcel cannot be
    // had for the price of a tree. The record of what is cleared keeps a place from paying twice.
    if (!kind || (*kind)["type"].toText() != type || call.account.isCleared(call.number("dataid"))) {
        call.refuse("there is nothing to clear");
        return nullptr;
    }
    call.account.clearGarbage(call.number("dataid"));
    return kind;
}

void payForClearing(Call& call, const Json& kind) {
    spendTool(call, kind["input_id"].toInt());
    call.account.addAll(kind["clean_output"].toText());
    call.report({Deed::Clear, kind["id"].toInt()});
}

void clearWild(Call& call) {
    if (const Json* kind = clearGarbage(call, "garbage")) payForClearing(call, *kind);
}

void buyParcel(Call& call) {
    constexpr int kParcelLevel = 18;  // below it the game shows the level that opens the land
    if (call.account.level() < kParcelLevel) return call.refuse("land opens at level 18");
    // Here "input_id" is a list of costs, all of which are taken, whereas payForClearing reads it
    // as the id of a single tool.
    if (const Json* kind = clearGarbage(call, "LockedSpace")) call.account.takeAll((*kind)["input_id"].toText());
}

// Mushrooms

Json* mushroomOn(Call& call, Account& owner) {
    Json* mushroom = owner["activityGarbages"].find("dataid", call.number("dataid"));
    if (!mushroom) call.refuse("there is no such mushroom");
    return mushroom;
}

void removeMushroom(Call& call) {
    call.account["activityGarbages"].removeIf(
        [&](const Json& mushroom) { return mushroom["dataid"].toInt() == call.number("dataid"); });
}

void sprout(Call& call, int helpState = kNoHelpAsked) {
    Json& standing = call.account["activityGarbages"];
    // The group must not be empty, as the pick is dereferenced at once.
    const int dataid = (*call.chance.oneOf(call.data.group("PlayerActivityGarbageItem")))["dataid"].toInt();
    // Places are unique, since every lookup goes by "dataid". If the chosen place is taken,
    // nothing sprouts.
    if (!standing.find("dataid", dataid)) standing.push({{"dataid", dataid}, {"helped_state", helpState}});
}

void askToCutMushroom(Call& call) {
    if (Json* mushroom = mushroomOn(call, call.account)) askForHelp(call, *mushroom);
}

// Owner and helper share this command, told apart by "fgameuid". Either one pays with their own
// tool and gets the full reward. The kind points into the static data, so it outlives the removal
// of the mushroom.
void cutMushroom(Call& call) {
    const bool isHelping = call.params.has("fgameuid");
    Account* owner = isHelping ? call.other("fgameuid") : &call.account;
    Json* mushroom = owner ? mushroomOn(call, *owner) : nullptr;
    const Json* kind = mushroom ? placedKind(call, "PlayerActivityGarbageItem") : nullptr;
    if (!kind) return;

    if (isHelping) {
        if ((*mushroom)["helped_state"].toInt() != kHelpAsked) return call.refuse("no help is wanted");
        // A helped mushroom stays on the owner's farm, marked with the helper, until the owner
        // clears it with removeMushroom, which pays nothing. The changed state turns a second
        // helper away.
        mushroom->merge({{"helped_state", int{kHelpAnswered}}, {"helped_gameuid", call.account.gameuid()}});
        call.report({Deed::Help, owner->gameuid()});
    } else {
        removeMushroom(call);
    }
    payForClearing(call, *kind);
    call.account.add((*kind)["output_id"].toInt(), 1);
    call.reply = {{"item_id", (*kind)["output_id"]}, {"item_count", 1}};
}

void tendMushrooms(Call& call, Json&) {
    for (Json& mushroom : call.account["activityGarbages"]) {
        if (!isGuideDueToHelp(call, mushroom)) continue;
        mushroom.merge({{"helped_state", int{kHelpAnswered}}, {"helped_gameuid", kGuideGameuid}});
    }
    Json& due = call.account["land"]["nextMushroom"];
    if (call.account.level() < kMushroomLevel || call.now < due.toInt64()) return;
    // The next date is set before sprouting and whatever comes of it, so a taken place costs a
    // wait of another 12 hours. A long absence brings one mushroom, not one for each 12 hours
    // missed.
    due = call.now + kMushroomSeconds;
    sprout(call);
}

void sowFirstMushroom(Call& call) {
    // A veteran's first mushroom is due at once, on the first visit home; others wait 12 hours and
    // must also have reached level 16.
    call.account["land"]["nextMushroom"] = call.now + (call.account.sample() == "veteran" ? 0 : kMushroomSeconds);
    // This request has no "asked_time", so isGuideDueToHelp passes it over and it stays open for a
    // player.
    if (call.account.gameuid() == kMushroomHost) sprout(call, kHelpAsked);
}

// Pests and the monkey. The game makes them up, so the server only bounds what they bring: a pest carries one of the
// harvest's lucky finds, and a monkey sits on a building.

void takePestReward(Call& call) {
    constexpr int kPestsADay = 6;  // as many as the game lets onto the farm at once
    Json& rewarded = call.account["land"]["pestRewards"];
    // The count belongs to one day, the number of whole days in the clock, and starts again at 0
    // when that number changes. Six rewards pass in a day and the seventh is refused.
    if (rewarded["day"].toInt64() != call.now / kDay) rewarded = {{"day", call.now / kDay}, {"count", 0}};
    if (!isLuckyFind(call.number("itemid")) || rewarded["count"].toInt() >= kPestsADay) {
        return call.refuse("no pest carries that");
    }
    rewarded["count"] += 1;
    call.account.add(call.number("itemid"), 1);
}

void driveMonkeyOff(Call& call) {
    constexpr int kCoinsDropped = 50;
    if (!call.object()) return;
    call.account.take(kEnergy, 2);
    call.account.add(kCoins, kCoinsDropped);
    call.reply["rewards"] = {{"type", "coin"}, {"coin", kCoinsDropped}};
}

void arrestMonkey(Call& call) {
    constexpr char kLoot[] = "100004:2";
    if (!call.object()) return;
    // The net is paid for in cash if "userCash" is set, otherwise from the player's stock.
    spendTool(call, kNet, "userCash");
    call.account.addAll(kLoot);
    call.reply["rewards"] = {{"type", "item"}, {"items", kLoot}};
}

const Feature kFeature({
    .commands =
        {
            {"building/GarbageTreeDestroy", clearWild},
            {"building/GarbageLockedSpaceDestroy", buyParcel},
            {"MushroomCmd?action=askForHelp", askToCutMushroom},
            {"MushroomCmd?action=cutTree", cutMushroom},
            {"MushroomCmd?action=clearTree", removeMushroom},
            {"reward/GetRandomReward", takePestReward},
            {"MonkeyCommand?action=driven", driveMonkeyOff},
            {"MonkeyCommand?action=arrest", arrestMonkey},
        },
    .onCreate = sowFirstMushroom,
    .onHome = tendMushrooms,
});

}  // namespace

// The parameter named by cashParam decides: if it is set, the tool's "cash_cost" is taken,
// otherwise one tool from the stock.
void spendTool(Call& call, int toolId, std::string_view cashParam) {
    if (call.params[cashParam].toBool()) return call.account.take(kCash, call.data.record(toolId)["cash_cost"].toInt());
    call.account.take(toolId, 1);
}

// Asking again changes nothing and is not refused, so it cannot put off the guide's help by
// renewing "asked_time".
void askForHelp(const Call& call, Json& thing) {
    if (thing["helped_state"].toInt() != kNoHelpAsked) return;
    thing.merge({{"helped_state", int{kHelpAsked}}, {"asked_time", call.now}});
}

// The guide steps in 600 seconds after the request: asked at 1000, it is due from 1600 on. The
// callers test this on a visit home, so the help shows then and not at the minute itself.
bool isGuideDueToHelp(const Call& call, const Json& thing) {
    return thing["helped_state"].toInt() == kHelpAsked && thing.has("asked_time") &&
           call.now >= thing["asked_time"].toInt64() + kGuideHelpSeconds;
}

}  // namespace server
