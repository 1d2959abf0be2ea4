/*
 * Drives the server's game commands over the wire and checks both the replies and what is left in
 * the saved account. A test usually seeds an account through logInAs, sends commands with
 * client.run, or with client.call where the status of a refusal matters, and then reads the
 * account back with saved(). The fixture's now is the clock that the tests compare with and move
 * forward by hand, so the order of time steps and commands within a test matters.
 * server.editAccount changes a farm behind the client's back, for states that would take many
 * commands to reach.
 */
#include <gmock/gmock.h>

#include "GameData.h"
#include "Lists.h"
#include "Signature.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using Handlers = support::WireTest;

constexpr int kField = 220001;
constexpr int kBakery = 230013;
constexpr int kBench = 230057;

// The login reply has two halves: "login" describes the account and "loadgame" holds the farm.
// Both are checked here before the tutorial steps are sent.
TEST_F(Handlers, ANewPlayerGetsTheTutorialsFarmAndItsProgressIsKept) {
    const Json start = logInAs("new");
    const Json& game = start["loadgame"];
    EXPECT_EQ(start["login"]["createtime"].toInt64(), now);
    EXPECT_EQ(game["useGuide1"].toInt(), 1);
    EXPECT_EQ(game["package"].write(), R"({"item":[{"id":"333006","count":3}]})");
    EXPECT_TRUE(game["activityGarbages"].isArray());
    // Wheat counts as ripe once it was planted at least 120 seconds before now, so the new farm
    // must come with planting times that lie in the past.
    const auto isRipeWheat = [this](const Json& object) {
        return object["plant_id"].toInt() == 320001 && object["plant_time"].toInt64() + 120 <= now;
    };
    EXPECT_EQ(std::ranges::count_if(game["buildings"], isRipeWheat), 6);

    // A step travels as guideKey1 on an ordinary command, here LoadUserData. Sending the same key
    // again raises its count instead of adding an entry, and Feed10002 stays ahead of Buy220007,
    // so the list is not sorted by name.
    for (const char* step : {"Feed10002", "Buy220007", "Feed10002"}) client.run("LoadUserData", {{"guideKey1", step}});
    EXPECT_EQ(client.run("LoadWorld")["guideInfo1"].toText(), "Feed10002:2,Buy220007:1");
}

// Every neighbour's farm that a login opens is made from its sample, with the times of that moment.
TEST(SampleAccounts, EachIsMadeWithTheTimesOfItsMoment) {
    GameData data;
    ASSERT_EQ(data.load(support::contentFolder()), "");
    // Works out the expected sample independently, by text replacement. For "{now-120}" the part
    // after the four characters "{now" is "-120", so at 1000 the placeholder becomes 880. A number
    // must follow "now", since std::stoll throws on empty text. The final parse and write put the
    // result in the same form as the sample's own write().
    const auto filledIn = [](std::string text, std::int64_t now) {
        for (auto start = text.find("{now"); start != std::string::npos; start = text.find("{now", start)) {
            const std::size_t end = text.find('}', start);
            text.replace(start, end - start + 1,
                         std::to_string(now + std::stoll(text.substr(start + 4, end - start - 4))));
        }
        return Json::parse(text).value_or(Json()).write();
    };
    // The moments go back and then forward again on one GameData, so times left over from an
    // earlier call would show as a difference.
    for (const std::int64_t now : {1748865600, 1000, 1748865600 + 86400}) {
        for (const char* sample : {"grown", "4003"}) {
            const std::string text = data.file(std::string("accounts/") + sample + ".json");
            EXPECT_EQ(data.sampleAccount(sample, now).write(), filledIn(text, now)) << sample << " at " << now;
        }
    }
    // At so early a moment the time is negative: 1000 - 6220800 is -6219800, and it must come
    // through as such without being cut off at zero.
    EXPECT_EQ(data.sampleAccount("grown", 1000)["player"]["createtime"].toInt64(), 1000 - 6220800);
}

