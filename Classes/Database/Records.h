#pragma once

#include "Database/AttributeList.h"
#include "Database/QVDBBaseDefault.h"

// The records of the item database, one class a group.
//
// Some classes declare a price or a level again that QVDBBaseDefault has too. The two differ only where the attribute
// is missing: read through the group's class it is 0, through QVDBBaseDefault it is -1.
namespace Tolvane {

// The attribute "grid": the cells that an object covers, or -1 by -1 unless the text holds two numbers.
struct Footprint {
    std::string text;
    int width = -1;
    int height = -1;
};

// An animal of a pasture, a pet or a zoo animal.
class QVAnimalDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int in_store = 0;
    int unlock_level = 0;
    int coin_cost = 0;
    int cash_cost = 0;
    int coin_add = 0;
    int sell_cost = 0;
    AttributeList step_by;  // triples of level, limit and price in coins
    Footprint grid;
    int map_item_id = 0;  // the building that it needs; 0 for none

    int input_id = 0;  // its food
    int grow_second = 0;
    int speed_cash = 0;
    AttributeList output;  // item id and count
    int output_exp = 0;
    int output_coin = 0;
    std::string harvesting_pos;

    int pet = 0;        // 1 or more for one that roams
    std::string breed;  // the family of a zoo animal: "rabbit", "pig", ...
    int mate_level = 0;
    int care_value = 0;
    int care_cash = 0;
    int rand_next = 0;
    AttributeList levels1Items;
    AttributeList levels2Items;
    AttributeList levels3Items;
    AttributeList levels4Items;
    int pointsValue = 0;  // its price at the circus, in cash
    int animalJson = 0;

    int walkSpeed = 0;
    int runSpeed = 0;
    std::string moveRate;
    int moveDis_single = 0;
    std::string moveDis_max;
};

// Anything that is built or planted on the map.
class QVBuildingDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int in_store = 0;
    int unlock_level = 0;
    int unlock_charmLevel = 0;
    int coin_cost = 0;
    int cash_cost = 0;
    int coin_add = 0;
    int coin_fix = 0;
    AttributeList step_by;  // triples of level, limit and price in coins
    int build_time = 0;
    int speed_cash = 0;

    Footprint grid;
    std::string iso_pos;   // where a fixed building stands, as x_y
    std::string baseType;  // "road" can be walked on
    int can_link = 0;
    int align_grid = 0;

    AttributeList input_id;  // its recipes, or the animals that it houses
    int input_id2 = 0;
    int input_start = 0;
    int input_max = 0;
    std::string output_id;
    int output_exp = 0;
    int second_to_output = 0;
    int harvestid = 0;
    int be_help_id = 0;
    AttributeList outputTree;
    std::string feed_item;
    std::string feed_sound;

    AttributeList upgrade;
    AttributeList levelup_time;
    AttributeList levelup1;
    AttributeList levelup2;
    AttributeList levelup3;

    int isSpin = 0;  // shown as a skeleton
    float height = 0;
    int ripeX = 0;
    int ripeY = 0;
    std::string destoryAni;
    std::string cacheinfo;
    AttributeList assetposinfo;
    AttributeList destoryassetposinfo;
    AttributeList frontmcpos;
    AttributeList hittestpos;
    AttributeList hittestposinfo;
    AttributeList fruitposition;
    AttributeList fruitWidth;
    AttributeList fruitHeight;
};

// A crop, a product, a material, a ticket or a currency.
class QVItemDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int unlock_level = 0;
    int coin_cost = 0;
    int cash_cost = 0;
    int sell_coin = 0;
    float maxsell_coin = 0;
    int number = 0;
    int order_weight = 0;
    int order_coin = 0;
    std::string peddlerChoose;  // "0" keeps it out of the peddler's choice

    int map_item_id = 0;  // where it is made
    int building_level = 0;
    AttributeList input_id;  // pairs of item id and count
    int make_num_onetime = 0;
    int grow_second = 0;
    int second_to_output = 0;
    int speed_cash = 0;
    int output_exp = 0;

    AttributeList assetposinfo;
    AttributeList harvestAssetInfo;
};

// A treasure chest.
class QVChestDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int sell_coin = 0;
    float maxsell_coin = 0;
    int number = 0;
    AttributeList assetposinfo;
    AttributeList destoryassetposinfo;
};

// A tree or rock to clear.
class QVGarbageDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    AttributeList input_id;  // the tools that clear it
    std::string clean_output;
    Footprint grid;
    std::string destoryAni;
    AttributeList assetposinfo;
};

// An event's object to clear.
class QVActivityGarbageDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    AttributeList input_id;  // the tools that clear it
    std::string clean_output;
    int output_id = 0;
    Footprint grid;
    std::string destoryAni;
    AttributeList assetposinfo;
};

// An object that a new farm starts with.
class QVInitDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int item_id = 0;
    int iso_x = 0;
    int iso_y = 0;
};

// A level; the id is its number.
class QVLevelDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;
    // The experience total at which this level is left.
    int getLevelupexp() const { return levelupexpC; }

    int levelupexp = 0;
    int levelupexpB = 0;
    int levelupexpC = 0;
    int maxVisitEnergy = 0;
    int cashtocoin = 0;  // coins for one cash
    int charmValue = 0;
    int unlock = 0;
    AttributeList reward;
    AttributeList rewardItem;
    AttributeList unlockItem;
};

// A tree or rock that stands on a new farm.
class QVPlayerGarbageItemDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int dataid = 0;
    int itemid = 0;
    int iso_x = 0;
    int iso_y = 0;
    std::string sub_type;
    int is_lock = 0;
};

// An event's object that stands on a new farm.
class QVPlayerActivityGarbageItemDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int dataid = 0;
    int itemid = 0;
    int iso_x = 0;
    int iso_y = 0;
    int helped_state = 0;
    int helped_gameuid = 0;
    std::string sub_type;
    int is_lock = 0;
};

// An achievement, or a page of the animal book.
class QVAchievementDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    std::string action;
    std::string actionType;
    std::string actionItem;
    int updateCount = -1;
    AttributeList stages;
    std::string rewards;

    AttributeList stage1;
    AttributeList stage2;
    std::string reward1;
    std::string reward2;
    std::string tabimg;
    std::string title;
    std::string isSpuerAnimal;
};

// A merchant's task.
class QVMissionDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    std::string condition;  // the action or item that is counted
    std::string complete;   // how many it takes
    std::string award;
    std::string expiretime;
    std::string del_cost;
};

// The nature of a zoo animal: how it moves.
class QVAnimalPropertyDefault : public QVDBBaseDefault {
public:
    void _loadData(const AttributeReader& read) override;

    int walkSpeed = 0;
    int runSpeed = 0;
    std::string moveRate;
    int moveDis_single = 0;
    std::string moveDis_max;
};

}  // namespace Tolvane
