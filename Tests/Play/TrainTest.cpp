// The train: its repair, its cargo and the ranking.

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVTrainManager.h"
#include "GameData.h"
#include "GameServer.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Support/Scenario.h"
#include "View/Dlg/TrainOrder/QVNextTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Dlg/TrainScore/TrainScoreUI.h"
#include "View/Iso/QVIsoTrain.h"
#include "Widget/ControlButton.h"

namespace support {
namespace {

using namespace Tolvane;
using ItemId::kEgg;
using ItemId::kWheat;
using server::Json;

// Plays the train's whole cycle through the game's own dialogs against a test server: loading,
// sending, calling back, giving up, repair, a friend's help and the ranking. Each test calls
// start(), whose prepared account fixes the stock, the boxes and the score that the expected
// figures are worked out from, then taps map cells and presses named buttons. Results are read
// from the client, from the commands sent, or again after a restart, which shows whether they were
// kept. Since the train moves over several frames, tests let it come to rest with
// awaitStandstill() before they rely on where it is.
constexpr Cell kStation{-8, 28};
constexpr Cell kRanking{-5, 28};
constexpr Cell kTrainCell{-2, 30};
// The wreck is tapped here, and the repaired train is opened here; once it runs, the tests tap
// kTrainCell.
constexpr Cell kSite{-2, 31};

// The input is an item id and a count, so "320001:4" takes 4 wheat. Each box pays 30 coins, so the
// two boxes of start() bring 60.
Json box(int dataid, const char* input) {
    return {{"dataid", dataid}, {"order_type", 4}, {"order_input", input}, {"order_output", "coin:30,exp:2"}};
}

class TrainOrders : public Scenario {
protected:
    // A train with 9 h 26 min left, at the level that opens the station. The player has the wheat, but two eggs too
    // few.
    void start(const std::function<void(server::Account&)>& edit = {}) {
        game.start("grown", [&](server::Account& account) {
            account.setLevel(18);
            account.set(kWheat, 20);
            account.set(kEgg, 3);
            account["trainRank"]["score"] = 40;
            // A train stays 54000 s, or 15 h. 9 h 26 min are 33960 s, so the start lies 33960 -
            // 54000 = -20040 s from now, and that much of the stay is left.
            account["train"] = {{"boxes", Json::array({box(1001, "320001:4"), box(1002, "100003:5")})},
                                {"reward", "exp:9,item:100028"},
                                {"start", account.now() + (9 * 60 + 26) * 60 - 54000}};
            // The test's own edit runs last, so it can override any of the values above.
            if (edit) edit(account);
        });
    }

    // The button must be on screen and be a ControlButton, as the result of find is cast and used
    // unchecked.
    bool isEnabled(const char* button) { return static_cast<ControlButton*>(game.find(button))->isEnabled(); }
    static QVIsoTrain* train() { return QVTrainManager::shared()->gettrain(); }
    // Needs a train on the map, since the condition calls it without a null check.
    void awaitStandstill() {
        game.waitUntil([] { return !train()->getIsMoving(); });
    }
};

TEST_F(TrainOrders, ALoadedTrainScoresAndCashCallsTheNextOne) {
    start();
    const int coins = game.coins();
    const int tickets = game.stock(ItemId::kGoldTicket);
    game.tap(kTrainCell);
    game.press("box1");
    game.screenshot("train-cargo");
    game.press("okBtn");
    // One button both gives up an untouched train and sends a full one. With one box of two loaded
    // it can do neither.
    EXPECT_FALSE(isEnabled("finishAllBtn"));
    game.press("box2");
    game.press("okBtn");
    // Box 2 needs 5 eggs and the player has 3, so the load first offers to buy the missing 2.
    game.press("onBuyClick");
    ASSERT_TRUE(game.popup<QVTrainOrderLayer>());
    EXPECT_EQ(game.textOf("trainScoreTxt"), "25");
    game.screenshot("train-loaded");
    game.press("finishAllBtn");
    awaitStandstill();
    EXPECT_TRUE(train()->isAway());

    // Read only now, after the eggs were bought, so that the difference below is the price of the
    // call alone.
    const int cash = game.cash();
    game.tap(kStation);
    ASSERT_TRUE(game.popup<QVNextTrainOrderLayer>());
    game.screenshot("next-train");
    game.press("speedBtn");
    awaitStandstill();
    EXPECT_FALSE(train()->isAway());
    game.screenshot("train-at-station");
    game.tap(kRanking);
    game.screenshot("train-ranking");
    // The 40 points of the account and the 25 of this train.
    EXPECT_TRUE(game.findText("65"));

    // The first round checks the running game, the second what a restart brings back. Wheat is 20
    // - 4 = 16, eggs are used up, and two boxes pay 2 * 30 = 60 coins.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ((std::vector{game.stock(kWheat), game.stock(kEgg), game.coins() - coins, game.cash() - cash,
                               game.stock(ItemId::kGoldTicket) - tickets}),
                  (std::vector{16, 0, 60, -5, 1}));
        game.restart();
    }
    EXPECT_FALSE(train()->isAway());
}

