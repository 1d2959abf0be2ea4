#pragma once

#include <map>

#include "Database/QVDBLocalXMLParser.h"
#include "Database/Records.h"

namespace Tolvane {

// The item database: every record of database.local.xml, in one space of ids. It is built on first use, and again
// whenever the game starts over; a build from the very same bytes as the one before takes what they said from the
// process instead of reading them again, and makes its records afresh. A missing or malformed file leaves it empty.
class QVDatabaseDefault : public Shared<QVDatabaseDefault> {
public:
    // An id as a number or as its text.
    struct Id {
        Id(int number) : value(number) {}
        Id(std::string_view text) : value(toInt(text)) {}
        Id(const std::string& text) : value(toInt(text)) {}
        Id(const char* text) : value(toInt(text)) {}

        int value;
    };

    bool init() override;

    // None when there is no such record, or when it is of another class.
    QVDBBaseDefault* objectForKey(Id id) const;
    template <class Record>
    Record* recordForKey(Id id) const {
        return dynamic_cast<Record*>(objectForKey(id));
    }
    QVAnimalDefault* animalForKey(Id id) const { return recordForKey<QVAnimalDefault>(id); }
    QVBuildingDefault* buildingForKey(Id id) const { return recordForKey<QVBuildingDefault>(id); }
    QVItemDefault* itemForKey(Id id) const { return recordForKey<QVItemDefault>(id); }
    QVLevelDefault* levelForKey(Id level) const { return recordForKey<QVLevelDefault>(level); }
    QVAchievementDefault* achievementForKey(Id id) const { return recordForKey<QVAchievementDefault>(id); }

    // Appends what the shop sells, and sorts the whole list with fbnObjCompare().
    void getShopItemList(std::vector<QVDBBaseDefault*>& list) const;

    // The groups, each by rising id
    std::vector<QVAnimalDefault*> animalList;
    std::vector<QVBuildingDefault*> buildingList;
    std::vector<QVChestDefault*> chestList;
    std::vector<QVGarbageDefault*> garbageList;
    std::vector<QVActivityGarbageDefault*> activityGarbageList;
    std::vector<QVInitDefault*> initList;
    std::vector<QVItemDefault*> itemList;
    std::vector<QVLevelDefault*> levelList;
    std::vector<QVPlayerGarbageItemDefault*> playerGarbageItemList;
    std::vector<QVPlayerActivityGarbageItemDefault*> playerActivityGarbageItemList;
    std::vector<QVAchievementDefault*> achievementList;
    std::vector<QVMissionDefault*> missionList;
    std::vector<QVAnimalPropertyDefault*> animalPropertyList;

private:
    using Groups = std::map<std::string, QVDBLocalXMLParser::Group>;
    template <class Record>
    void loadGroup(const Groups& groups, const std::string& name, std::vector<Record*>& list);

    std::vector<RefPtr<QVDBBaseDefault>> m_records;
    std::map<int, QVDBBaseDefault*> m_recordsById;  // of two groups with one id, the one loaded first
};

// Whether `a` comes before `b` in the shop: by charm level when both have one, else by level; then the higher id.
// Switching between two keys can make it circular, so it must not be given to std::sort.
bool fbnObjCompare(const QVDBBaseDefault* a, const QVDBBaseDefault* b);

}  // namespace Tolvane
