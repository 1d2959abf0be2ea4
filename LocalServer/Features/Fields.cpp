// Sowing, hurrying and harvesting fields. A field's "state" counts the crops that visitors have taken from it.

#include "Features/Fields.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

constexpr int kFullYield = 2;
// The last minute can be skipped for nothing, so it also covers the time that a command takes to arrive.
constexpr int kGraceSeconds = 60;
constexpr int kLuckyFindPercent = 4;
constexpr int kFirstLuckyLevel = 5;
const std::vector<int> kLuckyFinds = {100004, 100005, 100006, 100007, 100008, 100009, 100031, 100032, 100033};

const Json& cropOn(const Call& call, const Json& field) {
    return call.data.record(field["plant_id"].toInt());
}

bool isRipe(const Call& call, const Json& field) {
    return field["plant_id"].toBool() &&
           field["plant_time"].toInt64() + cropOn(call, field)["grow_second"].toInt() <= call.now + kGraceSeconds;
}

void plant(Call& call) {
    Json* field = call.object("farmland");
    if (!field) return;
    const int seedId = call.number("itemid");
    const Json& seed = call.data.record(seedId);
    if (seed["data_type"].toText() != "seed") return call.refuse("that cannot be sown");
    if (!call.isOpen(seedId)) return;
    if ((*field)["plant_id"].toBool()) return call.refuse("something grows there");

    call.number("userCash") ? call.account.take(kCash, seed["cash_cost"].toInt()) : call.account.take(seedId, 1);
    field->merge({{"plant_id", seedId}, {"plant_time", call.now}, {"state", 0}});
    call.report({Deed::Plant, seedId});
}

// The game sends this for a field that is ripe already too, for nothing.
void speedUp(Call& call) {
    Json* field = call.object("farmland");
    if (!field) return;
    const Json& crop = cropOn(call, *field);
    const std::int64_t growth = crop["grow_second"].toInt();
    const bool grows = (*field)["plant_id"].toBool();
    call.payToHurry(grows ? (*field)["plant_time"].toInt64() + growth - call.now : 0, growth,
                    crop["speed_cash"].toInt());
    (*field)["plant_time"] = call.now - growth;
}

void harvest(Call& call) {
    Json* field = call.object("farmland");
    if (!field) return;
    if (!isRipe(call, *field)) return call.refuse("nothing is ripe there");
    const int cropId = (*field)["plant_id"].toInt();
    const int stolen = (*field)["state"].toInt();
    // The game makes up with experience for a theft that it has not shown yet; "state" is the thefts that it has.
    const int isNews = stolen > std::max(0, call.number("state")) ? 1 : 0;

    call.account.add(cropId, kFullYield - stolen);
    call.account.add(kExperience, cropOn(call, *field)["output_exp"].toInt() * (1 + isNews));
    field->merge({{"plant_id", 0}, {"plant_time", 0}, {"state", 0}});
    call.reply["beTheif"] = isNews;
    addLuckyFind(call);
    call.report({Deed::Harvest, cropId, kFullYield - stolen});
}

// One crop of a ripe field that no visitor has stolen from yet, of a crop open at the visitor's level, as the game
// allows.
void steal(Call& call) {
    Account* owner = call.victim("friendGameUid");
    Json* field = owner ? call.objectOn(*owner, "farmland") : nullptr;
    if (!field || !call.isOpen((*field)["itemid"].toInt())) return;
    const int cropId = call.number("itemid");
    if ((*field)["plant_id"].toInt() != cropId || !isRipe(call, *field) || (*field)["state"].toInt() > 0) {
        return call.refuse("there is no such crop to steal");
    }
    if (!call.isOpen(cropId)) return;

    (*field)["state"] = 1;
    call.account.add(cropId, 1);
    call.account.take(kEnergy, 1);
    call.report({Deed::Steal, cropId});
}

const Feature kFeature({
    .commands = {{"building/FarmlandPlant", plant},
                 {"building/FarmlandSpeedUp", speedUp},
                 {"building/FarmlandHarvest", harvest},
                 {"building/FarmlandFriendHarvest", steal}},
});

}  // namespace

void addLuckyFind(Call& call) {
    if (call.account.level() < kFirstLuckyLevel || !call.chance.percent(kLuckyFindPercent)) return;
    const int itemId = call.chance.oneOf<int>(kLuckyFinds);
    call.account.add(itemId, 1);
    call.reply["randReward"] = {{"item_id", itemId}, {"num", 1}};
}

bool isLuckyFind(int itemId) {
    return std::ranges::count(kLuckyFinds, itemId) > 0;
}

}  // namespace server
