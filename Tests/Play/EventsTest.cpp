/*
 * Plays through the limited-time events: the greetings at login, the shared goals, the promotions
 * and the sales. A test writes the events and the player's progress into the server account
 * through startWith(), presses the buttons as a player would, and often restarts the game to see
 * that a reward was kept and paid only once. Stock, coins and cash are read before the first
 * claim, since the expectations are differences from those values. The last test needs no farm and
 * feeds the sale controller directly.
 */
#include "Account.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Controller/QVSaleSystemController.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/WireFormat.h"
#include "Scene/ProgressTimer.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Activity/QVGuideActivityLayer.h"
#include "View/Dlg/Compensate/QVCompensateLayer.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/LimitActivities/QVLimitActivitiesLayer.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"

namespace Tolvane {
namespace {

using namespace support;

class Events : public Scenario {
protected:
    // The events are written before the edit runs, so an edit can build on them, and an empty edit
    // is skipped. settle() lets what the events open at login appear before the test looks at the
    // screen.
    void startWith(server::Json events, std::function<void(server::Account&)> edit = {}) {
        game.start("grown", [=](server::Account& account) {
            account["events"] = events;
            if (edit) edit(account);
        });
        game.settle();
    }

    void openTab(int number) {
        // The board is tapped only while its window is closed, so a test can go from tab to tab.
        // Any other popup must be out of the way first, because the tap is aimed at the farm.
        if (!game.popup<GlobalActivityLayer>()) game.tap(Cell{17, 17});  // the activity board
        game.press(fmt::format("m_tabBtn{}", number));
    }
};

TEST_F(Events, GreetThePlayerOneAfterTheOtherAndOnlyOnce) {
    startWith({{"act5", 1}}, [](server::Account& account) {
        account["sevenDays"]["get"] = 2;
        account["compensation"] = 5;
        account.setLevel(7);
        // Exactly one day, 86400 seconds, before the server's present time.
        account.player()["lastlogintime"] = account.now() - 86400;
    });
    const int cash = game.cash(), shears = game.stock(100016);
    EXPECT_EQ(activePlayer()->level, 7);
    ASSERT_TRUE(game.popup<SevenDaysRewardLayer>());
    // This press must have no effect, as the day has not been claimed yet. The same button closes
    // the board further down, after rewardbtn2.
    game.press("closeBtn");
    ASSERT_TRUE(game.popup<SevenDaysRewardLayer>()) << "the board stays until the day is claimed";
    game.press("rewardbtn2");
    EXPECT_EQ(game.stock(100016), shears + 1);
    game.press("closeBtn");
    ASSERT_TRUE(game.showsText("rate"));
    game.pressText("cancel");
    ASSERT_TRUE(game.popup<QVCompensateLayer>());
    game.screenshot("compensation");
    game.press("onConfirmButtonClick");
    EXPECT_EQ(game.cash(), cash + 5);
    EXPECT_TRUE(game.popup<Newspaper>());

    // All greetings have been answered, so the next start opens none, and the unchanged cash and
    // shears show that nothing was paid again.
    game.restart();
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.cash(), cash + 5);
    EXPECT_EQ(game.stock(100016), shears + 1);
}

// The greetings that wait on their dialogs go on however those close, and the two that must be answered stay.
TEST_F(Events, TheBackKeyNeitherSkipsAGreetingNorHoldsUpTheNext) {
    // Without the "act5" event no question about rating comes in between, so the compensation
    // follows the board directly.
    startWith({}, [](server::Account& account) {
        account["sevenDays"]["get"] = 2;
        account["compensation"] = 5;
        account.setLevel(7);
        account.player()["lastlogintime"] = account.now() - 86400;
    });
    const int cash = game.cash(), shears = game.stock(100016);
    ASSERT_TRUE(game.popup<SevenDaysRewardLayer>());
    game.back();
    ASSERT_TRUE(game.popup<SevenDaysRewardLayer>()) << "the board stays until the day is claimed";
    game.closePopups();  // as a new login closes it
    // The board was closed without a claim, and loading the farm again has to bring it back.
    QVGameController::shared()->loadWorld();
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<SevenDaysRewardLayer>() != nullptr; }))
        << "a board closed unclaimed shows again at the next farm that loads";
    game.press("rewardbtn2");
    EXPECT_EQ(game.stock(100016), shears + 1);
    // The same key that was refused above closes the board now that the day is claimed.
    game.back();
    ASSERT_TRUE(game.popup<QVCompensateLayer>()) << "the board's step is over once it has closed";
    game.back();
    ASSERT_TRUE(game.popup<QVCompensateLayer>()) << "the compensation is closed by taking it";
    game.press("onConfirmButtonClick");
    EXPECT_EQ(game.cash(), cash + 5);
    EXPECT_TRUE(game.popup<Newspaper>());
}

