// What a client that is not the game may send, and what the server makes of it.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <iostream>

#include "Feature.h"
#include "GameData.h"
#include "GameServer.h"
#include "Lists.h"
#include "Store.h"
#include "Support/Dice.h"
#include "Support/Environment.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using Attacks = support::WireTest;

constexpr int kTicket = 100024;  // 3 cash
constexpr int kGreenTicket = 100030;
constexpr int kWheat = 320001;
constexpr int kPumpkin = 320011;     // 14,400 s, and 7 cash to hurry them all
constexpr int kWatermelon = 320012;  // from level 28
constexpr int kButter = 335002;      // 1,500 s
constexpr int kChick = 10002;
constexpr int kPig = 10010;
constexpr int kDog = 10033;  // not sold by the circus

// On the "grown" farm.
constexpr int kRipeField = 3;
constexpr int kPen = 48;
constexpr int kAppleTree = 33;
constexpr int kZooHouse = 69;
constexpr int kBakery = 55;
constexpr int kDairy = 56;  // of two cells
constexpr int kEmptyField = 9;
constexpr int kWell = 240004;

bool isUtf8Json(const std::string& text) {
    rapidjson::Document document;
    return !document.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str()).HasParseError();
}

struct Attack {
    const char* what;
    std::string command;
    Json params;
};

// A farm in the middle of things: pumpkins, a chick, a pig and a tree that have most of their time to go, a bakery
// under construction, a wish for a day, a pile of tickets near the top, no energy and no charm, a box of the ten days'
// offer to open, the timed offers over, the super pigs sold out to it, the newspaper's deal bought today, a dairy with
// both cells at work, the day's free spin of the lottery armed, the reward of the book's page of alpacas taken, and the
// peddler at the player's service, and the shrine open.
void shapeFarm(Account& account) {
    const std::int64_t now = account.now();
    (*account.object(kRipeField)).merge({{"plant_id", kPumpkin}, {"plant_time", now}});
    (*account.object(kPen))["feed_info"] = "10002:" + std::to_string(now);
    (*account.object(kZooHouse))["feed_info"] = "10010:" + std::to_string(now) + ":" + std::to_string(now) + ":0:0:1";
    (*account.object(kAppleTree)).merge({{"plant_time", now}, {"harvest_cnt", 0}});
    (*account.object(kBakery)).merge({{"level", 0}, {"place_time", now}});
    account.set(kGreenTicket, kMostOfAKind - 1);
    account.set(kEnergy, 0);
    account.set(kCharm, 0);
    account["lottery"].merge({{"freeTimes", 1}, {"freeDay", now / kDay}});
    for (const char* alpaca : {"10024", "10025", "10026", "10027"}) account["animalBook"]["animals"][alpaca] = 1;
    account["animalBook"]["50002"]["getReward1"] = 1;
    account["peddler"] = {{"perUseTime", 0}, {"serviceTime", now + kDay}};
    account["offers"]["tenDays"]["bought"] = 3;  // and the box not opened
    account["offers"]["end"] = now - kHour;
    account["events"]["LimitActivity"] = 1;
    account["events"]["FeteActivity"] = 1;
    account["superPigsBought"] = 40;
    account["newspaper"]["dealDay"] = now / kDay;
    (*account.object(kDairy))["work_info"] = fmt::format("{0}:{1},{0}:{2}", kButter, now, now + 1500);
    account.objectOf(kWell)->merge(
        {{"level", 1}, {"grids", 1}, {"work_info", "100004:1:" + std::to_string(now + kDay)}});
}

// On that farm, each must be refused.
std::vector<Attack> attacks() {
    const std::string pig = std::to_string(kPig);
    return {
        {"wraps round in 32 bits", "BuyItemCommand", {{"itemId", kTicket}, {"itemAccount", 1431655765}}},
        {"beyond 32 bits", "BuyItemCommand", {{"itemId", kTicket}, {"itemAccount", 1'000'000'000'000}}},
        {"beyond 64 bits", "BuyItemCommand", {{"itemId", kTicket}, {"itemAccount", "99999999999999999999"}}},
        {"a negative count", "BuyItemCommand", {{"items", {{"100024", -5}}}}},
        {"a count that is no number", "BuyItemCommand", {{"itemId", kTicket}, {"itemAccount", "2e9"}}},
        {"a stored count past its top", "BuyItemCommand", {{"itemId", kGreenTicket}, {"itemAccount", 2}}},
        {"coins sold back", "BuySouceByCash", {{"source", {{"type", "lackCoinBuy"}, {"num", -5000}}}}},
        {"a stall of 2^31 - 1",
         "order/TradeCmd",
         {{"action", "sendTrade"}, {"dataid", 0}, {"itemid", kWheat}, {"itemcnt", 2147483647}, {"price", 1}}},
        {"a stall above its price",
         "order/TradeCmd",
         {{"action", "sendTrade"}, {"dataid", 0}, {"itemid", kWheat}, {"itemcnt", 1}, {"price", 1000}}},
        {"a field hurried for a refund", "building/FarmlandSpeedUp", {{"dataid", kRipeField}, {"speed_cash", -1000}}},
        {"a field hurried for nothing", "building/FarmlandSpeedUp", {{"dataid", kRipeField}, {"speed_cash", 0}}},
        {"a pen hurried for a refund",
         "building/PastureSpeedUp",
         {{"dataid", kPen}, {"itemindex", 0}, {"itemid", kChick}, {"speed_cash", -1000}}},
        {"a zoo house hurried for a refund",
         "building/PastureSpeedUp",
         {{"itemtype", "zoo"}, {"dataid", kZooHouse}, {"itemindex", 0}, {"itemid", pig}, {"speed_cash", -1000}}},
        {"a tree hurried for nothing", "building/FruitSpeedUp", {{"dataid", kAppleTree}, {"speed_cash", 0}}},
        {"a building hurried for a refund",
         "building/WorkshopBuild",
         {{"action", "buildSpeedUp"}, {"dataid", kBakery}, {"speed_cash", -50}}},
        {"materials given back for a storage",
         "building/StorageUpgrade",
         {{"type", "machine"}, {"itemArr", Json::array({{{"id", 100007}, {"count", -50}}})}, {"points", -100}}},
        {"a zoo house raised for a refund",
         "ZooCmd",
         {{"action", "levelUp"}, {"dataid", kZooHouse}, {"points", -1000}}},
        {"a pest that brings a building", "reward/GetRandomReward", {{"itemid", 230083}}},
        {"a monkey driven off without energy", "MonkeyCommand", {{"action", "driven"}, {"dataid", kBakery}}},
        {"a monkey on no building", "MonkeyCommand", {{"action", "arrest"}, {"dataid", 9999}}},
        {"a refresh of the circus that pays", "CircusCmd", {{"action", "refresh"}, {"usecash", -50}}},
        {"a building from the circus",
         "CircusCmd",
         {{"action", "buy"}, {"dataid", kZooHouse}, {"itemId", 230083}, {"useGuide", 0}}},
        {"a beginner's present for a veteran",
         "CircusCmd",
         {{"action", "buy"}, {"dataid", kZooHouse}, {"itemId", kDog}, {"useGuide", 1}}},
        {"a building from the mystery box",
         "CircusCmd",
         {{"action", "buy"}, {"dataid", kZooHouse}, {"itemId", 230083}, {"useGuide", 2}}},
        {"a wish hurried for nothing",
         "WishingWellCmd",
         {{"action", "speedUp"}, {"useCash", 1}, {"s_points", 0}, {"itemId", 100004}, {"itemindex", 0}}},
        {"a star of the well for nothing", "WishingWellCmd", {{"action", "levelUp"}, {"useCash", 1}, {"s_points", 0}}},
        {"a box of the ten days' offer that holds more than the game rolls",
         "other/ActivityBase",
         {{"activitykey", "BuyTenDay"},
          {"action", "getAwardByKey"},
          {"activityParams", {{"key", "3"}, {"add", "1000"}}}}},
        {"the gift bag after its offer ended",
         "other/ActivityBase",
         {{"activitykey", "FirstBuyPackageActivity"}, {"action", "buyPackage"}}},
        {"a super pig beyond those left",
         "other/ActivityBase",
         {{"activitykey", "SuperPigActivity"},
          {"action", "buySuperPig"},
          {"activityParams", {{"dataid", std::to_string(kZooHouse)}}}}},
        {"a super pig into the bakery",
         "other/ActivityBase",
         {{"activitykey", "SuperPigActivity"},
          {"action", "buySuperPig"},
          {"activityParams", {{"dataid", std::to_string(kBakery)}}}}},
        {"the wait for a gift ended when none runs", "GiftCmd", {{"action", "speedUp"}}},
        {"a seed above the player's level",
         "building/FarmlandPlant",
         {{"dataid", kEmptyField}, {"itemid", kWatermelon}, {"userCash", 1}}},
        {"coins for nothing", "BuyItemCommand", {{"itemId", kCoins}, {"itemAccount", 100000}}},
        {"cash, energy and charm for nothing",
         "BuyItemCommand",
         {{"items", {{"100020", 100}, {"100034", 100}, {"100037", 100}}}}},
        {"a seed above the player's level, bought", "BuyItemCommand", {{"itemId", kWatermelon}, {"itemAccount", 1}}},
        {"a seed above the player's level, in a list of purchases",
         "BuyItemCommand",
         {{"items", {{"100024", 1}, {std::to_string(kWatermelon), 1}}}}},
        {"a second deal of the newspaper in a day", "BuyItemCommand", {{"itemId", 100504}}},
        {"bread in a bakery that is not open", "building/WorkshopAdd", {{"dataid", kBakery}, {"itemid", 334005}}},
        {"a third product for a queue of two", "building/WorkshopAdd", {{"dataid", kDairy}, {"itemid", kButter}}},
        {"a decoration above the player's level", "building/Buy", {{"itemid", 230068}}},
        {"a decoration above the player's charm level", "building/Buy", {{"itemid", 230088}}},
        {"a prize that the shop does not sell", "building/Buy", {{"itemid", 230070}}},
        {"a barn for nothing", "building/Buy", {{"itemid", 230002}}},
        {"a second train station, which the farm repaired once", "building/Buy", {{"itemid", 230037}}},
        {"a paid spin of the lottery while one is armed", "LotteryCmd", {{"useCash", 1}, {"ticketCnt", 0}}},
        {"a worship day that has not come",
         "other/ActivityBase",
         {{"activitykey", "FeteActivity"},
          {"action", "clickBoard"},
          {"activityParams", {{"day", "99999"}, {"points", "150"}}}}},
        {"the welcome gift of the seventh day on the first",
         "other/WendlePromotion",
         {{"action", "getAward"}, {"awardkey", "login_7"}}},
        {"the book's reward again, under its id written otherwise",
         "CollectionCmd",
         {{"dataid", "50002.0"}, {"rewardIndex", "1"}}},
        {"the peddler sent for a crop above the player's level",
         "ExpressCommand",
         {{"method", "doSearch"}, {"itemId", kWatermelon}}},
        {"the peddler sent for bolts, which his list leaves out",
         "ExpressCommand",
         {{"method", "doSearch"}, {"itemId", 100004}}},
        {"a farm name longer than the game's box takes", "user/ChangeFarmName", {{"farmname", std::string(16, 'N')}}},
        {"a farm name of 100,000 characters", "user/ChangeFarmName", {{"farmname", std::string(100000, 'N')}}},
        {"a farm name with a line break", "user/ChangeFarmName", {{"farmname", "Farm\nName"}}},
        {"a farm name with a NUL", "user/ChangeFarmName", {{"farmname", std::string("Farm\0Name", 9)}}},
        {"a caress without energy",
         "ZooCmd",
         {{"action", "doCaress"}, {"dataid", kZooHouse}, {"itemindex", 0}, {"itemid", pig}}},
    };
}