// A person loads and sends the train, quits while it is away and comes back when its hours are up: it stands at the
// station again with new boxes, and the points and the pay of the last one are kept through every restart.
TEST_F(TrainOrders, ASentTrainComesBackAfterItsHoursAwayWhileThePlayerIsGone) {
    // Exactly the eggs that box 2 takes, so nothing has to be bought and the stock ends at 0.
    start([](server::Account& account) { account.set(kEgg, 5); });
    game.touchLikeAPerson();
    const int coins = game.coins();
    game.tap(kTrainCell);
    ASSERT_TRUE(game.popup<QVTrainOrderLayer>());
    for (const char* box : {"box1", "box2"}) {
        game.press(box);
        game.press("okBtn");
    }
    game.press("finishAllBtn");
    awaitStandstill();
    ASSERT_TRUE(train()->isAway());
    const int gained = game.coins() - coins;

    // The train is away for 4 h: after 3 h it must still be gone, and the 90 min below bring the
    // total to 4 h 30 min.
    game.restart(3h);
    game.closePopups();
    EXPECT_TRUE(train()->isAway()) << "back an hour early";
    game.restart(90min);
    game.closePopups();
    awaitStandstill();
    EXPECT_FALSE(train()->isAway());
    game.screenshot("train-back-after-a-restart");
    // Each round opens the new boxes and restarts, so a load or payment applied again at a start
    // would show in the next round.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(game.coins() - coins, gained);
        EXPECT_EQ(game.stock(kWheat), 16);
        EXPECT_EQ(game.stock(kEgg), 0);
        game.tap(kTrainCell);
        ASSERT_TRUE(game.popup<QVTrainOrderLayer>()) << run;
        EXPECT_FALSE(QVTrainOrderUtil::isLoaded(QVTrainOrderUtil::boxAt(0)));
        game.closePopups();
        game.restart();
        game.closePopups();
    }
    game.tap(kRanking);
    EXPECT_TRUE(game.findText("65"));
}

TEST_F(TrainOrders, ATrainIsCalledBackForCashOnceWhileTheCallIsOnItsWay) {
    // A start that lies ahead means that the train is away, here for another hour.
    start([](server::Account& account) { account["train"]["start"] = account.now() + 3600; });
    const int cash = game.cash();
    // The call stays unanswered, so the second tap on the station meets a game that has paid but
    // has no reply yet.
    game.holdReplies(true);
    game.tap(kStation);
    game.press("speedBtn");
    game.tap(kStation);
    ASSERT_TRUE(game.popup<QVNextTrainOrderLayer>());
    EXPECT_FALSE(isEnabled("speedBtn")) << "the train is called already";
    // If the button were enabled after all, pressing it would show in the count of commands and in
    // the cash below.
    if (isEnabled("speedBtn")) game.press("speedBtn");
    game.screenshot("next-train-on-its-way");
    game.holdReplies(false);
    game.settle();
    game.closePopups();
    awaitStandstill();
    EXPECT_FALSE(train()->isAway());
    EXPECT_EQ(game.sent("order/OrderSpeedUp").size(), 1u);
    for (int run = 0; run < 2; ++run, game.restart()) EXPECT_EQ(game.cash() - cash, -5);
}

TEST_F(TrainOrders, ALoadOnItsWayRulesOutGivingUpAndIsRefundedIfAFriendWasFaster) {
    start();
    game.tap(kStation);
    EXPECT_TRUE(isEnabled("finishAllBtn"));
    // Only the server's account changes, after the game has loaded the box: the player still sees
    // it as open while the server does not.
    game.editAccount([](server::Account& account) { (*account["train"]["boxes"].begin())["order_output"] = ""; });
    game.press("box1");
    game.holdReplies(true);
    game.press("okBtn");
    // The 4 wheat are taken as soon as the load is sent; the reply then gives them back, and the
    // box counts as loaded all the same.
    EXPECT_EQ(game.stock(kWheat), 16);
    EXPECT_FALSE(isEnabled("finishAllBtn"));
    game.holdReplies(false);
    game.settle();
    EXPECT_EQ(game.stock(kWheat), 20);
    EXPECT_TRUE(QVTrainOrderUtil::isLoaded(QVTrainOrderUtil::boxAt(0)));
}