TEST_F(Handlers, AVisitShowsTheFarmButNothingPrivate) {
    logInAs("grown");
    // Plants a marker in a field that the owner does get to see. The next check proves that it is
    // really there, without which its absence from the visitor's view would mean nothing.
    server.editAccount([](Account& account) { (*account.objectOf(220051))["reserve1"] = "private"; });
    EXPECT_EQ(client.run("LoadGame")["zoos"].at(0)["reserve1"].toText(), "private");

    support::WireClient visitor(server, "device-2");
    visitor.logIn();
    const Json farm = visitor.run("GetFriendInfo", {{"fgameuid", client.gameuid}, {"fuid", ""}});
    EXPECT_EQ(farm["level"].toInt(), 25);
    // The lists must be filled, or an empty reply would pass the search for secrets below.
    for (const char* list : {"buildings", "pasture", "pets", "zoos", "garbages"}) EXPECT_FALSE(farm[list].empty());
    // The search runs over the whole written reply, so a secret is found however deep it is
    // nested.
    for (const char* secret : {"private", "device-1", "authcode"}) {
        EXPECT_THAT(farm.write(), testing::Not(testing::HasSubstr(secret)));
    }

    EXPECT_EQ(client.run("GetFriendList")["lifefriendlist"].at(0)["displayname"].toText(), "Bush");
    EXPECT_FALSE(client.run("GetFriendInfo", {{"fgameuid", kGuideGameuid}})["buildings"].empty());
    // No farm has the number 12; such a visit is refused rather than answered with an empty farm.
    EXPECT_FALSE(client.call("GetFriendInfo", {{"fgameuid", 12}})["status"].toBool());
}

// The ranking keeps the scores beside the farms: after a help and a train sent off, each row still has its farm's
// score, the best first, as a third player reads it. The helper's score is one short of passing Felix's 54.
TEST_F(Handlers, TheTrainRankingFollowsTheScores) {
    logInAs("grown");  // whose train is in
    // Set after the first login and before the other two, so that the helper and the reader start
    // with 53 while the grown farm keeps its sample's score.
    server.onAccountCreated([](server::Account& account) { account["trainRank"]["score"] = 53; });
    support::WireClient helper(server, "device-2");
    helper.logIn();
    support::WireClient reader(server, "device-3");
    reader.logIn();
    // Reads the ranking as the third player and keeps the order of the reply, since the order is
    // part of what is compared.
    const auto rows = [&] {
        std::vector<std::pair<int, int>> list;
        const Json ranking = reader.run("order/OrderTrainRank");
        for (const Json& row : ranking["rankList"]) list.emplace_back(row["score"].toInt(), row["gameuid"].toInt());
        return list;
    };
    // Builds the expected rows from the farms themselves: the same players, each with the score in
    // its saved account. Negating the score puts the highest first, and equal scores go by the
    // lower gameuid: (54, 7), then (54, 9), then (53, 1).
    const auto farmsScores = [&](const std::vector<std::pair<int, int>>& list) {
        std::vector<std::pair<int, int>> scores;
        for (const auto& [score, gameuid] : list)
            scores.emplace_back(saved(gameuid)["trainRank"]["score"].toInt(), gameuid);
        std::ranges::sort(scores, [](auto one, auto other) {
            return std::pair{-one.first, one.second} < std::pair{-other.first, other.second};
        });
        return scores;
    };
    const std::vector<std::pair<int, int>> before = rows();

    // The owner marks a box before the helper fills it, and the helper names the owner in
    // friendUid.
    client.run("order/OrderMark", {{"itemindex", 1001}});
    helper.run("order/OrderFinish",
               {{"ordertype", 4}, {"itemindex", 1001}, {"use_cash", 1}, {"friendUid", client.gameuid}});
    // Clears order_output in every box directly, so that the reward can be asked for without
    // filling each box by command. The gameuid picks the owner's farm out of the several that
    // exist by now.
    server.editAccount(
        [](server::Account& account) {
            for (Json& box : account["train"]["boxes"]) box["order_output"] = "";
        },
        client.gameuid);
    client.run("order/OrderGetReward", {{"ordertype", 4}});
    const std::vector<std::pair<int, int>> after = rows();
    // Without this check a ranking that never moved could still agree with farms that never moved.
    EXPECT_NE(after, before);
    EXPECT_EQ(after, farmsScores(after));
}

