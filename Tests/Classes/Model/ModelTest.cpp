/*
 * Checks the game's records and session by feeding them server replies and reading back the
 * states, prices, limits and lists they work out. The fixture first prepares a game, then puts a
 * small item database of its own in front of the search paths, so expected figures come from the
 * rows in kDatabase. Tests mostly follow one path: reply turns text into a dictionary, own or a
 * session loader takes it in, and the getters are compared with numbers worked out by hand. Growth
 * and work are tested by moving a record's stored time against now(), not by waiting. A visit
 * changes which player some calls refer to, so its place among the calls matters.
 */
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Core/Files.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVFarm.h"
#include "Model/QVFruit.h"
#include "Model/QVGameSession.h"
#include "Model/QVGarbages.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Model/QVUserRecords.h"
#include "Model/QVWishWell.h"
#include "Net/QVNetDefault.h"
#include "Net/WireFormat.h"
#include "Support/Folders.h"
#include "Support/Scenario.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVLocalNotification.h"

namespace {

using namespace Tolvane;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using State = QVEntity::BuildingState;

// These ids have rows in kDatabase, and the timings and counts in the tests depend on those rows,
// so the two must change together.
constexpr int kTree = 210001;
constexpr int kKennel = 220010;
constexpr int kDog = 10005;
constexpr int kZebra = 10012;

// Id 999 has no row here, and the tests use it as the unknown item. Changing a figure in a row
// shifts the expected values of the tests that use it: second_to_output 100, for instance, is why
// a job begun at now() - 99 ends at now() + 1.
constexpr char kDatabase[] = R"(<Data>
  <Group name="Animal"/><Group name="Building"/><Group name="Item"/><Group name="Level"/><Group name="Garbage"/>
  <Group name="PlayerGarbageItem"/><Group name="ActivityGarbage"/><Group name="PlayerActivityGarbageItem"/>
  <Group name="Achievement"/><Group name="Mission"/><Group name="AnimalProperty"/>
  <Level id="1" levelupexp="10" charmValue="100"/>
  <Level id="2" levelupexp="30" charmValue="250" unlockItem="220007,210001,220001"/>
  <Level id="3" levelupexp="60" charmValue="500"/>
  <Item id="320001" type="crop" data_type="seed" grow_second="60"/>
  <Item id="320098" type="crop" data_type="seed" grow_second="2147483647"/>
  <Item id="334005" type="machine" data_type="material" second_to_output="100"/>
  <Item id="100003" type="machine" data_type="material"/>
  <Item id="100026" type="ticket" data_type="ticket"/>
  <Building id="220001" type="farmland" in_store="0" coin_cost="5" coin_add="2"/>
  <Building id="210001" type="fruit" in_store="3" second_to_output="100"/>
  <Building id="220007" type="pasture" in_store="0" input_id="10002" step_by="1:2:100,10:5:200,20:6:300"/>
  <Building id="220010" type="pethouse"/>
  <Building id="220051" type="zoo" input_start="2"/>
  <Building id="230012" type="workshop" name="FeedMill"/>
  <Building id="230013" type="workshop" name="Bakery" build_time="600"/>
  <Building id="240004" type="wishWell"/>
  <Animal id="10002" coin_cost="10" coin_add="4"/>
  <Animal id="10005" grow_second="100"/>
  <Animal id="10012" grow_second="1000" speed_cash="4" care_value="2"/>
  <AnimalProperty id="90001"/><AnimalProperty id="90003"/>
  <Garbage id="400001" type="garbage" input_id="100010"/>
  <PlayerGarbageItem id="410001" dataid="1" itemid="400001"/>
  <PlayerGarbageItem id="410002" dataid="2" itemid="400001"/>
  <ActivityGarbage id="420001" type="ActivityGarbage"/>
  <PlayerActivityGarbageItem id="430001" dataid="1" itemid="420001"/>
  <Achievement id="60001" stages="5,50,500"/>
  <Achievement id="50001" stage1="101,102" stage2="103"/>
  <Mission id="820001" complete="2"/>
  <Mission id="810003" complete="1"/>
  <Mission id="840001" complete="1" condition="320001"/>
</Data>)";

// Reply data, written with single quotes.
Dictionary* reply(std::string json) {
    // Each single quote becomes a double one, so a text inside the data cannot contain an
    // apostrophe.
    std::ranges::replace(json, '\'', '"');
    return autoreleased(WireFormat::read(json));
}

class Model : public support::Scenario {
protected:
    // The order matters: the file is written first, then its folder goes to the front of the
    // search paths, ahead of those that prepare left there. The purge comes last, so that a
    // database loaded earlier is not used in place of this one.
    void SetUp() override {
        game.prepare();
        files::write(m_folder.path() + "database.local.xml", kDatabase);
        std::vector<std::string> folders = files::searchPaths();
        folders.insert(folders.begin(), m_folder.path());
        files::setSearchPaths(folders);
        QVDatabaseDefault::purge();
    }