TEST_F(Attacks, WhatThePlayerCannotHaveIsRefusedAndChangesNothing) {
    logInAs("grown", shapeFarm);
    for (const auto& [what, command, params] : attacks()) {
        const std::string before = saved().document().write();
        const Json entry = client.call(command, params);
        EXPECT_EQ(entry["errorCode"].toInt(), 4) << what << ": " << entry.write();
        EXPECT_EQ(saved().document().write(), before) << what;
    }
    EXPECT_LE(saved().count(kGreenTicket), kMostOfAKind);
    // The longest name that the game's box makes, in letters of two and four bytes too, is taken.
    client.run("user/ChangeFarmName", {{"farmname", "\u00C6r\u00F8sk\u00F8bing\U0001F600G\u00E5rd"}});
    EXPECT_EQ(saved().player()["displayname"].toText(), "\u00C6r\u00F8sk\u00F8bing\U0001F600G\u00E5rd");
}

// Watermelons open at level 28: below it they are sold neither by the shop nor from another farm's stall, as the game
// shows them there with the level that opens them; at it, both sell them.
TEST_F(Attacks, NothingIsSoldBelowTheLevelThatOpensIt) {
    logInAs("grown");  // of level 25
    server.setSampleAccount("veteran");
    support::WireClient seller(server, "device-2");
    seller.logIn();
    seller.run("order/TradeCmd",
               {{"action", "sendTrade"}, {"dataid", 0}, {"itemid", kWatermelon}, {"itemcnt", 2}, {"price", 10}});
    const Json fromTheShop = {{"itemId", std::to_string(kWatermelon)}, {"itemAccount", 1}};
    const Json fromTheStall = {{"action", "doTrade"}, {"frienduid", seller.gameuid},
                               {"dataid", 0},         {"itemid", kWatermelon},
                               {"itemcnt", 2},        {"price", 10}};
    for (const auto& [what, command, params] :
         {Attack{"the shop", "BuyItemCommand", fromTheShop}, Attack{"a stall", "order/TradeCmd", fromTheStall}}) {
        const std::string before = saved().document().write();
        EXPECT_EQ(client.call(command, params)["errorCode"].toInt(), 4) << what;
        EXPECT_TRUE(saved().document().write() == before) << what << " changed the buyer's farm";
    }
    server.editAccount([](Account& account) { account.setLevel(28); }, client.gameuid);
    EXPECT_TRUE(client.call("BuyItemCommand", fromTheShop)["status"].toBool());
    EXPECT_TRUE(client.call("order/TradeCmd", fromTheStall)["status"].toBool());
    EXPECT_EQ(saved().count(kWatermelon), 3);
}

// What is bought sooner must be still to come: an order on the truck's board, or the train while it is away.
TEST_F(Attacks, NothingThatIsThereAlreadyIsBoughtSooner) {
    logInAs("grown");  // whose train is in
    Json order;
    const Account farm = saved();
    for (const Json& slot : farm["orders"]["slots"]) {
        if (!slot["order_input"].toText().empty()) order = slot["dataid"];
    }
    ASSERT_FALSE(order.isNull());
    const struct {
        const char* what;
        Json params;
    } cases[] = {{"an order on the board", {{"itemindex", order}}}, {"the train in", {{"ordertype", 4}}}};
    for (const auto& [what, params] : cases) {
        const std::string before = saved().document().write();
        EXPECT_EQ(client.call("order/OrderSpeedUp", params)["errorCode"].toInt(), 4) << what;
        EXPECT_EQ(saved().document().write(), before) << what;
    }
}