TEST_F(Handlers, BuyingChargesTheShopsPrice) {
    logInAs("new", [](Account& account) {
        account.setLevel(20);
        account.addAll("coin:9000,points:80,100030:2,100026:1");
        account["saleItems"] = {{"230084", 3}, {"230059", 7}};
    });
    struct Case {
        int itemId;
        int coins;
        int cash;
    };
    // The four fields are the seventh to the tenth of the farm: three cost 1 coin each and the
    // tenth costs 5. The order of the rows therefore matters, as each purchase changes the price
    // of a later one.
    const Case cases[] = {
        {kField, 1, 0}, {kField, 1, 0}, {kField, 1, 0}, {kField, 5, 0},  // the tenth is on the next step
        {230083, 0, 5}, {230084, 0, 3}, {230059, 7, 0},                  // a sale is in the item's own currency
        {230086, 0, 0},                                                  // tickets
    };
    for (const auto& [itemId, coins, cash] : cases) {
        // A fresh snapshot before each purchase measures that purchase alone. Both currencies are
        // compared, so a charge in the wrong one fails too.
        const Account before = saved();
        client.run("building/Buy", {{"itemid", itemId}, {"buytype", 0}});
        EXPECT_EQ(before.count(kCoins) - saved().count(kCoins), coins) << itemId;
        EXPECT_EQ(before.count(kCash) - saved().count(kCash), cash) << itemId;
    }
    // 230086 was bought once above and is refused the second time.
    for (const int refused : {230086, 200001, 320001, 7777}) {
        EXPECT_FALSE(client.call("building/Buy", {{"itemid", refused}})["status"].toBool()) << refused;
    }
}

TEST_F(Handlers, ABoughtObjectKeepsTheProposedDataidWhenThatIsFree) {
    logInAs("new", [](Account& account) { account.setLevel(7); });  // where the zoo house opens
    const Json bakery = client.run("building/Buy", {{"itemid", kBakery}, {"dataid", 20}, {"iso_x", 4}, {"iso_y", 17}});
    EXPECT_EQ(bakery["dataid"].toInt(), 20);
    EXPECT_EQ(bakery["place_time"].toInt64(), now);
    // Number 20 is taken by the bakery, so the server picks 21. A caller has to go on with the
    // dataid in the reply, not with the one it proposed.
    EXPECT_EQ(client.run("building/Buy", {{"itemid", 220051}, {"dataid", 20}})["dataid"].toInt(), 21);
    client.run("building/Move", {{"dataid", 20}, {"iso_x", -3}, {"iso_y", 18}});
    client.run("building/Rotate", {{"dataid", 20}, {"dir", "1"}});
    EXPECT_FALSE(client.call("building/Move", {{"dataid", 99}})["status"].toBool());

    const Json game = client.run("LoadGame");
    // The command's "dir" is stored and sent back as "direction".
    const Json& placed = *game["buildings"].find("dataid", 20);
    EXPECT_EQ(placed["iso_x"].toInt(), -3);
    EXPECT_EQ(placed["direction"].toText(), "1");
    EXPECT_EQ(placed["level"].toInt(), 0);
    EXPECT_EQ(placed["grids"].toInt(), 2);
    EXPECT_EQ(game["zoos"].at(0)["grids"].toInt(), 6);
    EXPECT_EQ(saved().count(333013), 3);
}

TEST_F(Handlers, AStoredDecorationComesBackForFreeEvenWithoutItsDataid) {
    logInAs("new", [](Account& account) { account.setLevel(5); });  // where the bench opens
    const int experience = saved().count(kExperience);
    const Json dataid = client.run("building/Buy", {{"itemid", kBench}})["dataid"];
    // Taken after the purchase and before the bench is stored, as the state that must hold again
    // once it is back on the farm.
    const Account bought = saved();
    EXPECT_EQ(bought.count(kExperience) - experience, 3);
    client.run("building/DecorationRecover", {{"dataid", dataid}});
    EXPECT_EQ(saved().count(kBench), 1);

    // buytype 1 takes the item from storage, and dataid 0 names no particular object; the reply
    // must still carry the dataid that the bench had before.
    const Json fromStorage = {{"itemid", kBench}, {"buytype", 1}, {"dataid", 0}, {"iso_x", 6}};
    EXPECT_EQ(client.run("building/Buy", fromStorage)["dataid"].toInt(), dataid.toInt());
    // Comparing the whole player record shows that putting the bench back costs nothing and does
    // not give its 3 experience a second time.
    EXPECT_EQ(saved().player().write(), bought.player().write());
    // The only stored bench is out again, so the identical request must now fail.
    EXPECT_FALSE(client.call("building/Buy", fromStorage)["status"].toBool());

    client.run("building/Destroy", {{"dataid", dataid}});
    EXPECT_EQ(saved().owned(kBench), 0);
}