    // Cut to whole seconds, like the times in the records. Tests set times relative to it, such as
    // now() - 30 for a crop sown half a minute ago, and count on the clock standing still between
    // the lines of a test.
    int now() const { return static_cast<int>(game.now()); }
    QVPlayer& player() const { return *activePlayer(); }
    QVGameSession& session() const { return *gameSession(); }
    // Starts a visit to a newly created player. It lasts until the neighbour is set to null, as
    // the train test does.
    void visit() { QVGameController::shared()->setNeighbor(QVPlayer::create()); }

    // Goes the way of a loaded building: the item id picks the class, the data fills it, and the
    // player takes it in. The cast gives null when the id makes another class than Record, so the
    // two must match. With the default data each record gets dataid 7, so a test that looks one up
    // by its id should pass its own.
    template <class Record = QVEntity>
    Record* own(int itemId, const std::string& json = "{'dataid':7,'place_time':1,'level':1}") {
        QVEntity* record = QVPlayer::createQVEntityByItemId(itemId);
        record->setData(reply(json));
        player().addBuilding(record);
        return dynamic_cast<Record*>(record);
    }

    // Sums up the player's own cells in order, also during a visit: "goods" where a trade lies,
    // otherwise the cell's marker.
    std::vector<std::string> stall() const {
        std::vector<std::string> cells;
        for (const TradeCell& cell : session().ownTradeCells) cells.push_back(cell.trade ? "goods" : cell.marker);
        return cells;
    }

private:
    support::TempFolder m_folder;
};

// Four filled cells under the keys 0 to 3, with two plain numbers beside them that must not become
// cells. It may be passed to fmt::format as an argument, where its braces need no doubling, but
// not as the format itself.
const char* const kFourCells =
    "{'0':{'dataid':5},'1':{'dataid':6},'2':{'dataid':7},'3':{'dataid':8},'ad_cdstart':0,'point_time':0}";

TEST_F(Model, AFieldGrowsRipensAndCanBeSpedUp) {
    auto* field = own<QVFarm>(ItemId::kField);
    field->setState();
    EXPECT_EQ(field->getBuildState(), State::WaitingToProduce);

    field->startProduce("320001");
    // The crop takes 60 seconds. At exactly half, 30, the picture has already changed but the
    // state has not; the state follows at 31. At 60 both are ripe.
    const struct {
        int age;
        State state;
        int picture;
    } stages[] = {{29, State::Producing, 0},
                  {30, State::Producing, 1},
                  {31, State::ProducingPastHalf, 1},
                  {60, State::ReadyToHarvest, 2}};
    for (const auto& stage : stages) {
        field->plant_time = now() - stage.age;
        field->setState();
        EXPECT_EQ(field->getBuildState(), stage.state) << stage.age;
        EXPECT_EQ(field->getCacheKeyNum(), stage.picture) << stage.age;
    }

    field->startProduce("320001");
    field->speedUp();
    EXPECT_TRUE(field->isReadyToHarvest());
}

// Added to a time, the longest span that the item database can hold would overflow.
TEST_F(Model, ACropOfTheLongestGrowthNeitherOverflowsNorRipensUnlessSpedUp) {
    auto* field = own<QVFarm>(ItemId::kField);
    field->startProduce("320098");
    field->setState();
    EXPECT_EQ(field->getBuildState(), State::Producing);
    // Sown this very second, so the whole span is left: 2147483647 - 0.
    EXPECT_EQ(field->getProductTimeLeft(), std::numeric_limits<int>::max());
    EXPECT_EQ(field->getCacheKeyNum(), 0);
    field->speedUp();
    EXPECT_TRUE(field->isReadyToHarvest());
}

TEST_F(Model, ATreeBearsThreeCropsAndAFourthOnceRevived) {
    auto* tree = own<QVFruit>(kTree);
    tree->plant_time = now() - 100;
    EXPECT_FALSE(tree->isProducing() || tree->isReadyToHarvest()) << "the second between growing and ripe";

    // Picks the first fruit left until harvestFruit reports that the crop is finished. The count
    // starts at 1 because the pick that ends the loop is a fruit as well. The speed-up comes
    // first, since there must be ripe fruit to pick.
    const auto pickCrop = [tree] {
        tree->speedUp();
        int picked = 1;
        while (!tree->harvestFruit(tree->fruitstringArray().at(0))) ++picked;
        return picked;
    };
    for (const int fruits : {2, 3, 4}) EXPECT_EQ(pickCrop(), fruits);
    // True only for the call that turns the tree withered; the second call finds nothing to
    // change.
    EXPECT_TRUE(tree->setTreeState());
    EXPECT_EQ(tree->getBuildState(), State::Withered);
    EXPECT_FALSE(tree->setTreeState());

    // Revival grants one more crop, not three: after its four fruits the tree is withered again.
    tree->relive();
    EXPECT_TRUE(tree->isProducing());
    EXPECT_EQ(pickCrop(), 4);
    EXPECT_TRUE(tree->isWithered());
    EXPECT_THAT(tree->fruitstringArray(), IsEmpty());

    EXPECT_THAT(own<QVFruit>(kTree, "{'harvest_cnt':3,'harvest_state':'1,0'}")->fruitstringArray(), ElementsAre(1, 2));
}