TEST_F(Events, WheatHandedInCountsForThePlayerAndForAll) {
    startWith({{"ContributeActivity", 1}}, [](server::Account& account) { account.set(ItemId::kWheat, 13); });
    const int coins = game.coins();
    openTab(2);
    // One press takes the amount from 13 to 12, so one wheat must be left over at the end.
    game.press("m_minusBtn");
    game.press("m_contributeBtn");
    game.screenshot("goal-personal");
    EXPECT_EQ(game.textOf("m_successCount"), "12/30");
    game.press("sRewardBtn00");
    // The order of the members in the request is checked, not just their presence.
    EXPECT_THAT(activityMemberOrder(game, "ContributeActivity", "getUserActivityData"),
                testing::ElementsAre("action", "activitykey"));

    openTab(3);
    game.screenshot("goal-progress");
    // The total is shown with one digit to a label, the highest in m_total3, so the texts are
    // joined as "5", "1", "2".
    EXPECT_EQ(game.textOf("m_total3") + game.textOf("m_total2") + game.textOf("m_total1"), "512");
    game.press("onGoContributorHomeBtn");
    // The visit starts with a farm being loaded, so it is waited for instead of being checked at
    // once.
    EXPECT_TRUE(game.waitUntil([] { return QVGameController::shared()->isVisitFriendHome(); }));

    game.restart();
    EXPECT_EQ(game.stock(ItemId::kWheat), 1);
    // Two coins for each of the 12 wheat and 100 on top, 124 in all.
    EXPECT_EQ(game.coins(), coins + 12 * 2 + 100);
}

TEST_F(Events, AGoalThatWasReachedPaysBothRewardsOnceAndThenShowsItsResult) {
    startWith({{"ContributeActivity", 1}}, [](server::Account& account) {
        // The goal began six days ago, so it is still running now and is over after the 25 hours
        // skipped below.
        account["goals"]["ContributeActivity"] = {
            {"start", account.now() - 6 * 86400}, {"count", 150}, {"claimed", "10"}};
    });
    const int cash = game.cash();
    openTab(3);
    game.press("m_rewardBtn");
    const server::Json claim = game.lastSent("other/ActivityBase");
    // Either reward may be claimed first, so both actions are accepted.
    EXPECT_THAT(claim["action"].toText(), testing::AnyOf("getAllAward", "getRankAward"));
    EXPECT_EQ(claim["p_points"].toInt(), game.cash()) << "a claim tells the cash with its reward";
    game.restart();
    openTab(3);
    // The first press paid one of the two rewards, and the other is claimed here after a restart.
    // Together they must give 5 + 10 cash, so neither may be lost or paid twice.
    game.press("m_rewardBtn");
    EXPECT_EQ(game.cash(), cash + 5 + 10);

    // Six days and 25 hours put the start seven days and one hour back, and tab 4 then holds the
    // result.
    game.restart(25h);
    game.closePopups();
    openTab(4);
    game.screenshot("goal-result");
    EXPECT_EQ(game.textOf("m_rewardNumTF"), "+5");
}

TEST_F(Events, InvitationsAndDoubledOrdersShareTheWindow) {
    // 90061 seconds are 1 day, 1 hour and 61 seconds. The window shows only days and hours, and
    // the 61 seconds keep the text at "1d 1h " while the test gets there.
    startWith({{"FacebookFeedActivity", 1}, {"orderCarDoubleReward", Start().time + 90061}},
              [](server::Account& account) {
                  account["goals"]["FacebookFeedActivity"] = {{"invited", "a,b"}, {"count", 2}, {"claimed", "1"}};
              });
    const int tickets = game.stock(ItemId::kLotteryTicket);
    openTab(2);
    game.screenshot("goal-invitations");
    // A child that is missing or of another type gives null in the cast, so both cases fail here.
    EXPECT_TRUE(dynamic_cast<ProgressTimer*>(game.find("progressLayer")->getChildByTag(888))) << "the goal's bar";
    game.press("sRewardBtn01");
    openTab(1);
    game.screenshot("doubled-orders");
    EXPECT_EQ(game.textOf("m_activityTimeTF"), "1d 1h ");
    game.restart();
    EXPECT_EQ(game.stock(ItemId::kLotteryTicket), tickets + 1);
}

