#include "Database/QVDatabaseDefault.h"

#include "Database/AttributeReader.h"

namespace Tolvane {

namespace {

constexpr int kUnset = -1;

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
void QVDatabaseDefault::loadGroup(const std::string& name, std::vector<Record*>& list) {
    const QVDBLocalXMLParser::Group* group = QVDBLocalXMLParser::shared()->groupforkey(name);
    if (!group) return;
    for (const auto& [id, attributes] : *group) {
        const auto record = makeRef<Record>();
        record->_loadData(AttributeReader(attributes));
        m_records.emplace_back(record);
        m_recordsById.try_emplace(id, record.get());
        list.push_back(record);
    }
}

bool QVDatabaseDefault::init() {
    if (!QVDBLocalXMLParser::shared()) return true;
    loadGroup("Animal", animalList);
    loadGroup("Building", buildingList);
    loadGroup("Chest", chestList);
    loadGroup("Garbage", garbageList);
    loadGroup("ActivityGarbage", activityGarbageList);
    loadGroup("Init", initList);
    loadGroup("Item", itemList);
    loadGroup("Level", levelList);
    loadGroup("PlayerGarbageItem", playerGarbageItemList);
    loadGroup("PlayerActivityGarbageItem", playerActivityGarbageItemList);
    loadGroup("Achievement", achievementList);
    loadGroup("Mission", missionList);
    loadGroup("AnimalProperty", animalPropertyList);
    QVDBLocalXMLParser::purgeShared();
    return true;
}

QVDBBaseDefault* QVDatabaseDefault::objectForKey(Id id) const {
    const auto found = m_recordsById.find(id.value);
    return found == m_recordsById.end() ? nullptr : found->second;
}

void QVDatabaseDefault::getShopItemList(std::vector<QVDBBaseDefault*>& list) const {
    for (const auto& [id, record] : m_recordsById) {
        if (record->in_store != kUnset) list.push_back(record);
    }
    sortForShop(list);
}

bool fbnObjCompare(const QVDBBaseDefault* a, const QVDBBaseDefault* b) {
    const bool byCharm = a->unlock_charmLevel != kUnset && b->unlock_charmLevel != kUnset;
    const int levelA = byCharm ? a->unlock_charmLevel : a->unlock_level;
    const int levelB = byCharm ? b->unlock_charmLevel : b->unlock_level;
    return levelA != levelB ? levelA < levelB : a->id > b->id;
}

}  // namespace Tolvane