TEST_F(Model, AWorkshopIsBuiltOpenedAndWorksThroughItsQueue) {
    // build_time is 600, so a workshop placed 599 seconds ago is still being built, and moving
    // place_time back by one second completes it.
    auto* bakery = own<QVWorkshop>(ItemId::kBakery, fmt::format("{{'dataid':7,'place_time':{}}}", now() - 599));
    std::vector<std::string> heard;
    NotifyUtil::shared()->addObserver(
        bakery, [&](Ref* step) { heard.push_back(textOf(step)); }, Notification::kNewbieTutorial);
    // The tutorial is switched on before the state changes, as the observer expects to hear of the
    // completed building as a tutorial step.
    session().useGuide1 = 1;
    const auto state = [bakery] {
        bakery->setState();
        return bakery->getBuildState();
    };
    EXPECT_EQ(state(), State::Constructing);
    --bakery->place_time;
    EXPECT_EQ(state(), State::ConstructionComplete);
    EXPECT_THAT(heard, ElementsAre("completed230013"));

    bakery->level = 1;
    // The unknown 999 is dropped, but the job after it keeps index 2, its place in the server's
    // list. Both remaining jobs began 99 seconds ago and take 100, so they end at now() + 1.
    bakery->setWorkInfo(fmt::format("334005:{0},999:{0},334005:{0}", now() - 99));
    ASSERT_EQ(bakery->producingList.size(), 2);
    EXPECT_EQ(bakery->producingList[1].time, now() + 1);
    EXPECT_EQ(bakery->producingList[1].index, 2);
    EXPECT_EQ(state(), State::WaitingToProduce);

    // One second older, both jobs have run their full 100 seconds and move to the finished list.
    bakery->setWorkInfo(fmt::format("334005:{0},334005:{0}", now() - 100));
    EXPECT_EQ(bakery->finishedList.size(), 2);
    EXPECT_EQ(state(), State::ReadyToHarvest);
}

TEST_F(Model, StarsAndTheMerchantsBuffShortenProduction) {
    // A buff counts only while its end lies after now(), so a buffLeft of 0 has run out. Stars
    // that shorten the work come before the buff: a feed mill with one star keeps 0.95 although
    // the buff alone would give 0.85. The bakery gains nothing from two stars, so there the buff
    // applies.
    const struct {
        int itemId, stars, buffLeft;
        float rate;
    } cases[] = {{ItemId::kBakery, 2, 0, 1},       {ItemId::kBakery, 2, 1, 0.85f},  {ItemId::kBakery, 3, 0, 0.85f},
                 {ItemId::kFeedMill, 1, 1, 0.95f}, {ItemId::kFeedMill, 2, 0, 0.9f}, {ItemId::kFeedMill, 0, 1, 0.85f}};
    session().buffid = QVGameSession::kFastWorkshopBuff;
    for (const auto& [itemId, stars, buffLeft, rate] : cases) {
        auto* workshop = own<QVWorkshop>(itemId);
        workshop->lv = stars;
        session().buffExpireTime = now() + buffLeft;
        EXPECT_EQ(workshop->calculateReduceTimeRate(), rate) << itemId << " " << stars;
    }
}

TEST_F(Model, AZooAnimalGrowsUpWithItsFirstMealAndBreedsOnceCaressed) {
    auto* zebra = make<QVNewAnimal>();
    zebra->setNewAnimal(fmt::format("10012:{}:0:1:0:3", now() - 400), 2, own<QVNewAnimalHouse>(ItemId::kZooHouse));
    EXPECT_EQ(zebra->getPetId(), "10012:2");
    EXPECT_EQ(zebra->animalProperty->id, 90003);
    // 600 of 1000 seconds are left, and speed_cash is 4 for the whole span: 4 * 0.6 = 2.4, which
    // is charged as 3.
    EXPECT_EQ(zebra->getSpeedPoint(), 3);
    EXPECT_FALSE(zebra->isFeedable());

    zebra->speedup();
    EXPECT_TRUE(zebra->isFeedable());
    zebra->eatFood();
    EXPECT_TRUE(zebra->isHarvestable());
    EXPECT_FALSE(zebra->canBreed());
    // care_value is 2, so two caresses are given before breeding is expected.
    zebra->doCaress();
    zebra->doCaress();
    EXPECT_EQ(zebra->caress, 2);
    EXPECT_TRUE(zebra->canBreed());

    zebra->harvest();
    // The harvest starts the whole grow_second of 1000 again, whatever was sped up before.
    EXPECT_EQ(zebra->getRemainHarvestTime(), 1000);
    zebra->speedup();
    EXPECT_EQ(zebra->getRemainHarvestTime(), 0);
    EXPECT_EQ(zebra->feedTime, zebra->productTime);
}