TEST_F(Events, TheWelcomePromotionOpensWhatWasReached) {
    startWith({{"openGuideActivity", 1}}, [](server::Account& account) { account.player()["loginday"] = 3; });
    // The account has to be known before guideActivity() asks the server on its behalf.
    QVStaticData::shared()->setFacebookUid("1001");
    QVActivityManager::shared()->guideActivity();
    game.settle();
    const int coins = game.coins(), cash = game.cash();
    game.show(QVGuideActivityLayer::shared());
    EXPECT_TRUE(dynamic_cast<ProgressTimer*>(game.find("progressLayer")->getChildByTag(888))) << "the promotion's bar";
    EXPECT_EQ(game.findAll("onRewadClick").size(), 3u);
    const auto* coinCount = dynamic_cast<Label*>(game.find("sNumTF00"));
    EXPECT_EQ(std::tuple(coinCount->getString(), coinCount->getStrokeColor(), coinCount->getStrokeWidth()),
              std::tuple("X300", colors::kBlack, 1.0f));
    // The first button is pressed twice on purpose: the 300 coins may be added only once.
    for (const char* button : {"sRewardBtn00", "sRewardBtn00", "bRewardBtn02"}) game.press(button);
    game.screenshot("welcome-promotion");
    game.restart();
    EXPECT_EQ(game.coins(), coins + 300);
    EXPECT_EQ(game.cash(), cash + 5);
}

// The server's "not for this account" holds for the Facebook account that was asked about, not for one bound since.
TEST_F(Events, APromotionRefusedForOneFacebookAccountIsStillAskedForAnother) {
    startWith({{"openGuideActivity", 1}});
    const auto asked = [&] { return game.sent("other/WendlePromotion").size(); };
    const auto askFor = [&](const char* facebookUid) {
        QVStaticData::shared()->setFacebookUid(facebookUid);
        QVActivityManager::shared()->guideActivity();
        game.settle();
    };
    // Rewrites the first response of the promotion's reply into the refusal, code 3.
    game.server().inject({.kind = server::Fault::Kind::RewriteReply,
                          .command = "other/WendlePromotion",
                          .rewrite = [](server::Json& reply) {
                              (*reply["response"].begin())["data"] = {{"code", 3}};
                          }});
    // The reply is held so that the account can change while the question for "1001" is still
    // under way. The refusal must then be stored for the account that asked, not for "2002", which
    // is current when it arrives.
    game.holdReplies(true);
    askFor("1001");
    QVStaticData::shared()->setFacebookUid("2002");
    game.holdReplies(false);
    game.settle();
    ASSERT_EQ(asked(), 1u);
    askFor("2002");
    EXPECT_EQ(asked(), 2u);
    askFor("1001");
    EXPECT_EQ(asked(), 2u) << "refused for that account just now";
}

TEST_F(Events, ASuperPigMovesIntoTheAnimalHouse) {
    startWith({{"LimitActivity", 1}}, [](server::Account& account) { account.set(server::kCash, 100); });
    game.show(QVLimitActivitiesLayer::shared());
    game.screenshot("super-pig-sale");
    const std::pair<const char*, float> fontSizes[] = {
        {"titleText", 30}, {"limitInfo", 30},    {"soldNmuLb", 30},       {"surplusNumLb", 30},
        {"pointLb", 30},   {"limitSoldDay", 25}, {"surplusNumLbTwo", 40}, {"btnText", 25},
    };
    for (const auto& [name, size] : fontSizes)
        EXPECT_EQ(dynamic_cast<Label*>(game.find(name))->getFontSize(), size) << name;
    game.wait(15s);
    // Read before the purchase, so this number does not come from the player's own order.
    EXPECT_EQ(game.textOf("surplusNumLbTwo"), "39");
    game.press("soldbtn");
    game.restart();
    // The pig costs 60 of the 100 cash.
    EXPECT_EQ(game.cash(), 40);
    // Used only to look into the account: the lambda changes nothing.
    game.editAccount([](server::Account& account) { EXPECT_EQ(account.owned(10100), 1); });
}

TEST_F(Events, SaleTasksCountTheirProgress) {
    game.prepare();
    activePlayer()->level = 9;
    QVSaleSystemController* tasks = QVSaleSystemController::shared();
    tasks->setSaleSysDic(WireFormat::read(R"({"1":{"need":3,"status":1,"item":"100020:2"},"-2":{"status":-1}})"));
    tasks->setCompleteCnt(1, -1);
    // Task 1 needs 3 and is not finished yet. Number 7 is not in the list and has to count as
    // unfinished too.
    EXPECT_FALSE(tasks->checkRequestFinishedById(1) || tasks->checkRequestFinishedById(7));
    tasks->setCompleteCnt(1, 2);
    EXPECT_TRUE(tasks->checkRequestFinishedById(1));
    // The progress of task -2 is the player's level, set to 9 above.
    EXPECT_EQ(tasks->getProcessById(-2), 9);
    EXPECT_EQ(tasks->getType(tasks->getRewardItemsById(1).front()), "point");
}

}  // namespace
}  // namespace Tolvane
