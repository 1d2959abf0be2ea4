/*
 * Builds the typed records from the parsed groups and answers lookups by id and the shop's list.
 * init() gets the groups from readGroups(), which parses only when the bytes of the file have
 * changed, then loadGroup() makes one group's records at a time. A process-wide Reading keeps the
 * last bytes, their groups and, while records are shared, the last build. m_records owns the
 * records; the lists and the id map hold plain pointers to them.
 */
#include "Database/QVDatabaseDefault.h"

#include "Core/Files.h"
#include "Database/AttributeReader.h"
#include "Database/SharedRecords.h"

namespace Tolvane {

namespace {

constexpr int kUnset = -1;

using Groups = std::map<std::string, QVDBLocalXMLParser::Group>;

// What the reader made of the file, and the bytes that it read. Main thread only.
struct Reading {
    std::optional<std::string> text;
    Groups groups;
    RefPtr<QVDatabaseDefault> lastBuild;  // while records are shared
};

bool sharesRecords = false;

Reading& reading() {
    static Reading kept;
    return kept;
}

// None when the file is missing or malformed, which the reader logs.
const Groups* readGroups() {
    Reading& kept = reading();
    std::optional<std::string> text = files::read(QVDBLocalXMLParser::kFile);
    // Two absent optionals compare equal, so without the first test a missing file after a failed
    // reading would pass for a match.
    if (text && text == kept.text) return &kept.groups;
    // Drops lastBuild too, so records made from other bytes are not reused. If parsing fails, the
    // text stays absent and the next build tries again.
    kept = {};
    const QVDBLocalXMLParser* reader = QVDBLocalXMLParser::shared();
    if (!reader) return nullptr;
    // groups() refers to the reader's own map, so it is copied before the purge.
    kept = {std::move(text), reader->groups()};
    QVDBLocalXMLParser::purgeShared();
    return &kept.groups;
}

// An insertion sort, which stays inside the list whatever the comparison answers.
void sortForShop(std::vector<QVDBBaseDefault*>& list) {
    for (std::size_t next = 1; next < list.size(); ++next) {
        for (std::size_t at = next; at > 0 && fbnObjCompare(list[at], list[at - 1]); --at) {
            std::swap(list[at], list[at - 1]);
        }
    }
}

}  // namespace

template <class Record>
void QVDatabaseDefault::loadGroup(const Groups& groups, const std::string& name, std::vector<Record*>& list) {
    const auto group = groups.find(name);
    if (group == groups.end()) return;
    for (const auto& [id, attributes] : group->second) {
        const auto record = makeRef<Record>();
        record->_loadData(AttributeReader(attributes));
        m_records.emplace_back(record);
        // If an Animal and an Item both have id 5, the Animal, loaded first, stays here:
        // itemForKey(5) then gives none, though itemList has the Item.
        m_recordsById.try_emplace(id, record.get());
        list.push_back(record);
    }
}

void shareDatabaseRecords(bool share) {
    sharesRecords = share;
    reading().lastBuild.reset();
}

bool QVDatabaseDefault::init() {
    const Groups* groups = readGroups();
    if (!groups) return true;
    Reading& kept = reading();
    if (sharesRecords && kept.lastBuild) {
        const QVDatabaseDefault& last = *kept.lastBuild;
        // Copying the RefPtrs shares ownership, so the plain pointers copied below stay valid
        // after lastBuild is dropped. A new list needs a line both here and among the loads below.
        m_records = last.m_records;
        m_recordsById = last.m_recordsById;
        animalList = last.animalList;
        buildingList = last.buildingList;
        chestList = last.chestList;
        garbageList = last.garbageList;
        activityGarbageList = last.activityGarbageList;
        initList = last.initList;
        itemList = last.itemList;
        levelList = last.levelList;
        playerGarbageItemList = last.playerGarbageItemList;
        playerActivityGarbageItemList = last.playerActivityGarbageItemList;
        achievementList = last.achievementList;
        missionList = last.missionList;
        animalPropertyList = last.animalPropertyList;
        return true;
    }
    if (sharesRecords) kept.lastBuild = this;
    // The order of these calls decides which group wins an id that two of them use.
    loadGroup(*groups, "Animal", animalList);
    loadGroup(*groups, "Building", buildingList);
    loadGroup(*groups, "Chest", chestList);
    loadGroup(*groups, "Garbage", garbageList);
    loadGroup(*groups, "ActivityGarbage", activityGarbageList);
    loadGroup(*groups, "Init", initList);
    loadGroup(*groups, "Item", itemList);
    loadGroup(*groups, "Level", levelList);
    loadGroup(*groups, "PlayerGarbageItem", playerGarbageItemList);
    loadGroup(*groups, "PlayerActivityGarbageItem", playerActivityGarbageItemList);
    loadGroup(*groups, "Achievement", achievementList);
    loadGroup(*groups, "Mission", missionList);
    loadGroup(*groups, "AnimalProperty", animalPropertyList);
    return true;
}

QVDBBaseDefault* QVDatabaseDefault::objectForKey(Id id) const {
    const auto found = m_recordsById.find(id.value);
    return found == m_recordsById.end() ? nullptr : found->second;
}

void QVDatabaseDefault::getShopItemList(std::vector<QVDBBaseDefault*>& list) const {
    for (const auto& [id, record] : m_recordsById) {
        // This is the base class's field, -1 when the attribute is missing. A written 0 is still
        // listed.
        if (record->in_store != kUnset) list.push_back(record);
    }
    sortForShop(list);
}

// A circular case: A has charm 1 and level 30, B charm 2 and level 10, C no charm and level 20. A
// precedes B by charm, B precedes C by level, and C precedes A by level.
bool fbnObjCompare(const QVDBBaseDefault* a, const QVDBBaseDefault* b) {
    const bool byCharm = a->unlock_charmLevel != kUnset && b->unlock_charmLevel != kUnset;
    const int levelA = byCharm ? a->unlock_charmLevel : a->unlock_level;
    const int levelB = byCharm ? b->unlock_charmLevel : b->unlock_level;
    return levelA != levelB ? levelA < levelB : a->id > b->id;
}

}  // namespace Tolvane