TEST_F(Model, TheAccountIsPutRightAsItIsRead) {
    player().setData(reply("{'level':1,'exp':30,'photourl':'3','socialxpbad':130,'charmValue':9,'facebookId':'a/b'}"));
    // The level is worked out from exp, not taken from the reply: 30 reaches the levelupexp of
    // level 2, which leads to level 3.
    EXPECT_EQ(player().level, 3);
    EXPECT_EQ(player().photourl, "3");
    // socialxpbad, 130, is used and charmValue, 9, is not. It lies between 100 and 250, so the
    // level is 2, the span 250 - 100 = 150 and the progress 130 - 100 = 30.
    EXPECT_EQ(player().getCharmLevel(), 2);
    EXPECT_EQ(player().getCharmMaxAndMin().span, 150);
    EXPECT_EQ(player().getCharmMaxAndMin().progress, 30);
    EXPECT_THAT(player().getFacebookPictureUrl(), testing::EndsWith("/a%2Fb/picture?type=square"));

    player().setData(reply("{'level':2,'exp':0,'photourl':'8','socialxpbad':50000}"));
    EXPECT_EQ(player().level, 2) << "a level is never taken away";
    EXPECT_EQ(player().photourl, "7");
    // Values have upper bounds: 50000 charm comes back as 48679, just as photourl 8 comes back as
    // 7 and 100 gift cards as 40.
    EXPECT_EQ(player().charmValue, 48679);
    EXPECT_EQ(player().getCharmLevel(0), 30);
    player().updatePlayerData(PlayerValue::kGiftCard, 100);
    EXPECT_EQ(player().giftCard, 40);
}

TEST_F(Model, AWorldLoadsPastWhatIsUnknown) {
    player().level = 15;
    player().initBuildings(reply(R"({'buildings':[{'itemid':999},{'itemid':220001,'dataid':4},'junk'],
        'wishingWell':{'itemid':999},'garbages':[1],'activityGarbages':[{'dataid':1}]})"));
    // The unknown item and the text that is no record are skipped, and loading carries on with the
    // rest.
    EXPECT_EQ(player().entities.size(), 1);
    ASSERT_EQ(player().garbages.size(), 1);
    // The server lists garbage that is already gone. The database has dataid 1 and 2, the reply
    // names 1, so 2 is left.
    EXPECT_EQ(player().garbages[0]->dataid, 2);
    EXPECT_EQ(player().garbages[0]->getInputId(), 100010);
    EXPECT_THAT(player().activityGarbages, IsEmpty());

    player().level = 16;
    Dictionary* helped = reply("{'activityGarbages':[{'dataid':1,'helped_state':2}]}");
    player().initBuildings(helped);
    EXPECT_EQ(player().activityGarbages.size(), 1);
    visit();
    QVPlayer* neighbor = QVGameController::shared()->getNeighbor();
    neighbor->level = 16;
    neighbor->initBuildings(helped);
    // The same reply at the same level gives the own farm one piece, but a neighbour's farm none.
    EXPECT_THAT(neighbor->activityGarbages, IsEmpty());
}

TEST_F(Model, TheWellLoadsWithItsWishesAndTables) {
    // The tables arrive before the well exists and must still be there when initBuildings creates
    // it.
    QVGameController::shared()->setWishWellDic(
        reply("{'openItems':'100003:4','wishingItems':'1:2:3,334005:1:50','gridPoints':'0,5'}"));
    player().initBuildings(reply(R"({'wishingWell':{'itemid':240004,'dataid':9,'cost_coin':70,
        'work_info':'334005:2:500,0:0:0,0:0:0,0:0:0,100003:1:400'}})"));

    const auto* well = dynamic_cast<QVWishWell*>(player().getBuilding(9));
    ASSERT_TRUE(well);
    EXPECT_EQ(well->costCoin, 70);
    // The text reads item, count, time, while the record holds item, time, index, count. Slots of
    // 0:0:0 give no entry but are still counted, so 100003 keeps index 4.
    EXPECT_THAT(well->producingList, ElementsAre(testing::FieldsAre("334005", 500, 0, 2)));
    EXPECT_THAT(well->finishedList, ElementsAre(testing::FieldsAre("100003", 400, 4, 1)));
    EXPECT_EQ(well->openItemsDict->intValue(100003), 4);
    EXPECT_EQ(well->wishingItemsDict->array(1)->intValue(2), 50);
    EXPECT_EQ(well->gridPointsDict->intValue(1), 5);
}

