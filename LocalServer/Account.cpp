#include "Account.h"

#include <algorithm>
#include <utility>

#include "GameData.h"
#include "Lists.h"

namespace server {
namespace {

struct Counter {
    int itemId;
    std::string_view rewardKey;  // its name in a list of rewards
    std::string_view playerKey;
    std::int64_t cap;  // the game's own: more is dropped, as in the game
};

// It reads the charm from "socialxpbad". Those without a cap may go below 0 while a command runs, which is a debt.
constexpr Counter kCounters[] = {
    {kCash, "points", "points", kMostOfAKind},  // cash is "points" on the wire
    {kCoins, "coin", "coin", kMostOfAKind},
    {kExperience, "exp", "exp", 4174714},
    {kEnergy, "visitEnerge", "visit_energy", kMostOfAKind},
    {kGiftCards, "giftCard", "giftCard", 40},
    {kCharm, "charm", "socialxpbad", 48679},
};

const Counter* counterFor(int itemId) {
    const auto found = std::ranges::find(kCounters, itemId, &Counter::itemId);
    return found == std::end(kCounters) ? nullptr : found;
}

int itemNamed(std::string_view key) {
    const auto found = std::ranges::find(kCounters, key, &Counter::rewardKey);
    return found == std::end(kCounters) ? static_cast<int>(toNumber(key)) : found->itemId;
}

bool goesInPackage(const Json& record) {
    const std::string& kind = record["data_type"].toText();
    return kind == "material" || kind == "seed" || kind == "fruit" || kind == "ticket";
}

// A count that a store kept from before may lie beyond the range, and may come back into it.
bool leavesRange(std::int64_t sum, std::int64_t amount) {
    return (sum > kMostOfAKind && amount > 0) || (sum < -kMostOfAKind && amount < 0);
}

bool isOfType(const Json& record, std::string_view type) {
    return record["type"].toText() == type;
}

// Pens and the zoo house list their animals in one text, a pet house in three; each entry starts with the item id.
constexpr const char* kAnimalLists[] = {"feed_info", "pet1", "pet2", "pet3"};

int animalsIn(const Json& object, int itemId) {
    int animals = 0;
    for (const char* key : kAnimalLists) {
        for (const auto& animal : toRows(object[key].toText(), 1)) animals += animal[0] == itemId;
    }
    return animals;
}

}  // namespace

Account::Account(Json document, const GameData& data, std::int64_t now)
    : m_document(std::move(document)), m_data(data), m_now(now) {}

Json Account::profile() const {
    Json profile;
    for (const char* key : {"gameuid", "displayname", "photourl", "facebookId", "level", "exp", "socialxpbad"}) {
        profile[key] = player()[key];
    }
    return profile;
}

int Account::count(int itemId) const {
    if (const Counter* counter = counterFor(itemId)) return player()[counter->playerKey].toInt();
    if (goesInPackage(m_data.record(itemId))) return m_document["package"][std::to_string(itemId)].toInt();
    const auto stored = std::ranges::count_if(
        objects(), [&](const Json& object) { return object["itemid"].toInt() == itemId && isStored(object); });
    const auto owed = m_owed.find(itemId);
    return static_cast<int>(stored - (owed == m_owed.end() ? 0 : owed->second));
}

void Account::add(int itemId, std::int64_t amount, Source source) {
    m_ledger.push_back({gameuid(), itemId, amount, source});
    const std::int64_t keptOut = m_keptOut[itemId];
    change(itemId, amount);
    if (amount < 0 && (itemId == kCash || itemId == kCoins)) m_hasPaid = true;
    if (source == Source::Transfer && m_keptOut[itemId] > keptOut && !m_transferKeptOut) m_transferKeptOut = itemId;
    if (m_keptOut[itemId] == 0) m_keptOut.erase(itemId);
}

std::optional<int> Account::unkeptGain() const {
    if (m_transferKeptOut) return m_transferKeptOut;
    if (!m_hasPaid) return std::nullopt;
    // Experience and charm are scores that a deed earns on the side, and the game stops counting them at the top.
    for (const auto& [itemId, amount] : m_keptOut) {
        if (itemId != kExperience && itemId != kCharm) return itemId;
    }
    return std::nullopt;
}

void Account::change(int itemId, std::int64_t amount) {
    // Both stay far inside 64 bits: a count is at most kMostOfAKind, and so is any amount that can be added to one.
    if (amount < -kMostOfAKind || amount > kMostOfAKind) return fail(itemId);
    const Json& record = m_data.record(itemId);
    const std::int64_t sum = count(itemId) + amount;
    if (const Counter* counter = counterFor(itemId)) {
        // What goes beyond a cap is dropped; what is taken below 0 is a debt, of a capped count too.
        const bool isCapped = counter->cap < kMostOfAKind;
        if (leavesRange(sum, amount) && !(isCapped && amount > 0)) return fail(itemId);
        if (amount > 0 && sum > counter->cap) m_keptOut[itemId] += sum - std::max(counter->cap, sum - amount);
        player()[counter->playerKey] = std::min(sum, counter->cap);
        if (itemId == kExperience) riseInLevel();
    } else if (goesInPackage(record)) {
        if (leavesRange(sum, amount)) return fail(itemId);
        m_document["package"][std::to_string(itemId)] = sum;
    } else if (amount < 0) {
        takeStored(itemId, -amount);
    } else if (const auto owed = m_owed.find(itemId); owed != m_owed.end()) {
        // Pays back what was taken beyond the stored ones first.
        const std::int64_t paid = std::min(owed->second, amount);
        if ((owed->second -= paid) == 0) m_owed.erase(owed);
        change(itemId, amount - paid);
    } else if (isOfType(record, "decoration") || isOfType(record, "farmland")) {
        // What goes into storage, as it came out of it.
        if (std::ssize(objects()) + amount > kMostObjects) return fail(itemId);
        for (std::int64_t piece = 0; piece < amount; ++piece) setStored(placeObject(itemId, 0, 0, 0), true);
    } else if (amount > 0) {
        m_keptOut[itemId] += amount;  // the farm keeps no count of it
    }
}

// Of the objects in storage; of those on the map, and of what the farm cannot hold at all, nothing is there to take.
void Account::takeStored(int itemId, std::int64_t amount) {
    std::int64_t taken = 0;
    objects().removeIf([&](const Json& object) {
        const bool takes = taken < amount && object["itemid"].toInt() == itemId && isStored(object);
        taken += takes ? 1 : 0;
        return takes;
    });
    if (taken == amount) return;
    std::int64_t& owed = m_owed[itemId];
    if (owed + amount - taken > kMostOfAKind) return fail(itemId);
    owed += amount - taken;
}

void Account::addAll(std::string_view list, std::int64_t times) {
    for (const std::string& entry : split(list, ',')) {
        const std::vector<std::string> fields = split(entry, ':');
        if (fields.size() != 2) continue;
        const std::int64_t amount = toNumber(fields[1]);
        if (amount < -kMostOfAKind || amount > kMostOfAKind || times < -kMostOfAKind || times > kMostOfAKind) {
            fail(itemNamed(fields[0]));
        } else {
            add(itemNamed(fields[0]), amount * times);
        }
    }
}

std::optional<int> Account::shortOf() const {
    for (const Counter& counter : kCounters) {
        if (count(counter.itemId) < 0) return counter.itemId;
    }
    for (const auto& [itemId, count] : m_document["package"].members()) {
        if (count.toInt64() < 0) return static_cast<int>(toNumber(itemId));
    }
    if (!m_owed.empty()) return m_owed.begin()->first;
    return std::nullopt;
}

const Json& Account::recordOf(const Json& object) const {
    return m_data.record(object["itemid"].toInt());
}

Json& Account::place(int itemId, int x, int y, int dataid) {
    m_ledger.push_back({gameuid(), itemId, 1, Source::Game});
    return placeObject(itemId, x, y, dataid);
}

Json& Account::placeObject(int itemId, int x, int y, int dataid) {
    if (dataid <= 0 || object(dataid)) dataid = nextDataid();
    Json& object = objects().push(
        {{"dataid", dataid}, {"itemid", itemId}, {"iso_x", x}, {"iso_y", y}, {"place_time", m_now}, {"state", 0}});

    const Json& record = m_data.record(itemId);
    if (isOfType(record, "farmland")) object.merge({{"movingstate", 1}, {"plant_id", 0}});
    if (isOfType(record, "fruit")) object["plant_time"] = m_now;
    if (isOfType(record, "workshop")) object.merge({{"level", 1}, {"grids", record["input_max"].toInt()}});
    if (isOfType(record, "zoo")) object["grids"] = record["input_start"].toInt();
    return object;
}

void Account::remove(int dataid) {
    for (const Json& object : objects()) {
        if (object["dataid"].toInt() == dataid) m_ledger.push_back({gameuid(), object["itemid"].toInt(), -1});
    }
    objects().removeIf([dataid](const Json& object) { return object["dataid"].toInt() == dataid; });
}

bool Account::isStored(const Json& object) const {
    const Json& record = recordOf(object);
    if (isOfType(record, "farmland")) return !object["movingstate"].toBool();
    return isOfType(record, "decoration") && object["state"].toInt() == 1;
}

void Account::setStored(Json& object, bool stored) const {
    if (isOfType(recordOf(object), "farmland")) {
        object["movingstate"] = stored ? 0 : 1;
    } else {
        object["state"] = stored ? 1 : 0;
    }
}

int Account::owned(int itemId) const {
    int owned = 0;
    for (const Json& object : objects()) owned += object["itemid"].toInt() == itemId ? 1 : animalsIn(object, itemId);
    return owned;
}

// As owned() counts them: a building is not counted again for an animal of its own id that it holds.
std::map<std::int64_t, int> Account::ownedOfEach() const {
    std::map<std::int64_t, int> owned;
    for (const Json& object : objects()) {
        const int itemId = object["itemid"].toInt();
        ++owned[itemId];
        for (const char* key : kAnimalLists) {
            for (const auto& animal : toRows(object[key].toText(), 1)) {
                if (animal[0] != itemId) ++owned[animal[0]];
            }
        }
    }
    return owned;
}

bool Account::isCleared(int dataid) const {
    return std::ranges::any_of(m_document["garbages"], [dataid](const Json& id) { return id.toInt() == dataid; });
}

void Account::clearGarbage(int dataid) {
    if (!isCleared(dataid)) m_document["garbages"].push(dataid);
}

void Account::setLevel(int level) {
    player()["level"] = level;
    player()["exp"] =
        std::min<std::int64_t>(m_data.record(level - 1)["levelupexp"].toInt(), counterFor(kExperience)->cap);
}

void Account::skipTutorial() {
    m_document["guide"]["useGuide1"] = 0;
    player()["isnew"] = 0;
}

void Account::clearWilds() {
    for (const Json* placed : m_data.group("PlayerGarbageItem")) {
        if ((*placed)["sub_type"].toText() != "LockedSpace") clearGarbage((*placed)["dataid"].toInt());
    }
}

// No command reports a new level: both sides work it out, and pay the same rewards.
void Account::riseInLevel() {
    while (m_data.record(level() + 1).has("levelupexp") &&
           count(kExperience) >= m_data.record(level())["levelupexp"].toInt()) {
        player()["level"] += 1;
        const Json& reached = m_data.record(level());
        addAll(reached["reward"].toText());
        addAll(reached["rewardItem"].toText());
    }
}

void Account::fail(int itemId) {
    if (m_fault.empty()) m_fault = "the count of " + std::to_string(itemId) + " would leave its range";
}

int Account::nextDataid() const {
    int highest = 0;
    for (const Json& object : objects()) highest = std::max(highest, object["dataid"].toInt());
    return highest + 1;
}

}  // namespace server
