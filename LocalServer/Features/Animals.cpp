// The animals of pens, pet houses and the zoo: buying, feeding, speeding up, harvesting and mating them.

#include "Features/Animals.h"

#include <algorithm>
#include <utility>

#include "Features/Fields.h"
#include "Features/MapObjects.h"

namespace server {
namespace {

using Fields = Rows::value_type;

// An animal's text. In a pen it has only the first two fields, and a pet the first three.
enum Field { kItem, kFed, kHarvested, kCaress, kUnused, kNature };
constexpr std::size_t kPenFields = 2;
constexpr std::size_t kPetFields = 3;
constexpr std::size_t kZooFields = 6;

constexpr std::int64_t kClockSlack = 30;  // the game does not wait for a reply before it starts an animal's clock
constexpr std::int64_t kSpeedUpMargin = 20;
constexpr int kCaressEnergy = 2;
constexpr int kPetSlots = 3;

// Pets dig up a material for the storages now and then.
constexpr int kPetFindPercent = 20;
const std::vector<int> kPetFinds = {100004, 100005, 100006, 100007, 100008, 100009};

// One animal of a pen or of the zoo house, which keep theirs as a list in "feed_info".
struct Animal {
    Json& home;
    Fields& fields;
    const Json& record;

    int number(std::string_view attribute) const { return record[attribute].toInt(); }
    std::int64_t period() const { return number("grow_second"); }
};
using Care = void (*)(Call&, Animal&);

// Applies the care to the animal that "itemindex" names. One whose fields it empties is gone.
void careFor(Call& call, Json* home, std::size_t fieldCount, Care care) {
    if (!home) return;
    Rows animals = toRows((*home)["feed_info"].toText(), fieldCount);
    const auto index = static_cast<std::size_t>(call.number("itemindex"));
    if (index >= animals.size()) return call.refuse("there is no such animal");
    Animal animal{*home, animals[index], call.data.record(static_cast<int>(animals[index][kItem]))};
    care(call, animal);
    std::erase(animals, Fields{});
    (*home)["feed_info"] = toText(animals);
}

template <Care care>
void inPen(Call& call) {
    careFor(call, call.object("pasture"), kPenFields, care);
}

// A pen on the farm of a friend whom the player may steal from, of a kind open at the player's level.
template <Care care>
void inFriendsPen(Call& call) {
    Account* owner = call.victim("friendGameUid");
    Json* pen = owner ? call.objectOn(*owner, "pasture") : nullptr;
    if (pen && call.isOpen((*pen)["itemid"].toInt())) careFor(call, pen, kPenFields, care);
}

template <Care care>
void inZoo(Call& call) {
    careFor(call, call.object("zoo"), kZooFields, care);
}

// Takes the price of the animal "itemid", unless the home does not take its kind.
bool payForAnimal(Call& call, const Json& home) {
    const int itemId = call.number("itemid");
    for (const int kind : numbers(call.account.recordOf(home)["input_id"].toText())) {
        if (kind != itemId) continue;
        payShopPrice(call, itemId);
        call.report({Deed::Buy, itemId});
        return true;
    }
    call.refuse("that animal does not live there");
    return false;
}

void buyInto(Call& call, Json& home, int capacity, const Fields& newcomer) {
    Rows animals = toRows(home["feed_info"].toText(), newcomer.size());
    if (std::ssize(animals) >= capacity) return call.refuse("there is no room");
    if (!payForAnimal(call, home)) return;
    animals.push_back(newcomer);
    home["feed_info"] = toText(animals);
}

void payForFood(Call& call, int food, bool withCash) {
    withCash ? call.account.take(kCash, call.data.record(food)["cash_cost"].toInt()) : call.account.take(food, 1);
}

// Takes the price of ending the period that began at `start`, and gives the time at which it must have begun to be
// over now.
std::int64_t payForSpeedUp(Call& call, const Animal& animal, std::int64_t start) {
    call.payToHurry(start + animal.period() - call.now, animal.period(), animal.number("speed_cash"));
    return call.now - animal.period() - kSpeedUpMargin;
}

void collectProduct(Call& call, const Animal& animal, Deed::Kind deed) {
    const int product = animal.number("output");
    if (product == 0) return;
    call.account.add(product, 1);
    call.report({deed, product});
}

// Pens

bool isReadyInPen(const Call& call, const Animal& animal) {
    return animal.fields[kFed] > 0 && animal.fields[kFed] + animal.period() <= call.now + kClockSlack;
}

void buyForPen(Call& call) {
    if (Json* pen = call.object("pasture"))
        buyInto(call, *pen, call.account.recordOf(*pen)["input_max"].toInt(), {call.number("itemid"), 0});
}

void feedInPen(Call& call, Animal& animal) {
    if (animal.fields[kFed] > 0) return call.refuse("it is not hungry");
    payForFood(call, animal.number("input_id"), call.params["userCash"].toBool());
    animal.fields[kFed] = call.now;
    call.report({Deed::Feed, animal.number("id")});
}

void speedUpInPen(Call& call, Animal& animal) {
    if (animal.fields[kFed] == 0) return call.refuse("it has not been fed");
    animal.fields[kFed] = payForSpeedUp(call, animal, animal.fields[kFed]);
}

// A pen's "state" counts the thefts that its owner has not felt yet.
void harvestInPen(Call& call, Animal& animal) {
    if (!isReadyInPen(call, animal)) return call.refuse("it is not ready");
    animal.fields[kFed] = 0;
    call.account.add(kExperience, animal.number("output_exp"));
    // The game takes the loss from the package before this product has arrived there, so it needs another.
    const bool feelsTheft = animal.home["state"].toInt() > 0 && call.account.count(animal.number("output")) > 0;
    call.reply = {{"beTheif", feelsTheft ? 1 : 0}, {"itemid", animal.number("id")}};
    addLuckyFind(call);
    if (!feelsTheft) return collectProduct(call, animal, Deed::Harvest);
    animal.home["state"] += -1;
}

// Visitors take from a pen while three of its animals are ready, and three times at most until the owner has felt
// those thefts.
void steal(Call& call, Animal& animal) {
    constexpr int kLeastReady = 3;
    constexpr int kMostThefts = 3;
    if (!isReadyInPen(call, animal)) return call.refuse("it is not ready");
    Rows animals = toRows(animal.home["feed_info"].toText(), kPenFields);
    const auto isReady = [&](Fields& fields) {
        return isReadyInPen(call, {animal.home, fields, call.data.record(static_cast<int>(fields[kItem]))});
    };
    if (std::ranges::count_if(animals, isReady) < kLeastReady)
        return call.refuse("fewer than three of its animals are ready");
    if (animal.home["state"].toInt() >= kMostThefts) return call.refuse("the pen has been stolen from enough");
    animal.home["state"] += 1;
    call.account.take(kEnergy, 1);
    collectProduct(call, animal, Deed::Steal);
}

// The zoo. An animal is young until it has a harvest time, and holds a product while it was fed after that.

bool holdsProduct(const Fields& fields) {
    return fields[kHarvested] > 0 && fields[kHarvested] < fields[kFed];
}

// An adult has been fed once it had grown up, and so has a harvest time.
bool isAdult(const Fields& fields) {
    return fields[kHarvested] > 0;
}

// A young is hungry once it has grown up, a period after its birth, and an adult a period after its last harvest;
// the game feeds neither sooner, and a meal makes the product due at once.
bool isHungry(const Call& call, const Fields& fields, std::int64_t period) {
    const std::int64_t since = isAdult(fields) ? fields[kHarvested] : fields[kFed];
    return !holdsProduct(fields) && since + period <= call.now + kClockSlack;
}

void buyForZoo(Call& call) {
    if (Json* house = call.object("zoo")) {
        buyInto(call, *house, capacityOf(*house), {call.number("itemid"), call.now, 0, 0, 0, call.number("character")});
    }
}

void caress(Call& call, Animal& animal) {
    call.account.take(kEnergy, kCaressEnergy);
    if (animal.fields[kCaress] < animal.number("care_value")) ++animal.fields[kCaress];
}

void feedInZoo(Call& call, Animal& animal) {
    if (!isHungry(call, animal.fields, animal.period())) return call.refuse("it is not hungry");
    payForFood(call, animal.number("input_id"), call.params["use_cash"].toBool());
    animal.fields[kFed] = call.now;
    if (animal.fields[kHarvested] == 0) animal.fields[kHarvested] = call.now - animal.period();
    call.report({Deed::Feed, animal.number("id")});
}

void speedUpInZoo(Call& call, Animal& animal) {
    Fields& fields = animal.fields;
    const std::int64_t start = payForSpeedUp(call, animal, fields[kHarvested] > 0 ? fields[kHarvested] : fields[kFed]);
    if (fields[kHarvested] == 0) {
        fields[kFed] = start;
    } else {
        fields[kFed] -= fields[kHarvested] - start;
        fields[kHarvested] = start;
    }
}

void harvestInZoo(Call& call, Animal& animal) {
    if (!holdsProduct(animal.fields)) return call.refuse("it has no product");
    animal.fields[kHarvested] = call.now;
    call.account.add(kExperience, animal.number("output_exp"));
    call.account.add(kCoins, animal.number("output_coin"));
    collectProduct(call, animal, Deed::Harvest);
}

void sell(Call& call, Animal& animal) {
    call.account.add(kCoins, animal.number("sell_cost"));
    animal.fields.clear();
}

// Takes the caresses of the player's animal that `parent` names. False when it is not ready to mate.
bool spendCaresses(Call& call, Json& house, const Json& parent) {
    Rows animals = toRows(house["feed_info"].toText(), kZooFields);
    const auto index = static_cast<std::size_t>(parent["itemindex"].toInt());
    if (index >= animals.size()) return false;
    Fields& fields = animals[index];
    const int needed = call.data.record(static_cast<int>(fields[kItem]))["care_value"].toInt();
    if (!isAdult(fields) || std::exchange(fields[kCaress], 0) < needed) return false;
    house["feed_info"] = toText(animals);
    return true;
}

// The kind of the adult that `parent` names in its zoo house, or 0: the game offers no young as a partner.
int kindIn(const Json& house, const Json& parent) {
    const Rows animals = toRows(house["feed_info"].toText(), kZooFields);
    const auto index = static_cast<std::size_t>(parent["itemindex"].toInt());
    return index < animals.size() && isAdult(animals[index]) ? static_cast<int>(animals[index][kItem]) : 0;
}

// Whether the game's draw can give `young` for parents of these kinds. It draws a level from the rates of the parents'
// levels: the first level whose weight takes the running sum to a number from 0 to 100, so the first level at 0 and
// any level with a weight, but an alpaca's at most the third; and then a young of the first parent's breed at that
// level. When that finds nothing, the young is the pink pig.
bool canBeBorn(const Call& call, int firstKind, int secondKind, int young) {
    constexpr int kPinkPig = 10010;
    constexpr int kRarestAlpacaLevel = 3;
    if (young == kPinkPig) return true;
    const Json& first = call.data.record(firstKind);
    const Json& born = call.data.record(young);
    if (born["breed"].toText().empty() || born["breed"].toText() != first["breed"].toText()) return false;

    const int firstLevel = first["mate_level"].toInt();
    const int secondLevel = call.data.record(secondKind)["mate_level"].toInt();
    const int lower = std::min(firstLevel, secondLevel);
    const int higher = std::max(firstLevel, secondLevel);
    const std::vector<int> weights =
        numbers(call.data.table("zoo")["zooRate"][std::to_string(lower) + std::to_string(higher)].toText());
    const bool isAlpaca = first["type"].toText() == "alpaca";
    for (int level = 1; level <= std::ssize(weights); ++level) {
        if (level > 1 && weights[level - 1] <= 0) continue;
        if ((isAlpaca ? std::min(level, kRarestAlpacaLevel) : level) == born["mate_level"].toInt()) return true;
    }
    return false;
}

// The game has drawn the young, which must be one that its draw can give. The second parent may be a friend's, which
// costs energy in place of its caresses.
void mate(Call& call) {
    const Json& first = call.params["animal1"];
    const Json& second = call.params["animal2"];
    const bool isAway = second.has("fgameuid");
    Account* partnersOwner = isAway ? call.accounts.find(second["fgameuid"].toInt()) : &call.account;
    if (isAway && partnersOwner == &call.account) return call.refuse("that is the player's own farm");
    if (!partnersOwner) return call.refuse("there is no such partner");
    // Each parent is named by its own zoo house and place in it, and is not the other.
    const auto isAt = [](const Json& parent) {
        return std::pair(parent["dataid"].toInt(), parent["itemindex"].toInt());
    };
    if (!isAway && isAt(first) == isAt(second)) return call.refuse("an animal does not mate with itself");
    Json* house = call.objectOn(call.account, "zoo", first["dataid"].toInt());
    Json* partnersHouse = call.objectOn(*partnersOwner, "zoo", second["dataid"].toInt());
    if (!house || !partnersHouse) return;
    // The young is born into the player's house, which the game asks to have room first.
    if (animalsIn(*house) >= capacityOf(*house)) return call.refuse("there is no room for the young");
    const int firstKind = kindIn(*house, first);
    const int secondKind = kindIn(*partnersHouse, second);
    if (!spendCaresses(call, *house, first) || !(isAway || spendCaresses(call, *partnersHouse, second)))
        return call.refuse("they are not ready to mate");
    const int young = call.number("bornid");
    if (secondKind == 0 || (isAway && secondKind != second["itemid"].toInt()))
        return call.refuse("there is no such partner");
    if (!canBeBorn(call, firstKind, secondKind, young)) return call.refuse("these parents cannot have that young");
    if (isAway) {
        const Json& partner = call.data.record(secondKind);
        if (partner["map_item_id"].toInt() != kZooHouse) return call.refuse("that is no zoo animal");
        call.account.take(kEnergy, partner["care_value"].toInt());
        call.account.add(kCharm, 1);
        call.report({Deed::MateAtFriend, young});
    }
    addZooAnimal(call, *house, young, call.number("character"));
    call.report({Deed::Mate, young});
}

// "points" pays for the materials that are missing.
void levelUpZoo(Call& call) {
    Json* house = call.object("zoo");
    if (!house) return;
    const int level = (*house)["level"].toInt();
    const Json& materials = call.data.table("zoo")["zooUpdate"][std::to_string(level)];
    if (materials.isNull()) return call.refuse("it is at its last level");
    Rows need;
    for (const int material : numbers(materials.toText())) need.push_back({material, level + 1});
    call.payMaterials(toText(need));
    (*house)["level"] = level + 1;
}

void sendZooTables(Call& call, Json& game) {
    game.merge(call.data.table("zoo"));
}

// Pets. A house keeps them in "pet1" to "pet3", and the number of its filled bowls in "state".

Json& petSlot(Json& house, int slot) {
    return house["pet" + std::to_string(slot)];
}

// The text of the pet that an entry of a command names, in one of the player's pet houses; none when there is no
// such pet.
Json* petOf(Call& call, const Json& entry) {
    Json* house = call.account.object(entry["dataid"].toInt());
    if (!house || call.account.recordOf(*house)["type"].toText() != "pethouse") return nullptr;
    Json* pet = &petSlot(*house, entry["pet_index"].toInt());
    return pet->toText().empty() ? nullptr : pet;
}

// Gives the pet's item id.
int stamp(Json& pet, Field field, std::int64_t time) {
    Rows rows = toRows(pet.toText(), kPetFields);
    rows.front()[field] = time;
    pet = toText(rows);
    return static_cast<int>(rows.front()[kItem]);
}

void buyPet(Call& call) {
    Json* house = call.object("pethouse");
    if (!house) return;
    const int slots = std::min(call.account.recordOf(*house)["input_max"].toInt(), kPetSlots);
    for (int slot = 1; slot <= slots; ++slot) {
        if (!petSlot(*house, slot).toText().empty()) continue;
        if (payForAnimal(call, *house)) petSlot(*house, slot) = toText({{call.number("itemid"), call.now, call.now}});
        return;
    }
    call.refuse("there is no room");
}

void fillBowl(Call& call) {
    Json* house = call.object("pethouse");
    if (!house) return;
    payForFood(call, call.account.recordOf(*house)["feed_item"].toInt(), call.params["useCash"].toBool());
    (*house)["state"] += 1;
}

void feedPets(Call& call) {
    for (const Json& meal : call.params["feed_pets"]) {
        // A pet eats from a bowl of a house of its own kind.
        Json* pet = petOf(call, meal);
        const Json* home = call.account.object(meal["dataid"].toInt());
        Json* host = call.account.object(meal["target_id"].toInt());
        const bool isBowl = pet && host && (*host)["itemid"].toInt() == (*home)["itemid"].toInt();
        if (!isBowl || (*host)["state"].toInt() <= 0) return call.refuse("there is no such pet or bowl");
        // A pet is hungry a period after its last harvest, or after it came.
        const Fields fields = toRows(pet->toText(), kPetFields).front();
        const std::int64_t period = call.data.record(static_cast<int>(fields[kItem]))["grow_second"].toInt();
        if (holdsProduct(fields) || fields[kHarvested] + period > call.now + kClockSlack)
            return call.refuse("the pet is not hungry");
        (*host)["state"] += -1;
        call.report({Deed::Feed, stamp(*pet, kFed, call.now)});
    }
}

void harvestPets(Call& call) {
    for (Json entry : call.params["harvest_pets"]) {
        Json* pet = petOf(call, entry);
        entry["pet_status"] = "false";
        if (pet && holdsProduct(toRows(pet->toText(), kPetFields).front())) {
            call.account.add(kExperience, call.data.record(stamp(*pet, kHarvested, call.now))["output_exp"].toInt());
            entry["pet_status"] = *pet;
            if (call.chance.percent(kPetFindPercent)) {
                const int find = call.chance.oneOf(kPetFinds);
                call.account.add(find, 1);
                call.reply["rand_reward"].push({{"item_id", find}, {"num", 1}});
            }
        }
        call.reply["harvest_result"].push(entry);
    }
}

const Feature kFeature({
    .commands =
        {
            {"building/PastureAdd", buyForPen},
            {"building/PastureFeed", inPen<feedInPen>},
            {"building/PastureSpeedUp", inPen<speedUpInPen>},
            {"building/PastureHarvest", inPen<harvestInPen>},
            {"building/PastureFriendHarvest", inFriendsPen<steal>},

            {"building/PastureAdd?itemtype=zoo", buyForZoo},
            {"building/PastureSpeedUp?itemtype=zoo", inZoo<speedUpInZoo>},
            {"building/PastureHarvest?itemtype=zoo", inZoo<harvestInZoo>},
            {"ZooCmd?action=doCaress", inZoo<caress>},
            {"ZooCmd?action=doProduce", inZoo<feedInZoo>},
            {"ZooCmd?action=doSale", inZoo<sell>},
            {"ZooCmd?action=doMate", mate},
            {"ZooCmd?action=levelUp", levelUpZoo},

            {"building/PetAdd", buyPet},
            {"building/PetFoodAdd", fillBowl},
            {"building/PetFeed", feedPets},
            {"building/PetHarvest", harvestPets},
        },
    .onLoad = sendZooTables,
});

}  // namespace

int animalsIn(const Json& house) {
    return static_cast<int>(toRows(house["feed_info"].toText(), kZooFields).size());
}

int capacityOf(const Json& house) {
    return 6 + 3 * house["level"].toInt();
}

void addZooAnimal(Call& call, Json& house, int itemId, int nature) {
    Rows animals = toRows(house["feed_info"].toText(), kZooFields);
    animals.push_back({itemId, call.now, 0, 0, 0, nature});
    house["feed_info"] = toText(animals);
}

}  // namespace server