TEST_F(Model, AnimalsAreCountedByTheirIdsAlone) {
    own(kKennel, "{'pet1':'10005:1710012000:0','pet3':'10005:0:0'}");
    own(ItemId::kZooHouse, "{'feed_info':'10012:1710005000:0,10013:0:0'}");
    // The two dogs sit in pet1 and pet3 with different times after the id; the gap at pet2 and
    // those times make no difference.
    EXPECT_EQ(player().getAnimalCount(kDog), 2);
    EXPECT_EQ(player().getAnimalCount(kZebra), 1);
}

TEST_F(Model, PricesAndLimitsRiseWithWhatIsOwned) {
    player().level = 12;
    // step_by reads level, limit, price. At level 12 the steps 1:2:100 and 10:5:200 are open: the
    // first two houses cost 100 and the next ones 200, up to five in all.
    EXPECT_EQ(player().getBuyableItemCoinPrice(ItemId::kChickenHouse), 100);
    for (int i = 0; i < 3; ++i) own(ItemId::kChickenHouse, "{'feed_info':'0,0,0,0'}");
    EXPECT_EQ(player().getBuyableItemCoinPrice(ItemId::kChickenHouse), 200);
    EXPECT_EQ(player().getShopItemLimitById(ItemId::kChickenHouse), 5);
    EXPECT_EQ(player().getBuyableItemCoinPrice(ItemId::kChicken), 10 + 4 * 2);

    own(ItemId::kField);
    // coin_cost 5 plus coin_add 2 for the one field owned.
    EXPECT_EQ(player().getBuyableItemCoinPrice(ItemId::kField), 7);
    EXPECT_EQ(player().getShopItemLimitById(ItemId::kField), 1);
    session().updateAchievementOnRes(reply("{'shopItemLimit':{'220001':9}}"));
    // A limit sent by the server replaces the one worked out here.
    EXPECT_EQ(player().getShopItemLimitById(ItemId::kField), 9);
}

TEST_F(Model, TheShopAnnouncesWhatIsUnlockedAndNotOwned) {
    player().level = 2;
    own(ItemId::kField);
    session().setUnlockItemsInShop();
    // Level 2 unlocks 220007, 210001 and 220001. The field is owned already, and the tree, whose
    // in_store is 3, is not announced either, which leaves one.
    ASSERT_EQ(session().newUnlockItems.size(), 1);
    EXPECT_EQ(session().newUnlockItems[0]->id, ItemId::kChickenHouse);
}

TEST_F(Model, ThePackageKeepsItsPartsAndNeverGoesBelowZero) {
    session().setLoadGameData(reply(R"({'package':{'item':[{'id':100026,'count':1},{'id':334005,'count':3},
        {'id':100003,'count':3},{'id':999,'count':3}]}})"));
    // 3 + 3: the ticket is not a material, and 999 is unknown.
    EXPECT_EQ(session().getMaterialItemNum(), 6);
    EXPECT_TRUE(session().getSortPackageItems(session().materialPackage)->get<Dictionary>(0)->contains(ItemId::kEgg));
    EXPECT_EQ(session().packageToStr(), "");

    session().updatePackageItemCountById("334005", -5);
    session().updatePackageItemCountById(ItemId::kWheat, 2);
    session().updatePackageItemCountById(999, 2);
    session().checkPackage = 1;
    // Taking 5 from 3 leaves 0 rather than -2, and the entry stays in the list. The unknown 999 is
    // not added. Before checkPackage was set, the same call gave an empty text.
    EXPECT_EQ(session().packageToStr(), "320001:2,334005:0,100003:3,100026:1,");

    EXPECT_TRUE(player().isLastSeed("320001", 2));
    own<QVFarm>(ItemId::kField)->startProduce("320001");
    // The package still holds both seeds, but a third now grows in the field, so those two are no
    // longer the last.
    EXPECT_FALSE(player().isLastSeed("320001", 2));
}

// The stages' figures come from the server, and their sum overflowed.
TEST_F(Model, AHomeOfCountlessStarsHasItsLastLook) {
    session().setLoadGameData(reply(R"({'achievementlist':[{'dataid':60001,'status':'2147483647,1,0'},
        {'dataid':60002,'status':'2147483647,2147483647,2147483647'},{'dataid':60003,'status':'1,-2147483648,0'}]})"));
    // Four of the figures are each the largest int, and one is the lowest, so a plain int sum
    // would leave its range.
    EXPECT_EQ(session().getHomeLevel(), 9);
}

