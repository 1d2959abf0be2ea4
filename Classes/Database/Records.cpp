/*
 * Fills the fields of the record classes from the attributes of one XML element.
 * QVDatabaseDefault::loadGroup() makes a record of the group's class and calls its _loadData()
 * once; the override runs the base version for the common fields and then reads its own. The type
 * of the field passed in decides how the text is converted, and a field whose attribute is missing
 * keeps the default from its declaration. A new attribute therefore needs a field with a fitting
 * default and a read here.
 */
#include "Database/Records.h"

#include "Database/AttributeReader.h"

namespace Tolvane {

// Reads what code holding only a base pointer relies on: the shop's list tests in_store, and
// fbnObjCompare() uses id and both unlock levels. An override that left out this call would give
// records that cannot be told apart or sorted there.
void QVDBBaseDefault::_loadData(const AttributeReader& read) {
    read("id", id);
    read("name", name);
    read("type", type);
    read("data_type", data_type);
    read("fix_type", fix_type);
    read("base_cache_key", base_cache_key);
    read("specialuid", specialuid);
    read("interaction", interaction);
    read("in_store", in_store);
    read("unlock_level", unlock_level);
    read("unlock_charmLevel", unlock_charmLevel);
    read("coin_cost", coin_cost);
    read("cash_cost", cash_cost);
    read("coin_add", coin_add);
    read("ticket_cost", ticket_cost);
    read("isHotItem", isHotItem);
    read("isspecialFruit", isspecialFruit);
    read("singleOwnNum", singleOwnNum);
}

void QVAnimalDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    // From here to coin_add the names mean this class's own fields, which hide the base's, so the
    // same attribute is stored twice. For an animal without cash_cost, the value is 0 through
    // QVAnimalDefault and -1 through QVDBBaseDefault. Dropping either read would change what one
    // kind of caller sees.
    read("in_store", in_store);
    read("unlock_level", unlock_level);
    read("coin_cost", coin_cost);
    read("cash_cost", cash_cost);
    read("coin_add", coin_add);
    read("sell_cost", sell_cost);
    read("step_by", step_by);
    read("grid", grid);
    read("map_item_id", map_item_id);
    read("input_id", input_id);
    read("grow_second", grow_second);
    read("speed_cash", speed_cash);
    read("output", output);
    read("output_exp", output_exp);
    read("output_coin", output_coin);
    read("harvesting_pos", harvesting_pos);
    read("pet", pet);
    read("breed", breed);
    read("mate_level", mate_level);
    read("care_value", care_value);
    read("care_cash", care_cash);
    read("rand_next", rand_next);
    read("levels1Items", levels1Items);
    read("levels2Items", levels2Items);
    read("levels3Items", levels3Items);
    read("levels4Items", levels4Items);
    read("pointsValue", pointsValue);
    read("animalJson", animalJson);
    read("walkSpeed", walkSpeed);
    read("runSpeed", runSpeed);
    read("moveRate", moveRate);
    read("moveDis_single", moveDis_single);
    read("moveDis_max", moveDis_max);
}

// As with animals, the price and level fields are stored here and in the base. unlock_charmLevel
// is among them, and the shop's order uses the base copy, where -1 means that no charm level is
// set; the 0 kept here cannot tell a missing one from a written 0.
void QVBuildingDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("in_store", in_store);
    read("unlock_level", unlock_level);
    read("unlock_charmLevel", unlock_charmLevel);
    read("coin_cost", coin_cost);
    read("cash_cost", cash_cost);
    read("coin_add", coin_add);
    read("coin_fix", coin_fix);
    read("step_by", step_by);
    read("build_time", build_time);
    read("speed_cash", speed_cash);
    read("grid", grid);
    read("iso_pos", iso_pos);
    read("baseType", baseType);
    read("can_link", can_link);
    read("align_grid", align_grid);
    // A list here, but a single number in QVAnimalDefault: the attribute name alone does not tell
    // the format, so check the field's type in the class at hand.
    read("input_id", input_id);
    read("input_id2", input_id2);
    read("input_start", input_start);
    read("input_max", input_max);
    read("output_id", output_id);
    read("output_exp", output_exp);
    read("second_to_output", second_to_output);
    read("harvestid", harvestid);
    read("be_help_id", be_help_id);
    read("outputTree", outputTree);
    read("feed_item", feed_item);
    read("feed_sound", feed_sound);
    read("upgrade", upgrade);
    read("levelup_time", levelup_time);
    read("levelup1", levelup1);
    read("levelup2", levelup2);
    read("levelup3", levelup3);
    read("isSpin", isSpin);
    read("height", height);
    read("ripeX", ripeX);
    read("ripeY", ripeY);
    read("destoryAni", destoryAni);
    read("cacheinfo", cacheinfo);
    read("assetposinfo", assetposinfo);
    read("destoryassetposinfo", destoryassetposinfo);
    read("frontmcpos", frontmcpos);
    read("hittestpos", hittestpos);
    read("hittestposinfo", hittestposinfo);
    read("fruitposition", fruitposition);
    read("fruitWidth", fruitWidth);
    read("fruitHeight", fruitHeight);
}