// What the truck may ask for is worked out from a count of every kind at once.
TEST_F(Handlers, AFarmCountedAtOnceHasOfEachKindWhatItOwns) {
    logInAs("veteran");
    const Account farm = saved();
    const std::map<std::int64_t, int> each = farm.ownedOfEach();
    bool holdsAnimals = false;
    for (const auto& [itemId, count] : each) {
        EXPECT_EQ(count, farm.owned(static_cast<int>(itemId))) << itemId;
        // An item with no entry among the farm's objects is counted from elsewhere. At least one
        // is required, or the comparison above would cover placed objects only.
        holdsAnimals |= !farm.objects().find("itemid", itemId);
    }
    EXPECT_TRUE(holdsAnimals);
}

TEST_F(Handlers, ExperiencePaysEveryLevelThatItPasses) {
    logInAs("new");
    // Works on a local Account without sending commands, so the level rewards are seen to come
    // from add() itself.
    Account account = saved();
    account.add(kExperience, 5);
    EXPECT_EQ(account.level(), 1);
    // One award passes levels 2, 3 and 4 and must pay for each: 28 + 48 + 72 makes 148 coins on
    // top of the starting 500.
    account.add(kExperience, 48);
    EXPECT_EQ(account.level(), 4);
    EXPECT_EQ(account.count(kCoins), 500 + 28 + 48 + 72);
    EXPECT_EQ(account.count(320002), 3);
    // However large the award, the level stops at 60.
    account.add(kExperience, 2'000'000'000);
    EXPECT_EQ(account.level(), 60);
}

TEST_F(Handlers, EnergyRefillsByWholePeriodsAndCanBeBought) {
    logInAs("new", [](Account& account) { account.set(kEnergy, 2); });
    // The two waits make 4000 seconds and give two energy, with energyTime ending exactly at now,
    // which fits a period of 2000 seconds. The first refresh comes in mid-period and must not
    // discard the 1000 seconds already waited, or the next 3000 would give only one.
    now += 1000;
    client.run("EnergyCmd", {{"action", "refresh"}});
    now += 3000;
    client.run("EnergyCmd", {{"action", "refresh"}});
    EXPECT_EQ(saved().count(kEnergy), 4);
    EXPECT_EQ(saved().player()["energyTime"].toInt64(), now);

    client.run("EnergyCmd", {{"action", "buy"}, {"energyId", 1}});
    for (const int refused : {0, 2, 4}) {
        EXPECT_FALSE(client.call("EnergyCmd", {{"action", "buy"}, {"energyId", refused}})["status"].toBool());
    }
    // Read after the refused purchases, so these totals also show that a refusal neither gives
    // energy nor takes cash. The one accepted purchase raised the energy from 4 to 12.
    EXPECT_EQ(saved().count(kEnergy), 12);
    EXPECT_EQ(saved().count(kCash), 8);
}

TEST_F(Handlers, OnlyARevivedTreeCountsForTheMerchantsTaskButAnyHelpForTheAchievement) {
    constexpr int kMushroomHost = 4009;
    constexpr int kTreeHost = 4003;
    logInAs("grown", [](Account& account) {
        account["merchants"] = *Json::parse(R"({"list": [{"dataid": 11, "tasks": [{"mission": 810005}]}]})");
        // Marks the hand-made list as today's, with the day as a whole number of 86400-second
        // days.
        account["merchants"]["day"] = account.now() / 86400;
    });
    // The task is seeded without "steps", so the missing field has to read as 0 until the first
    // step counts.
    const auto steps = [this] { return saved()["merchants"]["list"].at(0)["tasks"].at(0)["steps"].toInt(); };
    const auto helps = [this] { return saved()["achievements"]["40014"]["score"].toInt(); };
    // Visits the farm and returns the dataid of the first thing in the list that waits for help,
    // or 0 when there is none.
    const auto needyAt = [this](int gameuid, const char* list) {
        const Json farm = client.run("GetFriendInfo", {{"fgameuid", gameuid}});
        const Json* thing = farm[list].find("helped_state", 1);
        return thing ? (*thing)["dataid"].toInt() : 0;
    };
    const int helpsBefore = helps();

    const int mushroom = needyAt(kMushroomHost, "activityGarbages");
    client.run("MushroomCmd", {{"action", "cutTree"}, {"fgameuid", kMushroomHost}, {"dataid", mushroom}});
    EXPECT_EQ(steps(), 0);
    // The visit inside needyAt is an argument, so it is finished before the revival is sent. This
    // command names the host in "frienduid", while MushroomCmd uses "fgameuid".
    client.run("building/FruitRevive", {{"frienduid", kTreeHost}, {"dataid", needyAt(kTreeHost, "buildings")}});
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(helps(), helpsBefore + 2);
}

TEST_F(Handlers, APaymentIsCreditedOnce) {
    logInAs("new");
    // The payinfo field carries JSON written out as text, not a nested object.
    const auto pay = [this](const char* order, const char* product) {
        return client.run("GooglePayCmd", {{"payinfo", Json{{"orderId", order}, {"productId", product}}.write()}});
    };
    EXPECT_EQ(pay("a", "cash_1").write(), R"({"points":120,"coin":0,"productId":"cash_1","code":0,"msg":""})");
    EXPECT_EQ(pay("a", "cash_1")["msg"].toText(), "13");
    EXPECT_EQ(pay("b", "coin_0")["code"].toInt(), 1);  // that row is sold for cash
    EXPECT_EQ(client.run("DarloPayOffline", {{"token", "c,pay_self,coin_1"}})["coin"].toInt(), 10000);
    // The same token a second time is answered with status 0 and credits nothing.
    EXPECT_EQ(client.run("DarloPayOffline", {{"token", "c,pay_self,coin_1"}})["status"].toInt(), 0);
    EXPECT_TRUE(server.creditPurchase("", 30));
    EXPECT_FALSE(server.creditPurchase("nothing"));
    EXPECT_FALSE(client.call("UpayCmd", {{"tradeId", "t"}, {"points", "5"}, {"sign", "wrong"}})["status"].toBool());

    // The totals tell whether a repeat slipped through: 500 starting coins and one coin_1 of 10000
    // make 10500, where a double credit would give 20500. The three payments counted are orders a
    // and c and the direct creditPurchase; the refused ones leave no trace.
    const Json login = client.logIn()["login"];
    EXPECT_EQ(login["points"].toInt(), 170);
    EXPECT_EQ(login["coin"].toInt(), 10500);
    EXPECT_EQ(login["paycount"].toInt(), 3);
}

TEST_F(Handlers, StoreLoginsAreCheckedBeforeAnyGameLogin) {
    // Nobody logs in here, so the test has to start the server itself.
    ASSERT_TRUE(server.start());
    EXPECT_EQ(client.run("XiaoMiSessionCmd", {{"xiaomi_uid", "ann"}, {"session", "token-ann"}})["code"].toInt(), 1);
    // The token belongs to ann, so a valid token sent with another user's id gets code 2.
    EXPECT_EQ(client.run("XiaoMiSessionCmd", {{"xiaomi_uid", "bob"}, {"session", "token-ann"}})["code"].toInt(), 2);
    EXPECT_EQ(client.run("VivoSessionCmd", {{"access_token", "token-ann"}})["uid"].toText(), "ann");
    EXPECT_EQ(client.post("tokenKey=token-ann", "/latest/sns/kuaiyong/login.php").json()["data"]["guid"].toText(),
              "ann");
}

TEST_F(Handlers, StatisticsAndTicketsNeedTheirKeys) {
    logInAs("new");
    const GameData& data = saved().data();
    // The time is part of what is hashed, which is why the same token sent with time 78 is refused
    // below.
    const std::string token = md5("77" + data.setting("stat_signing_text"));
    const std::string ticket = "/support/apiofficial/mobile/?method=factory.newTicket&email=a%2Bb%40c.de&auth=" +
                               md5("a+b@c.de" + data.setting("support_ticket_key")) + "&gkey=";
    EXPECT_EQ(client.post("time=77&token=" + token + "&stats=%5B%5D", "/stat/log").status, 200);
    EXPECT_EQ(client.post("time=78&token=" + token, "/stat/log").status, 403);
    EXPECT_EQ(client.post("", "/stat/action?act=a%20b").status, 200);
    EXPECT_EQ(client.post("", ticket + data.setting("support_gkey")).status, 200);
    EXPECT_EQ(client.post("", ticket + "other").status, 403);
    EXPECT_THAT(client.get("/faq/en").body, testing::HasSubstr("<h1>"));
    EXPECT_EQ(client.get("/nowhere").status, 404);
}

// As many characters as the help dialog's boxes take, however long they are once encoded, as the game sends the ticket
// in its address. Only a device that has played a farm spends that player's own allowance.
TEST_F(Handlers, TicketsAreBoundedInSizeAndInNumberPerPlayerAndDay) {
    logInAs("new");
    const GameData& data = saved().data();
    // Each ticket is correctly keyed, with auth computed from the e-mail actually sent, so a
    // refusal can only come from its size or its number.
    const auto fields = [&](const std::string& sender, int payUid, const std::string& description,
                            const std::string& email = "a@b.de") {
        return "sig_user=" + sender + "&gkey=" + data.setting("support_gkey") + "&pay_uid=" + std::to_string(payUid) +
               "&email=" + email + "&auth=" + md5(email + data.setting("support_ticket_key")) +
               "&type=Help&title=Help&description=" + description;
    };
    const auto send = [&](auto... arguments) {
        return client.post("", "/support/apiofficial/mobile/?method=factory.newTicket&" + fields(arguments...)).status;
    };
    std::string longest;
    // Each character takes three bytes and nine characters of address, yet 1000 of them are
    // accepted and a single "x" more is refused: the limit counts decoded characters.
    for (int i = 0; i < 1000; ++i) longest += "%E0%B8%81";  // Thai: 9,000 bytes in the address
    EXPECT_EQ(send("device-1", 100001, longest), 200);
    EXPECT_THAT(server.requests().back().path, testing::EndsWith(longest));
    EXPECT_EQ(send("device-1", 100001, longest + "x"), 413);
    EXPECT_EQ(send("device-1", 100001, "x", std::string(51, 'a') + "@b.de"), 413);
    EXPECT_EQ(client.post(fields("device-1", 100001, std::string(900'000, 'x')), "/support/apiofficial/mobile/").status,
              413);

    // A sender that has not played farm 100001 draws on a shared allowance of 100 a day. Once it
    // is spent, device-1 is refused as well when it names farm 100002, which is not its own.
    for (int sent = 0; sent < 100; ++sent) EXPECT_EQ(send("stranger", 100001, "spam"), 200) << sent;
    EXPECT_EQ(send("stranger", 100001, "spam"), 429);
    EXPECT_EQ(send("device-1", 100002, "a%20farm%20it%20has%20not%20played"), 429);
    // Starts at 1 because the longest ticket above was already accepted: 1 + 9 makes the player's
    // 10 for the day, and the next is refused. The tickets turned away with 413 did not count.
    for (int sent = 1; sent < 10; ++sent) EXPECT_EQ(send("device-1", 100001, "again"), 200) << sent;
    EXPECT_EQ(send("device-1", 100001, "again"), 429);
    now += 86400;
    EXPECT_EQ(send("device-1", 100001, "the%20next%20day"), 200);
    EXPECT_EQ(send("stranger", 100001, "the%20next%20day"), 200);
}

TEST_F(Handlers, EveryInputCanBeHadAtTheLevelThatAsksForIt) {
    logInAs("new");
    const GameData& data = saved().data();
    // Reports a record without unlock_level as a failure of its own, since a missing level could
    // otherwise slip through the comparison. It has to be EXPECT, as ASSERT cannot be used in a
    // function that returns a value.
    const auto levelOf = [&data](int id) {
        EXPECT_TRUE(data.record(id).has("unlock_level")) << id;
        return data.record(id)["unlock_level"].toInt();
    };
    for (const char* group : {"Item", "Animal"}) {
        for (const Json* record : data.group(group)) {
            // The first number of each row is the input's id. An input may open at the same level
            // as the thing made from it, but not later, or a player would be asked for something
            // not yet to be had.
            for (const auto& input : toRows((*record)["input_id"].toText(), 1)) {
                EXPECT_LE(levelOf(static_cast<int>(input[0])), levelOf((*record)["id"].toInt())) << record->write();
            }
        }
    }
}

}  // namespace
}  // namespace server