TEST_F(Model, AchievementsEarnRewardsAndABiggerHome) {
    session().setLoadGameData(reply(R"({'achievementlist':[{'dataid':60001,'score':49,'status':'1,1,0'},
        {'dataid':60002,'status':'2,2,2'}],'collectionInfo':[{'id':50001,'collected':[0,0,0]}]})"));
    EXPECT_EQ(session().getHomeLevel(), 4);
    EXPECT_FALSE(session().canGetAchievementReward());
    // The figure is added to the score, not put in its place: 49 + 451 = 500, which reaches the
    // third stage of 5,50,500.
    session().updateAchievementOnRes(reply("{'updateAchievement':{'60001':451}}"));
    EXPECT_TRUE(session().canGetAchievementReward());
    EXPECT_EQ(session().finishedAchievementId, 60001);
    EXPECT_EQ(session().finishedAchievementStep, 3);

    session().updatePicture(103);
    // 103 is the third picture when stage1 and stage2 are read as one list, so the third flag is
    // set.
    EXPECT_THAT(session().pictures[0]->collected, ElementsAre("0", "0", "1"));
}

TEST_F(Model, AServerRecordTakesEachReplyWhole) {
    QVUserOrder* order = QVUserOrder::create();
    order->setData(reply("{'dataid':'12abc','helped_uid':'5'}"));
    // The leading digits are read and the rest is dropped; a dictionary in the same place reads as
    // 0.
    EXPECT_EQ(order->dataid, 12);
    order->setData(reply("{'dataid':{'0':'7'}}"));
    EXPECT_EQ(order->dataid, 0);
    EXPECT_EQ(order->helped_uid, 0) << "a key left out is no longer true";

    const auto page = makeRef<QVUserPicture>();
    page->setData(reply("{'id':999,'isSpuerAnimal':1,'collected':[0,0,0]}"));
    // Without a database record, the page cannot tell which place 101 has, so no flag changes.
    page->update(101);
    EXPECT_EQ(page->isSpuerAnimal, 1) << "the server's word stands without a record";
    EXPECT_THAT(page->collected, ElementsAre("0", "0", "0"));
    page->setData(reply("{'id':50001,'isSpuerAnimal':1,'collected':[0,0,0]}"));
    EXPECT_EQ(page->isSpuerAnimal, 0) << "the record's word stands over the server's";
    page->update(103);
    EXPECT_TRUE(page->hasGetIndex(2));
    // The page has three places, 0 to 2; an index past the end reads as not collected.
    EXPECT_FALSE(page->hasGetIndex(3));

    const auto month = makeRef<QVUserSignIn>();
    month->setData(reply("{'itemDef':{'1':'a'},'awardDef':'b','remedyDef':{'2':'c'}}"));
    month->setData(reply("{'awardDef':{'3':'d'}}"));
    // setData replaces the whole record: tables that the second reply leaves out become null
    // instead of keeping the first reply's content.
    EXPECT_EQ(month->itemDef, nullptr);
    EXPECT_EQ(month->remedyDef, nullptr);
    EXPECT_EQ(Dictionary::orEmpty(month->awardDef).text("3"), "d");
}

TEST_F(Model, TheTutorialRunsOnlyForABeginnerWhoHasFinishedNoGuide) {
    // Each case after the first breaks one condition: the server did not ask for the guide, the
    // level is past 5, or guideInfo is present.
    const struct {
        int level;
        const char* data;
        int runs;
    } cases[] = {
        {5, "{'useGuide1':1}", 1}, {5, "{}", 0}, {6, "{'useGuide1':1}", 0}, {3, "{'useGuide1':1,'guideInfo':'x'}", 0}};
    for (const auto& [level, data, runs] : cases) {
        player().level = level;
        session().setLoadGameData(reply(data));
        EXPECT_EQ(session().useGuide1, runs) << level << data;
    }
}

TEST_F(Model, TheLoadedDataOutlivesItsReply) {
    session().setLoadGameData(reply(R"({'express':{'state':2},'lotteryData':{'wheels':{'1':'b','0':'a'}},
        'GFActivity':{'conf':{'5':'100020:30'}},'SignInActivity':{'awardDef':{'7':'100003:2'}},
        'rechargeCoin':[[500,'a','b','coin1']],'orderlist':[{'dataid':1},{'dataid':99,'order_output':'exp:4'}]})"));
    // The reply is autoreleased, and a frame passes here. What is read below must therefore be
    // held by the session itself.
    game.step();
    EXPECT_EQ(session().getPeddlersData()->intValue("state"), 2);
    // The wheels arrive as a dictionary with key 1 before key 0, and wheelsArr has them in key
    // order.
    EXPECT_EQ(session().getLotteryData()->array("wheelsArr")->text(0), "a");
    EXPECT_EQ(session().gfConf->get<Dictionary>(0)->text("itemCount"), "30");
    EXPECT_EQ(session().signinImages->section(0).text("imageid"), "100003");
    EXPECT_EQ(session().getCashCountByProductId("coin1"), "500");
    EXPECT_EQ(session().getCashCountByIdForIOS(101), "500");
    EXPECT_EQ(session().getCashCountByIdForIOS(201), "0");
    // The entry with dataid 99 is no ordinary order; it goes to the truck's reward, so only one of
    // the two remains in the list.
    EXPECT_EQ(session().orders.size(), 1);
    EXPECT_EQ(QVNpcManager::shared()->gettruckRewardData()->order_output, "exp:4");
}