// Of every kind of thing, an account that gives one more than it holds owes it until it is given back: goods, counters
// with a cap (gift cards, charm, experience) and without, decorations in storage, and what no farm keeps a count of.
// A gain that the farm cannot keep, past a cap or of a kind that it keeps no count of, is named when the command paid
// cash or coins for it or it came from elsewhere; the game's free rewards, and the scores at their top, drop as in the
// game.
TEST(ServerAccount, AGainPaidForThatTheFarmCannotKeepIsNamed) {
    GameData data;
    ASSERT_EQ(data.load(support::contentFolder()), "");
    const std::int64_t now = 1'800'000'000;
    Account farm(data.sampleAccount("grown", now), data, now);
    farm.set(kGiftCards, 38);
    farm.set(kCharm, 48'679);
    constexpr int kBakery = 230013;
    const struct {
        const char* what;
        int paidWith;  // 0 for nothing
        Source source;
        int itemId;
        int amount;
        bool isNamed;
    } cases[] = {
        {"gift cards past the cap, for cash", kCash, Source::Game, kGiftCards, 5, true},
        {"gift cards past the cap, for coins", kCoins, Source::Game, kGiftCards, 5, true},
        {"gift cards up to the cap, for cash", kCash, Source::Game, kGiftCards, 2, false},
        {"gift cards past the cap, for nothing", 0, Source::Game, kGiftCards, 5, false},
        {"gift cards past the cap, from a stall", 0, Source::Transfer, kGiftCards, 5, true},
        {"charm past the top, with cash paid for goods", kCash, Source::Game, kCharm, 1, false},
        {"charm past the top, from a stall", kCoins, Source::Transfer, kCharm, 1, true},
        {"a bakery, which no count keeps, for cash", kCash, Source::Game, kBakery, 1, true},
        {"a bakery for nothing", 0, Source::Game, kBakery, 1, false},
    };
    for (const auto& [what, paidWith, source, itemId, amount, isNamed] : cases) {
        Account account = farm;
        if (paidWith != 0) account.take(paidWith, 1);
        account.add(itemId, amount, source);
        EXPECT_EQ(account.unkeptGain(), isNamed ? std::optional(itemId) : std::nullopt) << what;
    }
}

TEST(ServerAccount, TakingMoreThanIsHeldOfAnyKindIsADebtUntilItIsGivenBack) {
    GameData data;
    ASSERT_EQ(data.load(support::contentFolder()), "");
    const std::int64_t now = 1'800'000'000;
    Account farm(data.sampleAccount("grown", now), data, now);
    constexpr int kStoredDecorations = 2;
    farm.add(230050, kStoredDecorations);
    ASSERT_FALSE(farm.isInDebt());
    int kinds = 0;
    for (const char* group : {"Item", "Building", "Animal"}) {
        for (const Json* record : data.group(group)) {
            const int itemId = (*record)["id"].toInt();
            Account account = farm;
            const int held = account.count(itemId);
            ASSERT_GE(held, 0) << itemId;
            account.take(itemId, held + std::int64_t{1});
            EXPECT_EQ(account.shortOf(), itemId) << itemId << " of which " << held << " were held";
            account.add(itemId, 1);
            EXPECT_FALSE(account.isInDebt()) << itemId;
            EXPECT_EQ(account.count(itemId), 0) << itemId;
            EXPECT_TRUE(account.fault().empty()) << account.fault();
            ++kinds;
        }
    }
    EXPECT_GT(kinds, 100);

    Account account = farm;
    account.take(230050, kStoredDecorations);
    EXPECT_FALSE(account.isInDebt());
    EXPECT_EQ(std::ssize(account.objects()), std::ssize(farm.objects()) - kStoredDecorations);
}

// A stall was filled with barns (one stands on the map, none is stored), gift cards or charm that the seller did not
// have, and a second farm bought them for a coin each: the take was a change of nothing. Now whatever goes on a stall
// leaves the seller, and what the seller does not hold is refused.
TEST_F(Attacks, AStallHoldsOnlyWhatTheSellerGaveUp) {
    constexpr int kBarn = 230002;
    constexpr int kStonePath = 230050;
    logInAs("grown", [](Account& account) {
        account.set(kGiftCards, 3);
        account.set(kCharm, 5);
        account.set(kEnergy, 3);
        account.set(kWheat, 4);
        account.add(kStonePath, 1);
    });
    const auto putUp = [&](int itemId, int count, int stall = 0) {
        return client.call(
            "order/TradeCmd",
            {{"action", "sendTrade"}, {"dataid", stall}, {"itemid", itemId}, {"itemcnt", count}, {"price", 1}});
    };
    const struct {
        const char* what;
        int itemId;
        int count;
    } refused[] = {
        {"barns", kBarn, 10}, {"gift cards", kGiftCards, 10}, {"charm", kCharm, 10},   {"energy", kEnergy, 10},
        {"wheat", kWheat, 5}, {"stone paths", kStonePath, 2}, {"a bakery", 230013, 1}, {"cows", 10001, 1},
    };
    for (const auto& [what, itemId, count] : refused) {
        const std::string before = saved().document().write();
        const Json entry = putUp(itemId, count);
        EXPECT_EQ(entry["errorCode"].toInt(), 4) << what << ": " << entry.write();
        EXPECT_TRUE(saved().document().write() == before) << what << " changed the farm";
    }

    // The one stored stone path goes on the stall, and from it to the buyer's storage.
    ASSERT_TRUE(putUp(kStonePath, 1)["status"].toBool());
    EXPECT_EQ(saved().count(kStonePath), 0);
    support::WireClient buyer(server, "device-2");
    buyer.logIn();
    const int paths = saved(buyer.gameuid).count(kStonePath);
    buyer.run("order/TradeCmd", {{"action", "doTrade"},
                                 {"frienduid", client.gameuid},
                                 {"dataid", 0},
                                 {"itemid", kStonePath},
                                 {"itemcnt", 1},
                                 {"price", 1}});
    EXPECT_EQ(saved(buyer.gameuid).count(kStonePath), paths + 1);

    // So does a field in storage, which the buyer's storage keeps as it kept the seller's.
    constexpr int kField = 220001;
    server.editAccount([](Account& account) { account.setStored(account.place(kField, 0, 0), true); }, client.gameuid);
    ASSERT_TRUE(putUp(kField, 1, 1)["status"].toBool());
    EXPECT_EQ(saved().count(kField), 0);
    buyer.run("order/TradeCmd", {{"action", "doTrade"},
                                 {"frienduid", client.gameuid},
                                 {"dataid", 1},
                                 {"itemid", kField},
                                 {"itemcnt", 1},
                                 {"price", 1}});
    EXPECT_EQ(saved(buyer.gameuid).count(kField), 1);
}

// The super pigs are sold while the sale is switched on, and the gift bag a minute past its end at most.
TEST_F(Attacks, AnOfferIsBoughtOnlyWhileItRuns) {
    logInAs("grown", [](Account& account) { account["offers"]["end"] = account.now() + 30; });
    const int cash = saved().count(kCash);
    EXPECT_FALSE(
        client
            .call("other/ActivityBase", {{"activitykey", "SuperPigActivity"},
                                         {"action", "buySuperPig"},
                                         {"activityParams", {{"dataid", std::to_string(kZooHouse)}}}})["status"]
            .toBool())
        << "a super pig while no sale is on";
    now += 80;  // the game's clock may be a minute behind
    EXPECT_TRUE(client
                    .call("other/ActivityBase",
                          {{"activitykey", "FirstBuyPackageActivity"}, {"action", "buyPackage"}})["status"]
                    .toBool());
    EXPECT_EQ(cash - saved().count(kCash), 18);
}

// What ends within a minute may be done already by the game's clock, and no longer holds its cell.
TEST_F(Attacks, AQueueTakesAsManyAsItHasCells) {
    logInAs("grown", [](Account& account) {
        const std::int64_t now = account.now();
        (*account.object(kDairy))["work_info"] = fmt::format("{0}:{1},{0}:{2}", kButter, now - 1470, now);
    });
    const auto add = [&] {
        return client.call("building/WorkshopAdd", {{"dataid", kDairy}, {"itemid", kButter}, {"useCash", 1}})["status"]
            .toBool();
    };
    EXPECT_TRUE(add()) << "beside one that ends in 30 s";
    EXPECT_FALSE(add()) << "a third under way";
}

// Butter of 1,500 s, 1,300 s under way, is done at the fastest rate only: under the buff that the player has bought.
TEST_F(Attacks, AWorkshopIsFasterOnlyUnderABoughtBuff) {
    logInAs("grown", [](Account& account) {
        (*account.object(kDairy))
            .merge({{"lv", 0}, {"work_info", fmt::format("{}:{}", kButter, account.now() - 1300)}});
    });
    const auto collect = [&] {
        return client
            .call("building/WorkshopHarvest", {{"dataid", kDairy}, {"itemid", kButter}, {"useBuff", 3}})["status"]
            .toBool();
    };
    EXPECT_FALSE(collect()) << "without the buff";
    server.editAccount(
        [](Account& account) {
            account["merchants"]["buff"] = {{"id", 3}, {"end", account.now() + 60}};
        },
        client.gameuid);
    now += 100;  // the buff has ended, but the butter was under way while it ran
    EXPECT_TRUE(collect());
}

// A bakery of 600 s opens once it is built, by a clock a minute ahead, or once it is hurried; and a workshop makes
// only what the player's level opens, as its menu offers nothing else.
TEST_F(Attacks, AWorkshopOpensOnceItIsBuiltAndMakesWhatTheLevelOpens) {
    constexpr int kSunHat = 339004;  // from level 32, in the loom
    logInAs("grown", [](Account& account) {
        (*account.object(kBakery)).merge({{"level", 0}, {"place_time", account.now()}});
        account.place(230019, 30, 30).merge({{"level", 1}, {"grids", 3}, {"work_info", ""}});
    });
    const auto open = [&] {
        return client.call("building/WorkshopBuild", {{"action", "buildLevelUp"}, {"dataid", kBakery}})["status"]
            .toBool();
    };
    const int experience = saved().count(kExperience);
    EXPECT_FALSE(open()) << "at once";
    now += 600 - 61;
    EXPECT_FALSE(open()) << "more than a minute early";
    EXPECT_EQ(saved().count(kExperience), experience);
    now += 2;
    EXPECT_TRUE(open()) << "within the minute by which the game's clock may be ahead";
    EXPECT_EQ((*saved().object(kBakery))["level"].toInt(), 1);

    server.editAccount(
        [](Account& account) {
            (*account.object(kBakery)).merge({{"level", 0}, {"place_time", account.now()}});
        },
        client.gameuid);
    client.run("building/WorkshopBuild", {{"action", "buildSpeedUp"}, {"dataid", kBakery}, {"speed_cash", 1}});
    EXPECT_TRUE(open()) << "once hurried";

    const int loom = (*saved().objectOf(230019))["dataid"].toInt();
    const auto sunHat = [&] {
        return client.call("building/WorkshopAdd", {{"dataid", loom}, {"itemid", kSunHat}, {"useCash", 1}})["status"]
            .toBool();
    };
    const std::string before = saved().document().write();
    EXPECT_FALSE(sunHat()) << "at level 25";
    EXPECT_EQ(saved().document().write(), before);
    server.editAccount([](Account& account) { account.setLevel(32); }, client.gameuid);
    EXPECT_TRUE(sunHat());
}

// The game offers land from level 18 and the wishing well from level 19; below, neither opens.
TEST_F(Attacks, LandAndTheWellOpenAtTheLevelsThatTheGameOffersThem) {
    logInAs("grown", [](Account& account) {
        account.setLevel(17);
        account.objectOf(kWell)->merge({{"level", 0}, {"grids", 0}, {"work_info", ""}});
        for (const int material : {100031, 100032, 100033}) account.set(material, 20);
    });
    int parcel = 1001;
    for (const Account farm = saved(); farm.isCleared(parcel);) ++parcel;
    const auto openParcel = [&] {
        return client.call("building/GarbageLockedSpaceDestroy", {{"dataid", parcel}})["status"].toBool();
    };
    const auto openWell = [&] {
        return client.call("WishingWellCmd", {{"action", "open"}, {"useCash", 1}, {"s_points", 0}})["status"].toBool();
    };
    const std::string before = saved().document().write();
    EXPECT_FALSE(openParcel()) << "land at level 17";
    EXPECT_FALSE(openWell()) << "the well at level 17";
    EXPECT_EQ(saved().document().write(), before);
    server.editAccount([](Account& account) { account.setLevel(18); }, client.gameuid);
    EXPECT_TRUE(openParcel());
    EXPECT_FALSE(openWell()) << "the well at level 18";
    server.editAccount([](Account& account) { account.setLevel(19); }, client.gameuid);
    EXPECT_TRUE(openWell());
}

// An apple tree's crop of 7,200 s is picked, by its owner or a visitor, once it has grown by a clock a minute ahead.
TEST_F(Attacks, FruitIsPickedOnceItHasGrown) {
    logInAs("grown", [](Account& account) {
        (*account.object(kAppleTree)).merge({{"plant_time", account.now()}, {"harvest_cnt", 0}, {"harvest_state", ""}});
    });
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    server.editAccount(
        [&](Account& account) {
            account.setLevel(10);  // a friend whom the game lets steal
            account.set(kEnergy, 20);
            account["friends"] = Json::object();
            account["friends"]["lifefriendlist"] = Json::array({client.gameuid});
        },
        visitor.gameuid);
    const auto pick = [&](int slot) {
        return client.call("building/FruitHarvest", {{"dataid", kAppleTree}, {"itemindex", slot}})["status"].toBool();
    };
    const auto steal = [&] {
        return visitor
            .call("building/FruitFriendHarvest",
                  {{"dataid", kAppleTree}, {"itemindex", 1}, {"friendGameUid", client.gameuid}})["status"]
            .toBool();
    };
    const std::string before = saved().document().write();
    EXPECT_FALSE(pick(0)) << "at once";
    EXPECT_FALSE(steal()) << "stolen at once";
    now += 7200 - 61;
    EXPECT_FALSE(pick(0)) << "more than a minute early";
    EXPECT_EQ(saved().document().write(), before);
    now += 2;
    EXPECT_TRUE(pick(0)) << "within the minute by which the game's clock may be ahead";
    EXPECT_TRUE(steal());
}

// Everybody's reward for the wheat is due once all farmers together have handed in the goal of 600, the neighbours 500
// of it, and the player has taken the first reward of their own, for 10.
TEST_F(Attacks, EverybodysRewardIsDueOnceTheGoalIsReached) {
    logInAs("grown", [](Account& account) { account.set(kWheat, 200); });
    const auto act = [&](const char* action, Json arguments = Json::object()) {
        return client
            .call("other/ActivityBase", {{"activitykey", "ContributeActivity"},
                                         {"action", action},
                                         {"activityParams", std::move(arguments)}})["status"]
            .toBool();
    };
    const int cash = saved().count(kCash);
    EXPECT_FALSE(act("getAllAward")) << "with nothing handed in";
    ASSERT_TRUE(act("ContributeItem", {{"num", "100"}}));
    EXPECT_FALSE(act("getAllAward")) << "without a reward of the player's own";
    EXPECT_EQ(saved().count(kCash), cash);
    ASSERT_TRUE(act("getSelfAward", {{"key", "10"}}));
    EXPECT_TRUE(act("getAllAward"));
    EXPECT_EQ(saved().count(kCash), cash + 5);
    EXPECT_FALSE(act("getAllAward")) << "twice";
}

// The rewards for sharing are paid once each, to a farm for which the share activity runs.
TEST_F(Attacks, TheShareActivityPaysOnlyWhereItRuns) {
    logInAs("grown");  // for which it does not run
    const auto like = [&] {
        return client
            .call("other/ActivityBase", {{"activitykey", "FacebookShareActivity"}, {"action", "clickPraise"}})["status"]
            .toBool();
    };
    const std::string before = saved().document().write();
    EXPECT_FALSE(like());
    EXPECT_EQ(saved().document().write(), before);
    server.editAccount([](Account& account) { account["FacebookShareActivity"] = {{"share", 0}}; }, client.gameuid);
    EXPECT_TRUE(like());
    EXPECT_FALSE(like()) << "twice";
}

// The shrine pays more cash than a worship costs, and the game shows it only while its switch is on.
TEST_F(Attacks, TheShrineTakesWorshipsOnlyWhileItsEventRuns) {
    logInAs("grown");  // whose shrine is not switched on
    const Json today = {{"activitykey", "FeteActivity"},
                        {"action", "clickBoard"},
                        {"activityParams", {{"day", std::to_string(now / kDay)}, {"points", "150"}}}};
    const Json worship = {{"activitykey", "FeteActivity"}, {"action", "FeteAward"}};
    const int cash = saved().count(kCash);
    EXPECT_FALSE(client.call("other/ActivityBase", today)["status"].toBool()) << "registration";
    EXPECT_FALSE(client.call("other/ActivityBase", worship)["status"].toBool()) << "a worship";
    EXPECT_EQ(saved().count(kCash), cash);
    server.editAccount([](Account& account) { account["events"]["FeteActivity"] = 1; }, client.gameuid);
    EXPECT_TRUE(client.call("other/ActivityBase", today)["status"].toBool());
    EXPECT_TRUE(client.call("other/ActivityBase", worship)["status"].toBool());
}

// The game's own figures, by its clock, pass; a minute off is the most that is let through.
TEST_F(Attacks, AHurryCostsWhatTheServerWorksOut) {
    logInAs("grown", shapeFarm);
    struct Case {
        const char* what;
        std::string command;
        Json params;
        int price;  // of hurrying after 600 s, or -1 for a refusal
    };
    const auto pen = [](int cash) {
        return Json{{"dataid", kPen}, {"itemindex", 0}, {"itemid", kChick}, {"speed_cash", cash}};
    };
    now += 600;
    const Case cases[] = {
        {"pumpkins: 7 of 14,400 s, 13,800 to go",
         "building/FarmlandSpeedUp",
         {{"dataid", kRipeField}, {"speed_cash", 6}},
         -1},
        {"pumpkins at their price", "building/FarmlandSpeedUp", {{"dataid", kRipeField}, {"speed_cash", 7}}, 7},
        {"a chick: 1 of 1,200 s", "building/PastureSpeedUp", pen(1), 1},
        {"a chick, again", "building/PastureSpeedUp", pen(0), 0},  // it is done now, within the free minute
        {"an apple tree: 4 cash for 7,200 s, 6,600 to go",
         "building/FruitSpeedUp",
         {{"dataid", kAppleTree}, {"speed_cash", 3}},
         -1},
        {"an apple tree at its price", "building/FruitSpeedUp", {{"dataid", kAppleTree}, {"speed_cash", 4}}, 4},
    };
    for (const auto& [what, command, params, price] : cases) {
        const int cash = saved().count(kCash);
        const Json entry = client.call(command, params);
        EXPECT_EQ(entry["status"].toBool(), price >= 0) << what << ": " << entry.write();
        EXPECT_EQ(cash - saved().count(kCash), std::max(price, 0)) << what;
    }
}

TEST_F(Attacks, EnergyAndOwnershipBoundWhatAVisitorTakes) {
    logInAs("grown");
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    server.editAccount(
        [&](Account& account) {
            account.set(kEnergy, 3);
            account.setLevel(10);
            account["friends"]["lifefriendlist"].push(client.gameuid);
        },
        visitor.gameuid);
    const auto steal = [&](int owner, int crop) {
        return visitor
            .call("building/FarmlandFriendHarvest",
                  {{"friendGameUid", owner}, {"dataid", kRipeField}, {"itemid", crop}})["status"]
            .toBool();
    };

    EXPECT_FALSE(steal(visitor.gameuid, kWheat)) << "from the own farm";
    EXPECT_FALSE(steal(client.gameuid, 320002)) << "a crop that the field does not grow";
    EXPECT_TRUE(steal(client.gameuid, kWheat));
    EXPECT_FALSE(steal(client.gameuid, kWheat)) << "a field that has been stolen from";
    EXPECT_EQ(saved(visitor.gameuid).count(kEnergy), 2);
    const int experience = saved().count(kExperience);
    EXPECT_EQ(client.run("building/FarmlandHarvest", {{"dataid", kRipeField + 1}, {"state", -1}})["beTheif"].toInt(), 0)
        << "news of a theft that did not happen";
    EXPECT_EQ(saved().count(kExperience) - experience, 1);

    const auto driveMonkeyOff = [&] {
        return visitor.call("MonkeyCommand", {{"action", "driven"}, {"dataid", kBakery}})["status"].toBool();
    };
    EXPECT_TRUE(driveMonkeyOff());
    EXPECT_FALSE(driveMonkeyOff()) << "with no energy left";
    EXPECT_EQ(saved(visitor.gameuid).count(kEnergy), 0);
    EXPECT_FALSE(
        visitor.call("order/TradeCmd", {{"action", "doTrade"}, {"frienduid", visitor.gameuid}, {"dataid", 0}})["status"]
            .toBool())
        << "a stall of the own market";
    const auto visits = [&] { return saved(visitor.gameuid)["achievements"]["40013"]["score"].toInt(); };
    const int visitsBefore = visits();
    visitor.run("GetFriendInfo", {{"fgameuid", visitor.gameuid}});
    EXPECT_EQ(visits(), visitsBefore) << "a visit to the own farm";
    visitor.run("GetFriendInfo", {{"fgameuid", client.gameuid}});
    EXPECT_EQ(visits(), visitsBefore + 1);

    for (int pest = 0; pest < 6; ++pest) visitor.run("reward/GetRandomReward", {{"itemid", 100004}});
    EXPECT_FALSE(visitor.call("reward/GetRandomReward", {{"itemid", 100004}})["status"].toBool()) << "a seventh pest";
}

// A visitor steals where the game lets one, from level 5: on a friend's farm, but not the built-in neighbour's nor that
// of a player followed from the newspaper; what is open at the visitor's level; from a tree that is ripe; and from a
// pen while three of its animals are ready, three times until the owner has felt the thefts. The owner's fruit waits
// for its time too, and only a withered tree asks for a friend's help.
TEST_F(Attacks, AVisitorStealsOnlyWhereAndWhatTheGameLets) {
    const std::int64_t at = now;
    logInAs("grown", [&](Account& account) {
        (*account.object(kRipeField + 1)).merge({{"plant_id", kWatermelon}, {"plant_time", at - kDay}});
        (*account.object(kAppleTree)).merge({{"plant_time", at}, {"harvest_cnt", 0}, {"state", 0}});
        (*account.object(kPen))["feed_info"] = fmt::format("{0}:{1},{0}:{1},{0}:{2}", kChick, at - kDay, at);
    });
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    int guidesField = 0;
    server.editAccount(
        [&](Account& guide) {
            Json& field = *guide.objectOf(220001);
            field.merge({{"plant_id", kWheat}, {"plant_time", at - kDay}, {"state", 0}});
            guidesField = field["dataid"].toInt();
        },
        kGuideGameuid);
    const auto befriend = [&](const char* list, int level) {
        server.editAccount(
            [&](Account& account) {
                account.setLevel(level);
                account.set(kEnergy, 20);
                account["friends"] = Json::object();
                account["friends"][list] = Json::array({client.gameuid, kGuideGameuid});
            },
            visitor.gameuid);
    };
    const auto steal = [&](const char* command, int dataid, int itemid = 0, int owner = 0) {
        return visitor
            .call(command, {{"friendGameUid", owner ? owner : client.gameuid},
                            {"dataid", dataid},
                            {"itemid", itemid},
                            {"itemindex", 0}})["status"]
            .toBool();
    };
    const char* const kField = "building/FarmlandFriendHarvest";
    const char* const kTree = "building/FruitFriendHarvest";
    const char* const kPenSteal = "building/PastureFriendHarvest";

    befriend("gamefriendlist", 10);
    EXPECT_FALSE(steal(kField, kRipeField, kWheat)) << "a player followed from the newspaper";
    befriend("lifefriendlist", 4);
    EXPECT_FALSE(steal(kField, kRipeField, kWheat)) << "below level 5";
    befriend("lifefriendlist", 10);
    EXPECT_FALSE(steal(kField, guidesField, kWheat, kGuideGameuid)) << "the built-in neighbour";
    EXPECT_FALSE(steal(kField, kRipeField + 1, kWatermelon)) << "a crop above the visitor's level";
    EXPECT_FALSE(steal(kTree, kAppleTree)) << "a tree that is not ripe";
    EXPECT_FALSE(client.call("building/FruitHarvest", {{"dataid", kAppleTree}, {"itemindex", 0}})["status"].toBool())
        << "the owner's tree that is not ripe";
    EXPECT_FALSE(steal(kPenSteal, kPen, kChick)) << "two ready animals";
    EXPECT_TRUE(steal(kField, kRipeField, kWheat));

    server.editAccount(
        [&](Account& account) {
            (*account.object(kAppleTree))["plant_time"] = at - kDay;
            (*account.object(kPen))["feed_info"] = fmt::format("{0}:{1},{0}:{1},{0}:{1}", kChick, at - kDay);
        },
        client.gameuid);
    EXPECT_TRUE(steal(kTree, kAppleTree));
    EXPECT_FALSE(client.call("building/FruitReqRevive", {{"dataid", kAppleTree}})["status"].toBool())
        << "help asked for a tree that is not withered, which would pay a friend's revival";
    EXPECT_FALSE(visitor.call("building/FruitRevive", {{"frienduid", client.gameuid}, {"dataid", kAppleTree}})["status"]
                     .toBool());
    for (int theft = 0; theft < 3; ++theft) EXPECT_TRUE(steal(kPenSteal, kPen, kChick)) << theft;
    EXPECT_FALSE(steal(kPenSteal, kPen, kChick)) << "a fourth theft";
    EXPECT_EQ(saved(visitor.gameuid).count(kEnergy), 15);
}

// A gift is goods: one from the box a friend and day, one asked for a friend and day, and one accepted in twelve hours.
TEST_F(Attacks, AGiftIsGoodsOnceAFriendAndDayAndOneIsAcceptedInTwelveHours) {
    logInAs("grown");
    constexpr int kBolt = 100004;  // offered by the gift box
    constexpr int kBrick = 100007;
    const auto gift = [&](const char* action, int itemId, std::vector<int> friends, std::int64_t date = 0) {
        Json uids = Json::array();
        for (const int gameuid : friends) uids.push(gameuid);
        return client
            .call("GiftCmd", {{"action", action}, {"itemId", itemId}, {"uidList", uids}, {"date", date}})["status"]
            .toBool();
    };
    EXPECT_FALSE(gift("request", kCash, {4001})) << "cash";
    EXPECT_FALSE(gift("request", 230070, {4001})) << "a prize";
    EXPECT_FALSE(gift("send", kPumpkin, {4001})) << "what the box does not offer";
    EXPECT_FALSE(gift("request", kBolt, {4002, 4002})) << "one friend twice";
    EXPECT_TRUE(gift("request", kBolt, {4001}));  // a neighbour answers at once
    EXPECT_FALSE(gift("request", kBolt, {4001})) << "a friend asked again";
    EXPECT_TRUE(gift("send", kBolt, {4003}));
    EXPECT_FALSE(gift("send", kBolt, {4003})) << "a friend sent a second gift";
    EXPECT_TRUE(gift("request", kBrick, {4002}));

    const std::int64_t asked = now;
    const int bolts = saved().count(kBolt);
    EXPECT_TRUE(gift("accept", kBolt, {4001}, asked));
    EXPECT_FALSE(gift("accept", kBrick, {4002}, asked)) << "within twelve hours";
    EXPECT_EQ(saved().count(kBolt), bolts + 1);
    now += 12 * kHour - 30;  // the game's clock may be ahead
    EXPECT_TRUE(gift("accept", kBrick, {4002}, asked));
}

// One request granted with "uidList" [the asker, another player 30 times, the granter 3 times] took out the request
// of the first entry and sent a gift to every entry: 34 gifts. Each entry is checked now, and each must be a friend
// who asked for those goods.
TEST_F(Attacks, AGrantedRequestGivesOneGiftToTheOneWhoAskedForIt) {
    constexpr int kBolt = 100004;
    logInAs("grown");
    support::WireClient asker(server, "device-2");
    asker.logIn();
    support::WireClient other(server, "device-3");
    other.logIn();
    const std::int64_t asked = now;
    asker.run("GiftCmd", {{"action", "request"}, {"itemId", kBolt}, {"uidList", Json::array({client.gameuid})}});
    const auto waiting = [&](const support::WireClient& of) { return saved(of.gameuid)["gifts"]["giftRecive"].size(); };
    const auto grant = [&](std::vector<int> uids) {
        Json list = Json::array();
        for (const int uid : uids) list.push(std::to_string(uid));
        return client.call("GiftCmd",
                           {{"action", "agreeRequest"}, {"date", asked}, {"itemId", kBolt}, {"uidList", list}});
    };

    std::vector<int> hostile(1, asker.gameuid);
    hostile.insert(hostile.end(), 30, other.gameuid);
    hostile.insert(hostile.end(), 3, client.gameuid);
    const struct {
        const char* what;
        std::vector<int> uids;
    } refused[] = {
        {"the asker, another 30 times and the granter 3 times", hostile},
        {"the asker and the granter", {asker.gameuid, client.gameuid}},
        {"the asker twice", {asker.gameuid, asker.gameuid}},
        {"one who did not ask", {other.gameuid}},
        {"nobody", {}},
    };
    for (const auto& [what, uids] : refused) {
        const std::string before = saved().document().write();
        EXPECT_EQ(grant(uids)["errorCode"].toInt(), 4) << what;
        EXPECT_TRUE(saved().document().write() == before) << what << " changed the granter's farm";
        EXPECT_EQ(waiting(asker), 0u) << what;
        EXPECT_EQ(waiting(other), 0u) << what;
        EXPECT_EQ(saved()["gifts"]["giftRecive"].size(), 0u) << what;
    }
    EXPECT_TRUE(grant({asker.gameuid})["status"].toBool());
    EXPECT_EQ(waiting(asker), 1u);
    EXPECT_EQ(grant({asker.gameuid})["errorCode"].toInt(), 4) << "the request again";

    // Nor does a gift go to the player's own mail box, nor is more than one accepted at once.
    const auto gift = [&](const char* action, std::vector<Json> uids) {
        return asker
            .call("GiftCmd", {{"action", action},
                              {"itemId", kBolt},
                              {"date", asked},
                              {"uidList", Json::array({uids.begin(), uids.end()})}})["status"]
            .toBool();
    };
    EXPECT_FALSE(gift("send", {Json(asker.gameuid)})) << "to the sender";
    EXPECT_FALSE(gift("send", {Json(4001), Json("fb1001")})) << "a neighbour under both its ids";
    EXPECT_FALSE(gift("accept", {Json(client.gameuid), Json(client.gameuid)})) << "one gift accepted twice";
    EXPECT_FALSE(gift("accept", {Json{{"uid", client.gameuid}}})) << "an entry that is no id";
    EXPECT_TRUE(gift("accept", {Json(client.gameuid)}));
    EXPECT_EQ(waiting(asker), 0u);
}

// Two pink pigs may have a young of their breed up to the third level, and a friend's partner is one that the friend
// has.
TEST_F(Attacks, AYoungIsOneThatItsParentsCanHave) {
    logInAs("grown", [](Account& account) {
        const std::string ready = fmt::format("{}:{}:{}:99:0:1", kPig, account.now(), account.now());
        (*account.object(kZooHouse))["feed_info"] = ready + "," + ready;
    });
    const auto mate = [&](int young, Json partner) {
        const Json parent = {{"dataid", kZooHouse}, {"itemindex", 0}, {"itemid", kPig}};
        return client
            .call("ZooCmd", {{"action", "doMate"},
                             {"animal1", parent},
                             {"animal2", std::move(partner)},
                             {"bornid", young},
                             {"character", 1}})["status"]
            .toBool();
    };
    const Json second = {{"dataid", kZooHouse}, {"itemindex", 1}, {"itemid", kPig}};
    const struct {
        const char* what;
        int young;
        Json partner;
    } refused[] = {
        {"the rainbow horse", 10045, second},
        {"the super pig, which is sold", 10100, second},
        {"a pig of the fourth level", 10013, second},
        {"a rabbit", 10034, second},
        {"a friend's golden pig that is not there",
         10013,
         {{"dataid", 9999}, {"itemindex", 0}, {"itemid", 10013}, {"fgameuid", 4001}}},
        {"the player's own pig as a friend's",
         10011,
         {{"dataid", kZooHouse}, {"itemindex", 1}, {"itemid", kPig}, {"fgameuid", client.gameuid}}},
        {"a chick of the pen as a partner, whose place in the zoo house is a ready pig's",
         kPig,
         {{"dataid", kPen}, {"itemindex", 1}, {"itemid", kChick}}},
        {"the pig with itself", kPig, {{"dataid", kZooHouse}, {"itemindex", 0}, {"itemid", kPig}}},
    };
    for (const auto& [what, young, partner] : refused) EXPECT_FALSE(mate(young, partner)) << what;
    EXPECT_TRUE(mate(10011, second)) << "a chocolate pig, of the second level";
}

// A pink pig of 7,200 s is hungry a period after its last harvest, and its meal gives a product at once, so a meal
// sooner would skip the wait; a pet of 14,400 s likewise. Only adults mate, into a house with room for the young.
TEST_F(Attacks, AnAnimalEatsOnceItIsHungryAndMatesOnceGrown) {
    constexpr int kDogHouse = 67;
    logInAs("grown", [](Account& account) {
        const std::int64_t now = account.now();
        const std::string harvested = fmt::format("{}:{}:{}:0:0:1", kPig, now - kHour, now);
        const std::string young = fmt::format("{}:{}:0:3:0:1", kPig, now);
        (*account.object(kZooHouse)).merge({{"level", 0}, {"feed_info", harvested + "," + young}});
        (*account.object(kDogHouse)).merge({{"state", 2}, {"pet1", fmt::format("10006:{}:{}", now, now)}});
    });
    const auto feed = [&](int index) {
        return client
            .call("ZooCmd", {{"action", "doProduce"},
                             {"dataid", kZooHouse},
                             {"itemindex", index},
                             {"itemid", kPig},
                             {"use_cash", 1}})["status"]
            .toBool();
    };
    const auto feedPet = [&] {
        const Json meal = {{"dataid", kDogHouse}, {"pet_index", 1}, {"target_id", kDogHouse}};
        return client.call("building/PetFeed", {{"feed_pets", Json::array({meal})}})["status"].toBool();
    };
    const Json parent = {{"dataid", kZooHouse}, {"itemindex", 0}, {"itemid", kPig}};
    const auto mate = [&] {
        const Json partner = {{"dataid", kZooHouse}, {"itemindex", 1}, {"itemid", kPig}};
        return client
            .call("ZooCmd", {{"action", "doMate"},
                             {"animal1", partner},
                             {"animal2", parent},
                             {"bornid", kPig},
                             {"character", 1}})["status"]
            .toBool();
    };
    const std::string before = saved().document().write();
    EXPECT_FALSE(feed(0)) << "the pig just after its harvest";
    EXPECT_FALSE(feed(1)) << "the piglet just born";
    EXPECT_FALSE(feedPet()) << "the pet just after its harvest";
    EXPECT_FALSE(mate()) << "a piglet, fully caressed";
    EXPECT_EQ(saved().document().write(), before);

    now += 7200 - 31;
    EXPECT_FALSE(feed(0)) << "the pig more than the slack early";
    now += 2;
    EXPECT_TRUE(feed(0));
    client.run("building/PastureHarvest", {{"itemtype", "zoo"}, {"dataid", kZooHouse}, {"itemindex", 0}});
    EXPECT_FALSE(feed(0)) << "the pig again after a harvest at once";
    EXPECT_TRUE(feed(1)) << "the piglet, grown up";
    now += 14400 - 7200;
    EXPECT_TRUE(feedPet());
    EXPECT_FALSE(feedPet()) << "the pet again, with its product due";

    server.editAccount(
        [](Account& account) {
            Json& house = *account.object(kZooHouse);
            Rows animals = toRows(house["feed_info"].toText(), 6);
            for (auto& animal : animals) animal[3] = 3;
            while (animals.size() < 6) animals.push_back(animals.back());
            house["feed_info"] = toText(animals);
        },
        client.gameuid);
    EXPECT_FALSE(mate()) << "into a full house";
    server.editAccount([](Account& account) { (*account.object(kZooHouse))["level"] = 1; }, client.gameuid);
    EXPECT_TRUE(mate()) << "grown up, with room";
}

// The circus sells into a zoo house of at most nine animals beyond its room, and of 32 at most; its room is 6 and 3 a
// level.
TEST_F(Attacks, TheCircusSellsIntoAHouseThatIsNotOverfull) {
    logInAs("grown");
    const auto fill = [&](int level, int animals) {
        server.editAccount(
            [=](Account& account) {
                const std::string pig = fmt::format("{}:{}:{}:0:0:1", kPig, account.now(), account.now());
                (*account.object(kZooHouse))
                    .merge({{"level", level}, {"feed_info", join(std::vector<std::string>(animals, pig), ',')}});
            },
            client.gameuid);
    };
    const auto buy = [&] {
        return client
            .call("CircusCmd", {{"action", "buy"},
                                {"dataid", kZooHouse},
                                {"itemId", kPig},
                                {"useGuide", 0},
                                {"character", 1}})["status"]
            .toBool();
    };
    fill(0, 16);
    EXPECT_FALSE(buy()) << "16 in a house of room for 6";
    fill(0, 15);
    EXPECT_TRUE(buy()) << "15 in a house of room for 6";
    fill(8, 33);
    EXPECT_FALSE(buy()) << "33 in a house of room for 30";
}

// A pet eats from a filled bowl of a house of its kind: a bowl named by a stored decoration's dataid fed it and put the
// decoration out on the map, as its "state" of 1 read as a filled bowl.
TEST_F(Attacks, APetEatsFromABowlOfAHouseOfItsKind) {
    constexpr int kDogHouse = 67;
    constexpr int kCatHouse = 68;
    logInAs("grown", [](Account& account) {
        account.add(230050, 1);
        Json& dog = (*account.object(kDogHouse))["pet1"];  // hungry, a day after its last harvest
        Rows pet = toRows(dog.toText(), 3);
        pet.front()[1] = pet.front()[2] = account.now() - kDay;
        dog = toText(pet);
        (*account.object(kCatHouse))["state"] = 1;
        (*account.object(kDogHouse))["state"] = 1;
    });
    Account farm = saved();
    const Json* path = farm.objectOf(230050);
    ASSERT_TRUE(path);
    const int storedPath = (*path)["dataid"].toInt();
    const auto feed = [&](int bowl) {
        const Json meal = {{"dataid", kDogHouse}, {"pet_index", 1}, {"target_id", bowl}};
        return client.call("building/PetFeed", {{"feed_pets", Json::array({meal})}})["status"].toBool();
    };
    EXPECT_FALSE(feed(storedPath)) << "a stored decoration";
    EXPECT_FALSE(feed(kCatHouse)) << "a house of another kind";
    EXPECT_EQ(saved().count(230050), 1);
    EXPECT_TRUE(feed(kDogHouse));
}

// The train is loaded and sent off while it stands at the station, and a visitor loads only what asks for help, once.
TEST_F(Attacks, ATrainIsLoadedWhileItStandsAndAFriendLoadsWhatAsksForHelp) {
    logInAs("grown");  // whose train is in
    client.run("order/OrderMark", {{"itemindex", 1001}});
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    const auto help = [&](int box) {
        return visitor.call("order/OrderFinish",
                            {{"ordertype", 4}, {"itemindex", box}, {"use_cash", 1}, {"friendUid", client.gameuid}});
    };
    EXPECT_FALSE(help(1002)["status"].toBool()) << "a box that asks for no help";
    const int charm = saved(visitor.gameuid).count(kCharm);
    EXPECT_EQ(help(1001)["data"]["code"].toInt(), 0);
    EXPECT_EQ(help(1001)["data"]["code"].toInt(), 9);
    EXPECT_EQ(saved(visitor.gameuid).count(kCharm), charm + 1) << "charm from a box loaded already";

    server.editAccount([](Account& account) { account["train"]["start"] = account.now() + kHour; }, client.gameuid);
    EXPECT_FALSE(
        client.call("order/OrderFinish", {{"ordertype", 4}, {"itemindex", 1002}, {"use_cash", 1}})["status"].toBool())
        << "a box loaded while the train is away";
    server.editAccount(
        [](Account& account) {
            for (Json& box : account["train"]["boxes"]) box["order_output"] = "";
        },
        client.gameuid);
    EXPECT_FALSE(client.call("order/OrderGetReward", {{"ordertype", 4}})["status"].toBool())
        << "a train sent off while it is away";
}

// The visitor is served once she is back from her pause.
TEST_F(Attacks, TheVisitorIsServedWhenSheIsThere) {
    logInAs("grown");
    server.editAccount([](Account& account) { account["orders"]["npc"]["cool_time"] = account.now() + 300; },
                       client.gameuid);
    const auto serve = [&] {
        return client.call("order/OrderFinish", {{"itemindex", 10}, {"new_order", 1}})["status"].toBool();
    };
    EXPECT_FALSE(serve()) << "during her pause";
    now += 250;  // the game's clock may be ahead
    EXPECT_TRUE(serve());
}

// Part of her wish is all that the player holds but one, and it is paid half: with one or none nothing is handed over,
// and nothing is paid.
TEST_F(Attacks, TheVisitorPaysForPartOfHerWishOnlyWhenGoodsAreHandedOver) {
    logInAs("grown", [](Account& account) {
        account["orders"]["npc"] = {{"dataid", 10},
                                    {"order_type", 2},
                                    {"order_input", "320001:5"},
                                    {"order_output", "exp:10,coin:40"},
                                    {"cool_time", 0}};
        account.set(kWheat, 1);
    });
    const auto deliverPart = [&] {
        return client.call("order/OrderFinish", {{"itemindex", 10}, {"new_order", 1}})["status"].toBool();
    };
    const int coins = saved().count(kCoins);
    EXPECT_FALSE(deliverPart()) << "one wheat, which the player keeps";
    server.editAccount([](Account& account) { account.set(kWheat, 0); }, client.gameuid);
    EXPECT_FALSE(deliverPart()) << "no wheat";
    EXPECT_EQ(saved().count(kCoins), coins);

    server.editAccount([](Account& account) { account.set(kWheat, 4); }, client.gameuid);
    EXPECT_TRUE(deliverPart());
    EXPECT_EQ(saved().count(kWheat), 1);
    EXPECT_EQ(saved().count(kCoins), coins + 20);
}

// A deleted truck order comes back once its wait is over, or at once for cash; asked for sooner, it does not come.
TEST_F(Attacks, ADeletedTruckOrderComesBackOnlyAfterItsWaitOrForCash) {
    logInAs("grown");
    const int waitSeconds = 900;  // from level 16
    const Json slot = {{"ordertype", 1}, {"itemindex", 1}};
    const auto refill = [&] { return client.call("order/OrderAddNew", slot)["status"].toBool(); };
    client.run("order/OrderDelete", slot);
    EXPECT_FALSE(refill()) << "at once";
    now += waitSeconds - 61;
    EXPECT_FALSE(refill()) << "more than a minute early";
    now += 2;
    EXPECT_TRUE(refill()) << "within the minute by which the game's clock may be ahead";
    Account farm = saved();
    const Json* refilled = farm["orders"]["slots"].find("dataid", 1);
    ASSERT_TRUE(refilled);
    EXPECT_FALSE((*refilled)["order_input"].toText().empty());
    EXPECT_TRUE(refill()) << "asked again, the same order";

    client.run("order/OrderDelete", slot);
    const int cash = saved().count(kCash);
    EXPECT_TRUE(client.call("order/OrderSpeedUp", slot)["status"].toBool());
    EXPECT_EQ(saved().count(kCash), cash - 3);
}

// The newspaper takes a free advertisement 300 s after the last; sooner only one bought for cash.
TEST_F(Attacks, AnAdvertisementComesAfterTheCoolDownOrForCash) {
    logInAs("grown", [](Account& account) { account.set(kWheat, 10); });
    const auto sell = [&](int stall) {
        return client
            .call("order/TradeCmd", {{"action", "sendTrade"},
                                     {"dataid", stall},
                                     {"itemid", kWheat},
                                     {"itemcnt", 2},
                                     {"price", 5},
                                     {"putAd", 1}})["status"]
            .toBool();
    };
    const auto advertise = [&](int stall) {
        return client.call("order/TradeCmd", {{"action", "put2Ads"}, {"dataid", stall}, {"putAd", 1}})["status"]
            .toBool();
    };
    ASSERT_TRUE(sell(0));
    EXPECT_FALSE(sell(1)) << "a second one at once";
    EXPECT_EQ(saved().count(kWheat), 8) << "the goods of the refused sale";
    client.run("order/TradeCmd", {{"action", "buyTradeAd"}});
    EXPECT_TRUE(sell(1)) << "with one bought";
    EXPECT_FALSE(advertise(1)) << "the bought one used";
    now += 300 - 61;
    EXPECT_FALSE(advertise(1)) << "more than a minute early";
    now += 2;
    EXPECT_TRUE(advertise(1)) << "within the minute by which the game's clock may be ahead";
}

// The peddler sets off while his service runs and he is not resting.
TEST_F(Attacks, ThePeddlerSetsOffWhileHeServesAndDoesNotRest) {
    logInAs("grown", [](Account& account) {
        account["peddler"] = {{"perUseTime", account.now()}, {"serviceTime", account.now() + 3 * kHour}};
    });
    const auto search = [&] {
        return client.call("ExpressCommand", {{"method", "doSearch"}, {"itemId", kWheat}})["status"].toBool();
    };
    EXPECT_FALSE(search()) << "while he rests";
    now += 2 * kHour;
    EXPECT_TRUE(search());
    now += 2 * kHour;
    EXPECT_FALSE(search()) << "once his service has ended";
}

TEST_F(Attacks, TextThatIsNotUtf8IsRefusedAndNoReplyCarriesIt) {
    EXPECT_TRUE(server.start());
    const std::string junk = "\xff\xfe\xc3(";
    support::WireClient stranger(server, "@@");
    const support::WireReply login =
        stranger.post(stranger.signedBody({{"LoginNew", {{"deviceId", "@@"}}}}, "@@", junk));
    ASSERT_EQ(login.status, 200);
    EXPECT_TRUE(isUtf8Json(login.body)) << login.body;
    EXPECT_EQ(login.json()["response"].at(0)["errorCode"].toInt(), 4);
    EXPECT_THAT(login.json()["response"].at(0)["errorMsg"].toText(), testing::HasSubstr("deviceId"));

    // What a store holds from before is mended on the way out.
    client.logIn();
    server.editAccount([&junk](Account& account) { account.player()["displayname"] = "Farmer " + junk; });
    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    const support::WireReply farm =
        visitor.post(visitor.signedBody({{"GetFriendInfo", {{"fgameuid", client.gameuid}}}}));
    EXPECT_TRUE(isUtf8Json(farm.body));
    EXPECT_THAT(farm.json()["response"].at(0)["data"]["displayname"].toText(),
                testing::StartsWith("Farmer \xEF\xBF\xBD"));
}

// A farm of the store copied under other game uids, as a tool would write a flood of them.
class FarmCopies {
public:
    FarmCopies(Store& store, int gameuid)
        : m_farm(store.read(fmt::format("account/{}", gameuid)).value_or("")),
          m_uid(fmt::format(R"("gameuid":{})", gameuid)) {}

    bool canBeMade() const { return m_farm.find(m_uid) != std::string::npos; }
    // The copy as it stands in the store, byte for byte.
    std::string of(int gameuid) const {
        std::string text = m_farm;
        text.replace(text.find(m_uid), m_uid.size(), fmt::format(R"("gameuid":{})", gameuid));
        return text + "\n";
    }

private:
    std::string m_farm;
    std::string m_uid;
};

// A store of its own, on a clock that the scenario moves.
class AFloodOfFarms : public testing::Test {
protected:
    support::TempFolder folder;
    std::int64_t now = 1'800'000'000;
    const ServerConfig config{
        .dataDir = folder.path(), .contentDir = support::contentFolder(), .sampleAccount = "grown", .clock = [this] {
            return now;
        }};
    static constexpr int kIdleFarms = 200;
    Store store;

    // Copies of a player's farm under the next kIdleFarms game uids, written into the store as a tool would.
    FarmCopies flood(int gameuid) {
        EXPECT_EQ(store.open(folder.path() + "server.sqlite"), "");
        FarmCopies copies(store, gameuid);
        EXPECT_TRUE(copies.canBeMade());
        for (int copy = gameuid + 1; copy <= gameuid + kIdleFarms; ++copy) {
            store.write(fmt::format("account/{}", copy), copies.of(copy));
        }
        return copies;
    }
};

// Anyone can make farms by the thousand, one login each. A reader of the newspaper, at every login, still opens only
// the farms that advertise: it opened and wrote back every farm without an advertisement, and with 150 of them in the
// store a login took seconds. A farm that a tool wrote is left byte for byte as it is.
TEST_F(AFloodOfFarms, LeavesTheNewspaperToTheFarmsThatAdvertise) {
    auto server = std::make_unique<GameServer>(config);
    ASSERT_TRUE(server->start()) << server->error();
    support::WireClient seller(*server, "seller");
    seller.logIn();
    seller.run(
        "order/TradeCmd",
        {{"action", "sendTrade"}, {"dataid", 0}, {"itemid", kWheat}, {"itemcnt", 2}, {"price", 5}, {"putAd", 1}});
    support::WireClient reader(*server, "reader");
    reader.logIn();
    server.reset();

    const FarmCopies copies = flood(reader.gameuid);
    const auto idleFarm = [&](int gameuid) { return copies.of(gameuid); };

    server = std::make_unique<GameServer>(config);
    ASSERT_TRUE(server->start()) << server->error();
    support::WireClient again(*server, "reader");
    const Json offers = again.logIn()["loadgame"]["mailbox"]["trade"];
    const auto isTheSellers = [&](const Json& offer) { return offer["gameuid"].toInt() == seller.gameuid; };
    EXPECT_TRUE(std::ranges::any_of(offers, isTheSellers)) << offers.write();
    server->stop();
    for (int gameuid = reader.gameuid + 1; gameuid <= reader.gameuid + kIdleFarms; ++gameuid) {
        ASSERT_EQ(store.read(fmt::format("account/{}", gameuid)), idleFarm(gameuid)) << gameuid << " was opened";
    }

    // Once its advertisement has run out, the seller's farm is not opened either.
    now += 4 * 3600;
    ASSERT_TRUE(server->start());
    EXPECT_FALSE(std::ranges::any_of(again.logIn()["loadgame"]["mailbox"]["trade"], isTheSellers));
    server->stop();
    EXPECT_EQ(store.read("shared/advertisers"), "[]");
}

// The same flood meets the train ranking, which listed and closed its week from every farm of the store: with 1,000
// farms that never scored, a reading took 23 s. It opens the farms of those whom it shows, and no other.
TEST_F(AFloodOfFarms, LeavesTheTrainRankingToThePlayersItShows) {
    auto server = std::make_unique<GameServer>(config);
    ASSERT_TRUE(server->start()) << server->error();
    support::WireClient player(*server, "player");
    player.logIn();
    const Json before = player.run("order/OrderTrainRank");
    server->setSampleAccount("new");
    support::WireClient newcomer(*server, "newcomer");
    newcomer.logIn();
    server.reset();

    const FarmCopies copies = flood(newcomer.gameuid);
    const auto idleFarm = [&](int gameuid) { return copies.of(gameuid); };
    const int firstIdle = newcomer.gameuid + 1;

    // A week later: the ranking closes its week, and a player who came meanwhile with a score is in it.
    now += kWeek;
    server = std::make_unique<GameServer>(config);
    ASSERT_TRUE(server->start()) << server->error();
    support::WireClient rival(*server, "rival");
    rival.logIn();
    support::WireClient again(*server, "player");
    again.logIn();
    const Json after = again.run("order/OrderTrainRank");
    server->stop();
    for (int gameuid = firstIdle; gameuid < firstIdle + kIdleFarms; ++gameuid) {
        ASSERT_EQ(store.read(fmt::format("account/{}", gameuid)), idleFarm(gameuid)) << gameuid << " was opened";
    }

    const auto scores = [](const Json& ranking) {
        std::vector<std::pair<int, int>> list;
        for (const Json& record : ranking["rankList"])
            list.emplace_back(record["gameuid"].toInt(), record["score"].toInt());
        return list;
    };
    std::vector<std::pair<int, int>> expected = scores(before);
    const auto rivalsPlace = std::ranges::find(expected, player.gameuid, &std::pair<int, int>::first) + 1;
    expected.insert(rivalsPlace, {rival.gameuid, (25 - 18 + 1) * 6});  // the sample's level and score, the player's too
    EXPECT_EQ(scores(after), expected);
    const Json& own = after["myRankInfo"];
    EXPECT_EQ(own["rank"].toInt(), before["myRankInfo"]["rank"].toInt());
    EXPECT_EQ(own["lastRank"].toInt(), own["rank"].toInt()) << "the week was closed";
    EXPECT_GT(own["rewardPoints"].toInt(), 0);
}

// The handler of a command refused for its text never runs: what it would draw from the server's chance stays undrawn,
// and the next spin of the wheel is the one that a server which never saw the refused command deals too.
TEST_F(Attacks, ACommandRefusedForItsTextIsNeverCarriedOut) {
    GameServer twin(config());
    twin.setSampleAccount("grown");
    ASSERT_TRUE(twin.start());
    support::WireClient twinClient(twin);
    twinClient.logIn();
    logInAs("grown");
    const auto winningCell = [](GameServer& on, int gameuid) {
        std::int64_t cell = -1;
        on.editAccount(
            [&cell](const Account& account) {
                cell = toNumber(split(account["lottery"]["wheels"].at(0).toText(), ',').at(12));
            },
            gameuid);
        return static_cast<int>(cell);
    };
    const int cell = winningCell(server, client.gameuid);
    ASSERT_EQ(cell, winningCell(twin, twinClient.gameuid));

    const support::WireReply refused =
        client.post(client.signedBody({{"LotteryCmd", {{"rewardIndex", cell}, {"note", "@@"}}}}, "@@", "\xff\xfe"));
    EXPECT_EQ(refused.json()["response"].at(0)["errorCode"].toInt(), 4) << refused.body;
    const Json dealt = client.run("LotteryCmd", {{"rewardIndex", cell}})["wheels"];
    EXPECT_EQ(dealt.write(), twinClient.run("LotteryCmd", {{"rewardIndex", cell}})["wheels"].write());
}

// Values that no honest game sends where it sends a number, a choice or a text.
Json hostileValue(support::Dice& dice, const std::vector<int>& choices) {
    switch (dice.below(10)) {
        case 0:
            return dice.pick(std::vector<std::int64_t>{-1, -1000, -2147483648LL, 2147483647, 4294967296LL,
                                                       1'000'000'000'000LL, 9223372036854775807LL});
        case 1: return dice.pick(std::vector<std::string>{"", "abc", "-0", "1e9", "99999999999999999999", "3.5", "@@"});
        case 2: return dice.chance(50) ? Json(true) : Json::array({Json(1), Json("x")});
        case 3: return Json{{"100024", dice.pick(std::vector{-5, 2147483647})}, {"dataid", 1}};
        case 4: return Json::array({Json{{"id", 100007}, {"count", -1000}}, Json{{"dataid", dice.pick(choices)}}});
        default: return dice.pick(choices);
    }
}

// Whatever the player did, what it holds stays in range and out of debt.
void expectSound(const Account& account) {
    EXPECT_TRUE(account.fault().empty()) << account.fault();
    EXPECT_FALSE(account.isInDebt());
    for (const int counter : {kCash, kCoins, kEnergy}) EXPECT_LE(account.count(counter), kMostOfAKind) << counter;
    for (const auto& [itemId, count] : account["package"].members()) {
        EXPECT_LE(count.toInt64(), kMostOfAKind) << itemId;
    }
    EXPECT_LE(std::ssize(account.objects()), kMostObjects);
}

// The hostile client of scripts/soak, written from the protocol alone. The player buys tickets at their price and
// sends the attacks above, and a second player sends every command of the server with hostile values, naming the
// neighbours, itself or nobody. In the end the player owns what was paid for and no more, and every reply was UTF-8
// JSON. SOAK_SEED and SOAK_EVENTS make it another, or a longer one.
TEST_F(Attacks, AHostileClientGetsWhatItPaysForAndNoMore) {
    const int seed = support::fromEnvironment("SOAK_SEED", 1);
    const int rounds = support::fromEnvironment("SOAK_EVENTS", 200);
    std::cout << "Hostile client: SOAK_SEED=" << seed << " SOAK_EVENTS=" << rounds << std::endl;
    support::Dice dice(static_cast<std::uint32_t>(seed));
    logInAs("grown", [](Account& account) {
        shapeFarm(account);
        account.set(kCash, 100'000);
    });
    support::WireClient other(server, "device-2");
    other.logIn();

    std::vector<Route<Call>> routes;
    for (const Handlers& feature : Feature::all())
        routes.insert(routes.end(), feature.commands.begin(), feature.commands.end());
    std::vector<int> choices = {0, 1, 2, 3, 10, 4001, 4009, kGuideGameuid, other.gameuid, 100024, 230083, 10010};
    const Account othersFarm = saved(other.gameuid);
    for (const Json& object : othersFarm.objects()) choices.push_back(object["dataid"].toInt());
    constexpr const char* kParams[] = {
        "dataid",      "itemid",    "itemId",   "itemAccount",   "itemcnt",     "price",     "speed_cash",
        "cashCost",    "points",    "cost",     "s_points",      "usecash",     "useCash",   "use_cash",
        "userCash",    "itemindex", "index",    "friendGameUid", "fgameuid",    "frienduid", "friendUid",
        "fuid",        "num",       "count",    "items",         "itemArr",     "source",    "activityParams",
        "animal1",     "animal2",   "bornid",   "character",     "missionid",   "buffid",    "energyId",
        "rewardIndex", "giftIndex", "timeId",   "iso_x",         "iso_y",       "dir",       "buytype",
        "type",        "new_order", "useGuide", "reward_key",    "displayname", "message",
    };

    const std::vector<Attack> table = attacks();
    int sent = 0;
    int accepted = 0;
    Json expected = saved().document();
    const std::string junk = "\xff\xc0\xed\xa0\x80";
    for (int round = 0; round < rounds; ++round) {
        if (dice.chance(20)) {
            const int tickets = dice.between(1, 5);
            client.run("BuyItemCommand", {{"itemId", kTicket}, {"itemAccount", tickets}});
            expected["player"]["points"] += -3 * tickets;
            expected["package"]["100024"] += tickets;
        } else if (dice.chance(30)) {
            const Attack& attack = dice.pick(table);
            EXPECT_EQ(client.call(attack.command, attack.params)["errorCode"].toInt(), 4) << attack.what;
        } else {
            const std::string_view pattern = dice.pick(routes).pattern;
            Json params = Json::object();
            for (const std::string& condition :
                 split(pattern.substr(std::min(pattern.find('?'), pattern.size())), '&')) {
                const std::size_t equals = condition.find('=');
                if (equals != std::string::npos)
                    params[condition.substr(condition.starts_with('?'), equals - condition.starts_with('?'))] =
                        condition.substr(equals + 1);
            }
            for (int param = dice.between(1, 6); param > 0; --param)
                params[dice.pick(kParams)] = hostileValue(dice, choices);
            const std::string name(pattern.substr(0, pattern.find('?')));
            const support::WireReply reply = other.post(other.signedBody({{name, params}}, "@@", junk));
            ASSERT_EQ(reply.status, 200) << name << " " << params.write();
            EXPECT_TRUE(isUtf8Json(reply.body)) << name;
            ++sent;
            accepted += reply.json()["response"].at(0)["status"].toBool() ? 1 : 0;
            if (round % 10 == 0) expectSound(saved(other.gameuid));
        }
        if (testing::Test::HasFailure()) break;
    }
    expectSound(saved(other.gameuid));
    std::cout << "Hostile client: " << accepted << " of " << sent << " commands with hostile values were carried out"
              << std::endl;
    const Account after = saved();
    for (const auto& [section, value] : expected.members()) {
        EXPECT_EQ(after[section].write(), value.write())
            << section << "; replay: SOAK_SEED=" << seed << " SOAK_EVENTS=" << rounds;
    }
}

}  // namespace
}  // namespace server
