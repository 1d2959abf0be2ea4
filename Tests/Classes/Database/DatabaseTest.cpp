/*
 * Writes small database files and checks what the game's item database and its XML reader make of
 * them. Each test puts a file into its own data folder first and then asks for the shared database
 * or reader, which reads it on that first request. The later tests cover shop sorting, numbers out
 * of range, rebuilding after a purge and broken files. `ProblemLog` collects the lines reported
 * meanwhile, so it has to exist before the database is built.
 */
#include <gmock/gmock.h>

#include "Database/QVDBLocalXMLParser.h"
#include "Database/QVDatabaseDefault.h"
#include "Support/DataFolder.h"
#include "Support/ProblemLog.h"

using namespace Tolvane;
using namespace testing;

namespace {

class ItemDatabase : public Test {
protected:
    void write(const std::string& elements) { data.put("database.local.xml", "<db>" + elements + "</db>"); }
    // The file has to be in place before `shared()` is called, since that call builds the database
    // from it. A second `load` in one test would need a purge in between, as `rebuild` below does.
    QVDatabaseDefault& load(const std::string& elements) {
        write(elements);
        return *QVDatabaseDefault::shared();
    }

    // Keeps the order of the records, so a test can check the sorting as well as the content.
    template <class Record>
    static std::vector<int> idsOf(const std::vector<Record*>& records) {
        std::vector<int> ids;
        for (const Record* record : records) ids.push_back(record->id);
        return ids;
    }