TEST_F(Model, TheServerSchedulesAtMostThirtyDailyReminders) {
    session().setLoginData(reply("{'pushnotify':{'time':7200,'repeat':40,'message':'m','message_inactive':'i'}}"));
    // The first reminder has the bare key and the later ones are numbered, so notifyMsg29 is the
    // thirtieth. Of the 40 asked for, notifyMsg30 and beyond are not scheduled.
    for (const char* key : {"notifyMsg", "notifyMsg29", "message_inactive"}) {
        EXPECT_EQ(QVLocalNotification::shared()->getNotifyCount(key), 1) << key;
    }
    EXPECT_EQ(QVLocalNotification::shared()->getNotifyCount("notifyMsg30"), 0);
}

TEST_F(Model, FriendsSortByLevelAroundBushWithTheFeaturedOneNextToHim) {
    const auto uidsAfterLoading = [this](int featuredUntil) {
        session().refreshFriendList(
            reply("[{'gameuid':1,'level':2},{'gameuid':3006,'level':1},{'gameuid':2,'level':9,'help':1}]"),
            reply(fmt::format("[{{'gameuid':3,'level':4,'end':{}}},{{'gameuid':4,'level':20}}]", featuredUntil)),
            nullptr, nullptr, nullptr, nullptr);
        std::vector<int> uids;
        for (const QVPlayer* entry : session().getFriends()) uids.push_back(entry->gameuid);
        return uids;
    };
    // 1 and 3006 keep the front whatever their level, and the others follow from the highest level
    // down: 20, 9, 4. An end equal to now() is already over, so 3 gets its place after 3006 only
    // with now() + 1.
    EXPECT_THAT(uidsAfterLoading(now()), ElementsAre(1, 3006, 4, 2, 3));
    EXPECT_THAT(uidsAfterLoading(now() + 1), ElementsAre(1, 3006, 3, 4, 2));
    // The list's first entry is a text, not a player, so code that walks friendPlayers cannot
    // treat each entry as a player; getFriends leaves the text out.
    EXPECT_EQ(textOf(session().friendPlayers.front()), "facebookBind");

    EXPECT_EQ(session().needHelpFriends.size(), 1);
    session().updateNeedHelpFrind(2);
    EXPECT_THAT(session().needHelpFriends, IsEmpty());
}