// Only unlock_level, coin_cost and cash_cost are declared again. in_store and coin_add are the
// base's even through QVItemDefault, and so -1 when missing.
void QVItemDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("unlock_level", unlock_level);
    read("coin_cost", coin_cost);
    read("cash_cost", cash_cost);
    read("sell_coin", sell_coin);
    read("maxsell_coin", maxsell_coin);
    read("number", number);
    read("order_weight", order_weight);
    read("order_coin", order_coin);
    read("peddlerChoose", peddlerChoose);
    read("map_item_id", map_item_id);
    read("building_level", building_level);
    read("input_id", input_id);
    read("make_num_onetime", make_num_onetime);
    read("grow_second", grow_second);
    read("second_to_output", second_to_output);
    read("speed_cash", speed_cash);
    read("output_exp", output_exp);
    read("assetposinfo", assetposinfo);
    read("harvestAssetInfo", harvestAssetInfo);
}

// Declares no price or level again, so coin_cost, cash_cost and unlock_level read through a chest
// are the base's, with -1 for a missing attribute.
void QVChestDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("sell_coin", sell_coin);
    read("maxsell_coin", maxsell_coin);
    read("number", number);
    read("assetposinfo", assetposinfo);
    read("destoryassetposinfo", destoryassetposinfo);
}

void QVGarbageDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("input_id", input_id);
    read("clean_output", clean_output);
    read("grid", grid);
    read("destoryAni", destoryAni);
    read("assetposinfo", assetposinfo);
}

void QVActivityGarbageDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("input_id", input_id);
    read("clean_output", clean_output);
    // The field that QVGarbageDefault lacks. It is a number here but text in QVBuildingDefault.
    read("output_id", output_id);
    read("grid", grid);
    read("destoryAni", destoryAni);
    read("assetposinfo", assetposinfo);
}

// item_id is separate from the record's own id. Two starting objects with the same item_id need
// different ids, since the parser keeps one record for an id.
void QVInitDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("item_id", item_id);
    read("iso_x", iso_x);
    read("iso_y", iso_y);
}

// Levels share the id space with the other groups and are loaded after seven of them. If one of
// those had a record with id 12, levelForKey(12) would find that record and give none.
void QVLevelDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("levelupexp", levelupexp);
    read("levelupexpB", levelupexpB);
    // Of the three experience values this is the one that getLevelupexp() returns.
    read("levelupexpC", levelupexpC);
    read("maxVisitEnergy", maxVisitEnergy);
    read("cashtocoin", cashtocoin);
    read("charmValue", charmValue);
    read("unlock", unlock);
    read("reward", reward);
    read("rewardItem", rewardItem);
    read("unlockItem", unlockItem);
}

// As with QVInitDefault, itemid and dataid are stored apart from id, and only id is a key of the
// database.
void QVPlayerGarbageItemDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("dataid", dataid);
    read("itemid", itemid);
    read("iso_x", iso_x);
    read("iso_y", iso_y);
    read("sub_type", sub_type);
    read("is_lock", is_lock);
}

void QVPlayerActivityGarbageItemDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("dataid", dataid);
    read("itemid", itemid);
    read("iso_x", iso_x);
    read("iso_y", iso_y);
    read("helped_state", helped_state);
    read("helped_gameuid", helped_gameuid);
    read("sub_type", sub_type);
    read("is_lock", is_lock);
}

void QVAchievementDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("action", action);
    read("actionType", actionType);
    read("actionItem", actionItem);
    // Its default is -1, unlike the 0 of the other numbers declared in these classes, so a missing
    // count differs from a written 0.
    read("updateCount", updateCount);
    read("stages", stages);
    read("rewards", rewards);
    read("stage1", stage1);
    read("stage2", stage2);
    read("reward1", reward1);
    read("reward2", reward2);
    read("tabimg", tabimg);
    read("title", title);
    // The key has to match the attribute letter for letter, odd spelling included; a key that
    // matches nothing leaves the field empty.
    read("isSpuerAnimal", isSpuerAnimal);
}

// All five fields are kept as text, so a missing one is empty, not 0, and whoever needs a number
// has to convert it.
void QVMissionDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("condition", condition);
    read("complete", complete);
    read("award", award);
    read("expiretime", expiretime);
    read("del_cost", del_cost);
}

// Reads the same five movement attributes as QVAnimalDefault, but into a record of its own;
// neither class takes values from the other.
void QVAnimalPropertyDefault::_loadData(const AttributeReader& read) {
    QVDBBaseDefault::_loadData(read);
    read("walkSpeed", walkSpeed);
    read("runSpeed", runSpeed);
    read("moveRate", moveRate);
    read("moveDis_single", moveDis_single);
    read("moveDis_max", moveDis_max);
}

}  // namespace Tolvane