    support::DataFolder data;
};

TEST_F(ItemDatabase, FindsDeclaredRecordsByIdAndClass) {
    // The attribute of a `Group` may have any name, as only its value declares the class. Records
    // are found at any depth, as the nested cow shows.
    const auto& db = load(R"(<Item id="1"/> <Group/> <Group any="Item"/> <Group name="Animal"/>
        <Item id="30"/> <Item name="no id"/> <Item id="20" name="first"/> <Item id="20" name="second"/>
        <Item id="5" name="hay"/> <nested><Animal id="5" name="cow"/></nested>)");

    // The list is ordered by id and not by the file, which has 30, 20 and 5. Of the two records 20
    // the first one stays, and the record without an id is left out.
    EXPECT_THAT(idsOf(db.itemList), ElementsAre(5, 20, 30));
    EXPECT_EQ(db.objectForKey(1), nullptr) << "it came before its group";
    // A text key is read up to its first character that is not a digit, so "20abc" finds record
    // 20.
    EXPECT_EQ(db.itemForKey("20abc")->name, "first");
    EXPECT_EQ(db.animalForKey(20), nullptr);
    EXPECT_EQ(db.objectForKey(5)->name, "cow") << "animals are loaded before items";
    // The reader is gone once the database is built, so the records cannot depend on it.
    EXPECT_EQ(QVDBLocalXMLParser::existing(), nullptr);
}

TEST_F(ItemDatabase, ConvertsAttributesAndKeepsDefaultsForMissingOnes) {
    const auto& db = load(R"(<Group n="Building"/><Group n="Item"/><Group n="Level"/><Group n="Achievement"/>
        <Group n="Chest"/> <Chest id="6" type="chest" sell_coin="12" maxsell_coin="2.5" number="3"
        destoryassetposinfo="4,5"/> <Chest id="7"/>
        <Building id="1" grid="3,2" height="1.5" input_id="1,,2|3" build_time="60s"/> <Building id="2" grid="3"/>
        <Item id="3" input_id="7:2,8:1,9"/> <Level id="4" levelupexp="100" levelupexpC="300"/> <Achievement id="5"/>)");

    const QVBuildingDefault& shed = *db.buildingForKey(1);
    EXPECT_THAT(shed.grid, FieldsAre("3,2", 3, 2));
    EXPECT_EQ(shed.height, 1.5f);
    EXPECT_EQ(shed.build_time, 60);
    // The same text gives different lists: `ints()` splits "1,,2|3" at commas and bars and skips
    // the empty piece, while `piecesWithBars()` splits at commas alone and keeps "2|3" together.
    EXPECT_THAT(shed.input_id.ints(), ElementsAre(1, 2, 3));
    EXPECT_THAT(shed.input_id.piecesWithBars(), ElementsAre("1", "2|3"));
    // An index past the end gives 0 instead of failing.
    EXPECT_EQ(shed.input_id.intValue(3), 0);
    // A grid with a single number keeps its text, but both of its sides stay at the default of -1.
    EXPECT_THAT(db.buildingForKey(2)->grid, FieldsAre("3", -1, -1));

    // The last piece, "9", has no colon and therefore makes no pair.
    EXPECT_THAT(db.itemForKey(3)->input_id.pairs(), ElementsAre(FieldsAre(7, 2), FieldsAre(8, 1)));
    // The missing cost reads as 0 through `itemForKey` but as -1 through `objectForKey`, so the
    // two lookups are not interchangeable for this field.
    EXPECT_EQ(db.itemForKey(3)->coin_cost, 0);
    EXPECT_EQ(db.objectForKey(3)->coin_cost, -1);
    // When both attributes are present, `levelupexpC` wins over `levelupexp`: 300 and not 100.
    EXPECT_EQ(db.levelForKey(4)->getLevelupexp(), 300);
    EXPECT_EQ(db.achievementForKey(5)->updateCount, -1);

    ASSERT_THAT(idsOf(db.chestList), ElementsAre(6, 7));
    const QVChestDefault& chest = *db.chestList[0];
    EXPECT_EQ(chest.type, "chest");
    EXPECT_EQ(chest.sell_coin, 12);
    EXPECT_EQ(chest.maxsell_coin, 2.5f);
    EXPECT_EQ(chest.number, 3);
    EXPECT_THAT(chest.destoryassetposinfo.ints(), ElementsAre(4, 5));
    EXPECT_THAT(db.chestList[1]->assetposinfo.ints(), IsEmpty());
    EXPECT_EQ(db.chestList[1]->maxsell_coin, 0);
}

TEST_F(ItemDatabase, TheShopIsSortedByLevelThenByFallingId) {
    const auto& db = load(R"(<Group n="Building"/> <Building id="1" unlock_level="4"/>
        <Building id="10" in_store="0" unlock_level="2"/> <Building id="20" in_store="1" unlock_level="2"/>
        <Building id="30" in_store="2" unlock_level="8" unlock_charmLevel="3"/>
        <Building id="40" in_store="2" unlock_level="9" unlock_charmLevel="1"/>)");

    // Record 1 has no `in_store` and is put in by hand, which shows that the records a caller
    // brings along are sorted with the rest.
    std::vector<QVDBBaseDefault*> list{db.objectForKey(1)};
    db.getShopItemList(list);
    // Records 20 and 10 share level 2, so the higher id leads, and record 1 follows with level 4.
    // Record 40 precedes 30 although its level is 9 against 8, because their charm levels, 1 and
    // 3, decide between them.
    EXPECT_THAT(idsOf(list), ElementsAre(20, 10, 1, 40, 30));
}

TEST_F(ItemDatabase, ACircularShopOrderLosesNothing) {
    std::string elements = R"(<Group n="Building"/>)";
    for (int id = 1; id <= 60; ++id) {
        // Even ids have the charm level -1 and odd ones 100 - id, which makes the order run in a
        // circle: 1 comes before 2 and 2 before 3 by level, but 3 comes before 1 by charm level,
        // 97 against 99. `std::sort` must not be given such a comparison, as its behaviour is then
        // undefined.
        elements += fmt::format(R"(<Building id="{0}" in_store="0" unlock_level="{0}" unlock_charmLevel="{1}"/>)", id,
                                id % 2 == 0 ? -1 : 100 - id);
    }
    const auto& db = load(elements);

    std::vector<QVDBBaseDefault*> list;
    db.getShopItemList(list);
    // No order is right for such a circle, so only the content is compared: each building once.
    EXPECT_THAT(idsOf(list), UnorderedElementsAreArray(idsOf(db.buildingList)));
}

// Read as the end of the range, such a number would overflow the sums that the game makes with it.
TEST_F(ItemDatabase, ANumberBeyondItsFieldIsLeftOutWithALine) {
    const support::ProblemLog problems;
    const auto& db = load(R"(<Group n="Item"/><Group n="Building"/>
        <Item id="1" grow_second="99999999999999999999" speed_cash="-2147483649" maxsell_coin="1e39"
        input_id="7:4294967296" sell_coin="2147483647" output_exp="-2147483648"/>
        <Building id="2" grid="3,99999999999"/>)");

    const QVItemDefault& crop = *db.itemForKey(1);
    EXPECT_EQ(crop.grow_second, 0);
    EXPECT_EQ(crop.speed_cash, 0);
    EXPECT_EQ(crop.maxsell_coin, 0);
    // One number too large drops the whole list, including the 7 before the colon. Cut to 32 bits,
    // 4294967296 would have become 0.
    EXPECT_TRUE(crop.input_id.empty());
    // The two ends of the range are still valid; -2147483649 above is the first number below it.
    EXPECT_EQ(crop.sell_coin, 2147483647);
    EXPECT_EQ(crop.output_exp, -2147483648);
    // Here the text goes too, unlike a grid that merely lacks its second number.
    EXPECT_THAT(db.buildingForKey(2)->grid, FieldsAre("", -1, -1));
    EXPECT_THAT(problems.lines(),
                UnorderedElementsAre(HasSubstr("record 1 has grow_second="), HasSubstr("record 1 has speed_cash="),
                                     HasSubstr("record 1 has maxsell_coin="), HasSubstr("record 1 has input_id="),
                                     HasSubstr("record 2 has grid=")));
}

TEST_F(ItemDatabase, TheReaderAlsoKnowsUndeclaredRecords) {
    // Only the file is written, because the reader is asked directly and no database is wanted.
    write(R"(<Odd id="7" name="first"/><Odd id="7" name="last"/>)");
    const QVDBLocalXMLParser& reader = *QVDBLocalXMLParser::shared();

    // For a repeated id the two lookups differ: `itemforkey` gives the first record and
    // `getObjectByKey` the last. Similarly, `groupforkey` does not find a class that no `Group`
    // declares, while `getGroupByKey` does.
    EXPECT_EQ(reader.itemforkey(7)->at("name"), "first");
    EXPECT_EQ(reader.getObjectByKey("7")->valueForKey("name"), "last");
    EXPECT_EQ(reader.getGroupByKey("Odd")->at("7"), reader.getObjectByKey("7"));
    EXPECT_EQ(reader.groupforkey("Odd"), nullptr);
}

// The game builds the database again whenever it starts over, and each time it gets what the file says then.
TEST_F(ItemDatabase, EachBuildHasRecordsOfItsOwnMadeFromTheFileAsItIsNow) {
    const support::ProblemLog problems;
    const auto rebuild = [this](const char* elements) {
        // Without the purge `shared()` would return the database already built and never look at
        // the changed file. A null text stands for a file that does not exist.
        QVDatabaseDefault::purge();
        elements ? write(elements) : void(engine::files::remove(data.path() + QVDBLocalXMLParser::kFile));
        return RefPtr<QVDatabaseDefault>(QVDatabaseDefault::shared());
    };
    const char* hay = R"(<Group n="Item"/><Item id="5" name="hay" sell_coin="3" grow_second="99999999999999999999"/>)";
    const RefPtr<QVDatabaseDefault> first = rebuild(hay);
    // `first` keeps the old database alive, so a record shared between two builds would show 99 in
    // the next line.
    first->itemForKey(5)->sell_coin = 99;
    EXPECT_EQ(rebuild(hay)->itemForKey(5)->sell_coin, 3);
    // The bad number is reported once for each build, so the second one did read the attributes
    // again.
    EXPECT_THAT(problems.lines(),
                ElementsAre(HasSubstr("record 5 has grow_second="), HasSubstr("record 5 has grow_second=")));

    // The order matters: a good file follows the broken one, to show that a failed build leaves
    // nothing behind for the next.
    const std::pair<const char*, const char*> files[] = {
        {R"(<Group n="Item"/><Item id="5" name="corn"/>)", "corn"},
        {R"(<Group n="Item"/><Item id="5")", ""},
        {hay, "hay"},
        {nullptr, ""},
    };
    for (const auto& [elements, name] : files) {
        // The temporary pointer ends with this statement, but the shared database still holds the
        // record until the next purge.
        const QVItemDefault* item = rebuild(elements)->itemForKey(5);
        EXPECT_EQ(item ? item->name : "", name) << (elements ? elements : "no file");
    }
}

TEST_F(ItemDatabase, AMalformedFileIsNamedAndLeavesItEmpty) {
    const support::ProblemLog problems;
    // Item 1 stands complete before the broken element and is still not found: the file is taken
    // whole or not at all.
    EXPECT_EQ(load(R"(<Group n="Item"/><Item id="1"/><Item)").objectForKey(1), nullptr);
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("database.local.xml")));
}

}  // namespace