TEST_F(Model, AStoresFriendsJoinTheServersListAndLendTheirNames) {
    QVFacebookRequestResult* answer = QVFacebookRequestResult::create();
    answer->addFriend("ann", "Ann", "", "12");
    session().addChannalFriendList(answer);
    // The store's friends are only kept at first; they join the list when the server's friends
    // arrive.
    EXPECT_THAT(session().getFriends(), IsEmpty());
    session().refreshFriendList(nullptr, reply("[{'gameuid':3,'level':4}]"), nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(session().getFriends().size(), 2);
    EXPECT_EQ(session().getFriends()[0]->displayname, "Ann");
    // The text uid is enough for a match, even though no friend has the game uid 77.
    EXPECT_TRUE(session().isFriend(77, "ann"));

    QVPlayer* visited = QVPlayer::create();
    visited->uid = "ann";
    session().setChannalFriendProperty(visited);
    EXPECT_EQ(visited->level, 12);
}

TEST_F(Model, AFieldIsFoundFromEachOfItsCells) {
    const QVEntity* field = own(ItemId::kField, "{'itemid':220001,'iso_x':4,'iso_y':6}");
    // The field covers two cells each way from its corner, x 4 to 5 and y 6 to 7, so {5, 7} is its
    // last cell and {6, 6} lies outside.
    EXPECT_EQ(CommUtil::getFarmLandByGridXY(5, 7), field);
    EXPECT_EQ(CommUtil::getFarmLandByGridXY(6, 6), nullptr);
    EXPECT_EQ(CommUtil::getFarmLandByGridXY(4, 5), nullptr);
}

TEST_F(Model, FacebookFriendsOpenStallCellsEvenDuringAVisit) {
    session().initTradeList(reply(kFourCells));
    EXPECT_THAT(stall(), ElementsAre("goods", "goods", "goods", "goods", "fblock", "buylock"));
    visit();
    session().addNewTradeCell(TradeCell::kFacebookEmpty);
    // The new cell goes in before the two locks, which stay at the end. It joins the player's own
    // stall although a neighbour is being visited.
    EXPECT_THAT(stall(), ElementsAre("goods", "goods", "goods", "goods", "fbempty", "fblock", "buylock"));
    EXPECT_THAT(session().neighbourTradeCells, IsEmpty());
    EXPECT_EQ(session().nextFBTradeCellFriends(), 5);
    EXPECT_EQ(session().nextBuyLockTradeCellPrice(), 5);
}

TEST_F(Model, CellsThatTheNpcBoughtWaitToBeCollected) {
    session().setLoadGameData(reply(fmt::format("{{'tradelist':{},'npcBuyState':{{'list':'5,7,9'}}}}", kFourCells)));
    EXPECT_TRUE(session().canGetTradeReward());
    QVUserTrade* sold = session().ownTradeCells[2].trade;
    // A frienduid of -1 marks the buyer as the NPC; dataid 7 is in the list, and it lies in the
    // third cell.
    EXPECT_EQ(sold->frienduid, -1);
    // Two steps finish the sale: this one takes 7 off the list of waiting cells, and
    // updateTradeList then empties the cell itself.
    session().updateNpcBuyState(7);
    session().updateTradeList(sold, -1);
    EXPECT_THAT(session().getNpcBuyState(), ElementsAre("5", "9"));
    EXPECT_EQ(stall()[2], "empty");
}

TEST_F(Model, AVisitLeavesTheOwnTrainAlone) {
    session().loadTrain(*reply("{'trainOrderlist':[{}],'trainOrderReward':'own','trainOrderStart':1}"));
    visit();
    // Loaded during a visit, this train belongs to the neighbour, and the getters return it until
    // the visit ends.
    session().loadTrain(*reply("{'trainOrderlist':[{},{}],'trainOrderReward':'theirs','trainOrderStart':2}"));
    EXPECT_EQ(session().getTrainOrderReward(), "theirs");
    QVGameController::shared()->setNeighbor(nullptr);
    EXPECT_EQ(session().getTrainOrderReward(), "own");
    EXPECT_EQ(session().getTrainOrderStart(), 1);
    EXPECT_EQ(session().getTrainOrderlist().size(), 1);
}

TEST_F(Model, TheFirstUnfinishedMerchantsTasksCountSteps) {
    session().onloadDataMerchants(reply(R"({'1':{'finishtimes':1},'3':{'finishtimes':0},'20':{'buffid':3},
        'itemconfig':{}})"));
    // Counted from zero over the merchants: the one under key 1 is finished, so the one under key
    // 3, at position 1, is current. Key 20 carries the buff, and itemconfig is no merchant.
    EXPECT_EQ(session().currentMerchant, 1);
    EXPECT_EQ(session().finishedMerchants, 1);
    EXPECT_EQ(session().buffid, 3);

    session().onloadDataMerchants(reply("{'1':{'str_a':'820001:1:5:0:1:1,810003:0:0:0:1:1,840001:0:0:0:1:1'}}"));
    const auto done = [this] {
        std::vector<bool> flags;
        for (const MerchantTask& task : session().merchantTasks) flags.push_back(task.iscomplete);
        return flags;
    };
    // The check at the top of the second round shows that nothing done at level 5 was counted. At
    // level 6 the same three calls complete two tasks; 820001 needs 2 and had 1 already.
    for (const int level : {5, 6}) {
        EXPECT_THAT(done(), ElementsAre(false, false, false));
        player().level = level;
        session().publicMerchants(MissionId::kTruckOrder);
        session().publicMerchants(MissionId::kStealFromFriend);
        session().countMerchantGoods(ItemId::kWheat);
    }
    EXPECT_THAT(done(), ElementsAre(true, false, true));
    // The middle task is left open by the calls above and is completed only here.
    session().completeTasksDoneAway();
    EXPECT_THAT(done(), ElementsAre(true, true, true));
}

TEST_F(Model, ASessionValueReadsOnlyAsItsOwnKind) {
    QVNetDefault::setIntValueForKey("uid", 5);
    QVNetDefault::setStringValueForKey("authcode", "5");
    // No conversion takes place: a number read as text gives an empty text, and the text "5" read
    // as a number gives 0.
    EXPECT_EQ(QVNetDefault::getStringValueForKey("uid"), "");
    EXPECT_EQ(QVNetDefault::getIntValueForKey("authcode"), 0);
}

class StoreChannelStall : public support::Scenario {};

TEST_F(StoreChannelStall, HasNoFacebookLockAndClimbsThePriceLadder) {
    game.prepare({.channel = "xiaomi"});
    QVGameSession& session = *gameSession();
    session.initTradeList(reply(kFourCells));
    // Each new cell pushes the lock one place on and moves the price one step up. After seven
    // purchases 4 + 7 = 11 cells are there, and the lock itself is gone.
    for (const int price : {5, 10, 50, 100, 200, 400, 600}) {
        EXPECT_EQ(session.ownTradeCells.back().marker, "buylock");
        EXPECT_EQ(session.nextBuyLockTradeCellPrice(), price);
        session.addNewTradeCell(TradeCell::kEmpty);
    }
    EXPECT_EQ(session.ownTradeCells.size(), 11);
    EXPECT_EQ(session.ownTradeCells.back().marker, "empty");
}

}  // namespace