TEST_F(TrainOrders, ABoxWhoseLoadFailedCanBeLoadedOnceTheFarmIsBuiltAnew) {
    start();
    game.server().inject({.kind = server::Fault::Kind::FailCommand, .command = "order/OrderFinish", .errorCode = 1});
    const auto load = [&] {
        game.tap(kStation);
        game.press("box1");
        game.press("okBtn");
    };
    load();
    // The failed load still counts as on its way until the farm is built again, which the error's
    // button brings about.
    ASSERT_TRUE(QVTrainOrderUtil::shared()->isLoadingAny());
    game.screenshot("train-load-failed");
    game.press("onOkClick");
    game.waitForFarm();
    game.closePopups();
    // The farm is rebuilt from the server's account, where the refused load took nothing.
    EXPECT_EQ(game.stock(kWheat), 20);
    load();
    EXPECT_TRUE(QVTrainOrderUtil::isLoaded(QVTrainOrderUtil::boxAt(0)));
}

TEST_F(TrainOrders, AHelperIsThankedOnceAndAFriendsMarkedBoxCanBeLoaded) {
    start([](server::Account& account) {
        // Gives 30 of every item that has an order weight, so that the player can fill a friend's
        // box whatever it asks for.
        for (const Json* item : account.data().group("Item")) {
            if ((*item)["order_weight"].toBool()) account.set((*item)["id"].toInt(), 30);
        }
    });
    game.tap(kStation);
    game.press("box2");
    game.press("askHelpBtn");
    // Both must be disabled: help is asked for once, and a train that waits for help cannot be
    // given up.
    EXPECT_FALSE(isEnabled("askHelpBtn") || isEnabled("finishAllBtn"));
    game.restart(1h);
    game.tap(kStation);
    game.screenshot("train-helped");
    // The second press must not send another letter of thanks.
    game.press("box2");
    game.press("box2");
    ASSERT_EQ(game.sent("ThanksLetterCmd").size(), 1u);
    game.closePopups();

    // Two taps on a row of the ranking lead to that farm.
    game.tap(kRanking);
    game.press("m_tabBtn2");
    game.press("m_bg2");
    game.screenshot("train-ranking-visit");
    game.pressText("visitFriendButton");
    game.waitForFarm();
    ASSERT_TRUE(QVGameController::shared()->isVisitFriendHome());
    const int charm = activePlayer()->charmValue;
    game.tap(kStation);
    // The friend's second box offers no load, while the first one does.
    game.press("box2");
    EXPECT_FALSE(game.shows("okBtn"));
    game.press("box1");
    game.screenshot("train-of-a-friend");
    game.press("okBtn");
    game.wait(3s);
    EXPECT_FALSE(QVTrainOrderUtil::needHelp());
    EXPECT_EQ(activePlayer()->charmValue, charm + 1);
}

// A friend's train is helped only while it stands at the station: one that is away cannot take a load.
TEST_F(TrainOrders, AFriendsTrainOpensOnlyWhileItStandsAtTheStation) {
    start();
    QVGameController::shared()->visitNeighbor(server::kGuideGameuid, "", false);
    game.waitForFarm();
    ASSERT_TRUE(QVGameController::shared()->isVisitFriendHome());
    ASSERT_TRUE(QVTrainOrderUtil::needHelp());
    // The friend's farm may not have its train yet, hence the null check before asking whether it
    // moves.
    game.waitUntil([] { return train() && !train()->getIsMoving(); });

    // The session's value is set directly: a start an hour ahead makes the train count as away,
    // and one a minute past puts it at the station.
    gameSession()->neighbourTrainOrderStart = static_cast<int>(game.now()) + 3600;
    ASSERT_TRUE(QVTrainOrderUtil::isTrainLeaving());
    game.tap(kStation);
    EXPECT_EQ(game.popup<QVTrainOrderLayer>(), nullptr);
    EXPECT_EQ(game.popup<QVNextTrainOrderLayer>(), nullptr);

    gameSession()->neighbourTrainOrderStart = static_cast<int>(game.now()) - 60;
    game.tap(kStation);
    EXPECT_NE(game.popup<QVTrainOrderLayer>(), nullptr);
}

TEST_F(TrainOrders, ATrainThatIsGivenUpOrOverdueLeavesEmpty) {
    start();
    game.tap(kStation);
    // With no box loaded this gives the train up, which has to be confirmed. The command carries
    // userDelete 1, against 0 when the time runs out.
    game.press("finishAllBtn");
    game.pressText("ok");
    EXPECT_EQ(game.lastSent("order/OrderDelete")["userDelete"].toInt(), 1);
    awaitStandstill();

    // It comes back with the camera far from where it waits.
    game.lookAt(kTrainCell);
    game.skip(4h);
    awaitStandstill();
    EXPECT_FALSE(train()->isAway());
    // The whole stay of 15 h passes with nothing loaded, so the train leaves by itself.
    game.skip(15h);
    game.settle();
    EXPECT_EQ(game.lastSent("order/OrderDelete")["userDelete"].toInt(), 0);
    EXPECT_TRUE(QVTrainOrderUtil::isTrainLeaving());
}

TEST_F(TrainOrders, TheWreckIsRepairedForCoinsAndOpenedAfterItsBuildTime) {
    start([](server::Account& account) {
        // Without its train object the account has only the wreck. The 16000 coins are exactly the
        // price of the repair, so none are left.
        account.remove((*account.objectOf(ItemId::kTrain))["dataid"].toInt());
        account.set(ItemId::kCoin, 16000);
    });
    game.lookAt(kSite);
    game.screenshot("train-wreck");
    game.tap(kSite);
    game.pressText("TrainRepair");
    EXPECT_EQ(game.coins(), 0);
    EXPECT_GE(activePlayer()->getMaxDataId(), train()->getModel()->dataid) << "the next purchase would propose its id";
    game.wait(2s);
    game.screenshot("train-site");
    game.skip(4h);
    game.screenshot("train-repaired");
    game.tap(kSite);
    game.waitUntil([] { return QVTrainManager::shared()->gethasTrain(); });

    game.restart();
    game.tap(kTrainCell);
    EXPECT_TRUE(game.popup<QVTrainOrderLayer>());
    game.screenshot("train-full-list");
}

TEST_F(TrainOrders, TheRankingsPrizeIsPaidOnce) {
    // A prize of 7 is waiting; it must raise the cash by 7 once, both in the running game and
    // after a restart.
    start([](server::Account& account) { account["trainRank"].merge({{"rewardPoints", 7}, {"rewardTime", 1}}); });
    const int cash = game.cash();
    game.tap(kRanking);
    game.screenshot("train-prize");
    game.press("m_rewardBtn");
    game.press("m_tabBtn2");
    EXPECT_FALSE(game.shows("m_rewardBtn"));
    game.wait(3s);
    EXPECT_EQ(game.cash(), cash + 7);
    game.restart();
    EXPECT_EQ(game.cash(), cash + 7);
}

// A player who has sent no train yet comes after every friend who has, however far down the whole ranking they are.
TEST_F(TrainOrders, APlayerWithoutPointsComesLastAmongFriends) {
    start([](server::Account& account) { account["trainRank"]["score"] = 0; });
    game.touchLikeAPerson();
    game.tap(kRanking);
    ASSERT_TRUE(game.popup<TrainScoreUI>());
    game.screenshot("train-ranking-without-points");
    std::vector<const TrainRank*> rows;
    // The next index is the number of rows read so far, and the first missing row ends the list.
    while (const TrainRank* row = TrainScoreUI::shared()->getCurItemByIdx(static_cast<int>(rows.size()))) {
        rows.push_back(row);
    }
    // With a single row the player would be last and first at once, and the order would prove
    // nothing.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.back()->gameuid, activePlayer()->gameuid);
    for (std::size_t place = 0; place < rows.size(); ++place) {
        // Places count from 1 without gaps within this list, whatever the places in the whole
        // ranking are.
        EXPECT_EQ(rows[place]->rank, static_cast<int>(place) + 1);
        if (place > 0) {
            EXPECT_GE(rows[place - 1]->score, rows[place]->score) << place;
        }
    }
    // At least one friend must have points, or last place would say nothing about a player with
    // none.
    EXPECT_GT(rows.front()->score, 0);
}

}  // namespace
}  // namespace support
