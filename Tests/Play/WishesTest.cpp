/*
 * Plays the wishing well, the lottery wheel, the mailbox letter, the shrine and the spotlight
 * through touches and button presses, and checks the stock, money and labels that result. A test
 * first seeds the server's account, through startWithOpenWell where the well must already be open,
 * and then acts in the running game. A restart loads the farm from the server again, so figures
 * compared after one are those the server kept, not just those the game showed. Where such a check
 * sits in a two-pass loop, the first pass reads the running game and the second the reloaded one.
 */
#include "Account.h"
#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Scene/Director.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "View/Dlg/Activity/QVWorShipLayer.h"
#include "View/Dlg/Envelope/EnvelopeLayer.h"
#include "View/Dlg/Envelope/GemRewardLayer.h"
#include "View/Dlg/Lottery/LoginEveLayer2.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/WishWell/WishWellVowPopup.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/QVIsoWishingWell.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVRotateView.h"
#include "View/Node/QVRoundnessLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

using namespace support;

// One cell in from (-20, 15), where the visit test places the friend's well, so a tap here lands
// on the building itself.
constexpr Cell kWellCell{-19, 16};
constexpr Cell kLotteryCell{26, 11};
constexpr Cell kShrineCell{26, 16};
constexpr int kBolt = 100004;

class Wishes : public Scenario {
protected:
    // Opens the well at its lowest state, level 1 with one grid, and pins the money so that tests
    // can state exact remainders: the 50 cash here is the 50 in sums such as 50 - 10 - 6. The high
    // material_max leaves room for what the wishes bring.
    void startWithOpenWell(int coins) {
        game.start("grown", [=](server::Account& account) {
            account.objectOf(ItemId::kWishWell)->merge({{"level", 1}, {"grids", 1}});
            account.set(server::kCoins, coins);
            account.set(server::kCash, 50);
            account.player()["material_max"] = 5000;
        });
    }

    // Picks the card up at the point pointOf gives and lets go over the well at {490, 310}. Tests
    // that imitate a person use aimAt for the grip instead.
    void dropIntoWell(int input) { game.drag(game.pointOf(game.find(fmt::format("inputBtn{}", input))), {490, 310}); }

    // Gives the first building of that kind on the stage, or null when there is none or when its
    // view is of another type.
    static QVIsoUnmoveable* building(int itemId) {
        const auto views = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(itemId);
        return views.empty() ? nullptr : dynamic_cast<QVIsoUnmoveable*>(&*views.front());
    }

    // A quarter turn clockwise, in that many frames.
    void swipeWheel(int frames) {
        const Point hub{276, 356};
        game.touchDown(hub + Point{0, 150});
        for (int frame = 1; frame <= frames; ++frame) {
            // The angle is measured from straight above the hub, hence sine for x and cosine for
            // y. With 4 frames the first move is at 22.5 degrees, about (57, 139) from the hub,
            // and the last at (150, 0). A frame passes before each move, so fewer frames make a
            // faster swipe.
            const float angle = toRadians(90.f * frame / frames);
            game.step();
            game.touchMove(hub + Point{std::sin(angle), std::cos(angle)} * 150);
        }
        game.touchUp();
    }
};

TEST_F(Wishes, TheWellIsMendedWithMaterialsAndCashForTheRest) {
    game.start("grown", [](server::Account& account) {
        // Seven materials are in hand, 5 and 2, and none of the third kind. After the purchase two
        // of the seven are left, and cash has paid for what was lacking.
        for (const auto& [itemId, count] : {std::pair{kBolt, 5}, {100005, 2}, {100007, 0}}) account.set(itemId, count);
        account.set(server::kCash, 200);
    });
    game.tap(Cell{-20, 15});
    game.screenshot("well-unlock");
    // The price has to be read while the dialog still shows it; the cash check further down relies
    // on it.
    const int price = toInt(game.textOf("Btn_title2"));
    game.press("onBuyClick");
    game.press("onConfirmClick");
    game.wait(3s);
    game.screenshot("well-open");
    // The restart sits in the loop's increment, so it comes after the checks of the first pass and
    // before those of the second.
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(game.cash(), 200 - price);
        EXPECT_EQ(game.stock(kBolt) + game.stock(100005), 2);
        game.tap(kWellCell);
        EXPECT_TRUE(game.popup<WishWellVowPopup>());
    }
}

TEST_F(Wishes, AreDraggedInPaidToTheLastCoinHurriedAndHarvested) {
    startWithOpenWell(600);
    const int bolts = game.stock(kBolt);
    game.tap(kWellCell);
    game.press("onBuyBtn");
    // Two cards go in, onCloseBtn is pressed, and card 0 is dropped again. The wish made from what
    // is then in the well must cost exactly the 600 coins the player has.
    for (const int input : {5, 0}) dropIntoWell(input);
    game.press("onCloseBtn");
    dropIntoWell(0);
    game.screenshot("well-vow");
    game.press("vowBtn");
    EXPECT_EQ(game.coins(), 0);

    game.tap(kWellCell);
    game.press("onSpeedBtn");
    game.screenshot("well-wishing");
    game.back();
    // The hurried wish is collected by tapping the well, which adds the first bolt. Cash stands at
    // 50 - 10 - 6 = 34 after the presses on onBuyBtn and onSpeedBtn.
    game.tap(kWellCell);
    EXPECT_EQ(game.stock(kBolt), bolts + 1);
    EXPECT_EQ(game.cash(), 50 - 10 - 6);

    // A day later the second wish has come true without being hurried, so the cash must not move
    // again. Restarting straight after the tap shows that the collection reached the server.
    game.restart(24h);
    game.closePopups();
    game.tap(kWellCell);
    game.restart();
    EXPECT_EQ(game.stock(kBolt), bolts + 2);
    EXPECT_EQ(game.cash(), 50 - 10 - 6);
}

// A person makes a wish and leaves it to come true while the game is closed: it is still under way after a few hours,
// is there to collect the next day, and what it brought and what it cost outlast the restarts.
TEST_F(Wishes, AWishMadeBeforeQuittingIsCollectedTheNextDay) {
    startWithOpenWell(600);
    game.touchLikeAPerson();
    const int bolts = game.stock(kBolt);
    game.tap(kWellCell);
    ASSERT_TRUE(game.popup<WishWellVowPopup>());
    game.drag(game.aimAt(game.find("inputBtn0")), {490, 310});
    game.press("vowBtn");
    // The cost is not fixed here: the balance after paying is noted, and later checks ask that it
    // stays the same.
    const int coins = game.coins();
    ASSERT_LT(coins, 600);

    // The 2 hours and the later 22 add up to one day. The tap in between must not pay out a wish
    // that is still under way.
    game.restart(2h);
    game.closePopups();
    game.tap(kWellCell);
    EXPECT_EQ(game.stock(kBolt), bolts) << "came true in two hours";
    game.closePopups();
    game.restart(22h);
    game.closePopups();
    game.tap(kWellCell);
    game.wait(3s);
    game.screenshot("well-wish-collected-the-next-day");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(game.stock(kBolt), bolts + 1) << run;
        EXPECT_EQ(game.coins(), coins) << run;
        game.restart();
        game.closePopups();
    }
    game.tap(kWellCell);
    EXPECT_TRUE(game.popup<WishWellVowPopup>()) << "the well is free for the next wish";
}

// A person grips a card anywhere on its picture, not only at its middle.
TEST_F(Wishes, APersonDragsEveryCardFromAnywhereOnItAndFillsTheWell) {
    startWithOpenWell(600);
    game.touchLikeAPerson();
    game.tap(kWellCell);
    ASSERT_TRUE(game.popup<WishWellVowPopup>());
    int cards = 0;
    for (int input = 0; input < 14; ++input) {
        const std::string name = fmt::format("inputBtn{}", input);
        // Cards that are not on show are skipped, so the count of cards below keeps the test from
        // passing with nothing dragged.
        if (!game.shows(name)) continue;
        ++cards;
        const Point grip = game.aimAt(game.find(name));
        game.touchDown(grip);
        // A lift of 30 points is enough for the card to follow the finger, which the cursor
        // confirms. The finger then returns to its start before letting go, so that this card does
        // not end up in the well.
        game.glideTo(grip + Point{0, 30});
        EXPECT_TRUE(CursorController::shared()->getCurrentCursor()) << name;
        game.glideTo(grip);  // and back, away from the well
        game.touchUp();
    }
    EXPECT_GT(cards, 3);
    const Node* cells = game.find("cellLayer");
    // Cells are tagged with their slot number, from 0 up to the number of children, so a missing
    // or wrongly tagged cell is found by its slot.
    for (int slot = 0; slot < static_cast<int>(cells->getChildrenCount()); ++slot) {
        EXPECT_TRUE(cells->getChildByTag(slot)) << "the cell of slot " << slot;
    }
    game.drag(game.aimAt(game.find("inputBtn0")), {490, 310});
    EXPECT_NE(game.textOf("Btn_title2"), "0");
    game.screenshot("well-filled-by-a-person");
    game.press("vowBtn");
    EXPECT_LT(game.coins(), 600);
}

TEST_F(Wishes, AVisitToAFriendsWellLeavesOursAsItWas) {
    constexpr int kFriend = 4001;
    startWithOpenWell(600);
    game.server().editAccount(
        [](server::Account& host) {
            // The friend's well has level 2 and two grids while ours has 1 and 1, so a state
            // carried home from the visit would differ from our own.
            host.place(ItemId::kWishWell, -20, 15).merge({{"level", 2}, {"grids", 2}});
        },
        kFriend);
    game.tap(kWellCell);
    dropIntoWell(0);
    game.press("vowBtn");

    QVGameController::shared()->visitNeighbor(kFriend, "", false);
    // Going to the friend and coming back both take time. The button found only on the farm
    // arrived at, gohomeBtn there and shopBtn at home, tells that the change is done.
    game.waitUntil([this] { return game.shows("gohomeBtn"); });
    game.tap(kWellCell);
    game.screenshot("well-friend");
    EXPECT_FALSE(game.shows("updateBtn"));
    game.closePopups();
    game.press("gohomeBtn");
    game.waitUntil([this] { return game.shows("shopBtn"); });

    game.tap(kWellCell);
    ASSERT_TRUE(game.popup<WishWellVowPopup>());
    // Back home, the wish made before the visit is still running, so the hurry button is there,
    // along with all 14 cards and the button to buy.
    for (int input = 0; input < 14; ++input) EXPECT_TRUE(game.shows(fmt::format("inputBtn{}", input))) << input;
    EXPECT_TRUE(game.shows("onSpeedBtn"));
    EXPECT_TRUE(game.shows("onBuyBtn"));
}

TEST_F(Wishes, TheShelfHoldsTwelve) {
    startWithOpenWell(0);
    auto* well = dynamic_cast<QVIsoWishingWell*>(
        QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kWishWell).at(0));
    // Checks both sides of the limit: 11 finished wishes are not yet full, 12 are. The second
    // resize keeps the first 11 entries and adds one.
    for (const int wishes : {11, 12}) {
        well->getModel()->finishedList.resize(wishes, {std::to_string(kBolt)});
        EXPECT_EQ(well->isRipeFull(), wishes == 12);
    }
}

TEST_F(Wishes, AStarIsBoughtForWhatIsMissingOfItsCoins) {
    // With no coins at all, the whole coin price of the star has to be made up in cash, which
    // takes 9 of the 50.
    startWithOpenWell(0);
    game.tap(kWellCell);
    game.press("updateBtn");
    game.screenshot("well-stars");
    game.press("upgradeBtn");
    game.pressText("marketPopupConfirm");
    game.restart();
    EXPECT_EQ(game.cash(), 50 - 9);
    game.tap(kWellCell);
    EXPECT_THAT(game.textOf("starInfo"), testing::HasSubstr("20"));
}

TEST_F(Wishes, TheWheelStopsOnTheDealtCellAndPaysIt) {
    game.start("grown", [](server::Account& account) {
        account.set(ItemId::kLotteryTicket, 1);
        account.set(server::kCash, 2);
        // The day is counted as whole days of 86400 seconds. Marking today as the free day leaves
        // the ticket and the 2 cash to pay for the two spins, and nothing for a third.
        account["lottery"]["freeDay"] = account.now() / 86400;
        for (const char* stop : {"1", "2"}) {
            // A wheel is its cells as item:count, then the index of the cell it stops on, counted
            // from 0. Stop 1 is 100021:70, the 70 coins, and stop 2 is 100004:3, the three bolts.
            // The loop fills the cells from 3 on, so that the stop comes after the last cell.
            std::string wheel = "350011:1,100021:70,100004:3,";
            for (int cell = 3; cell < QVRotateView::kCells; ++cell) wheel += "100005:1,";
            account["lottery"]["wheels"].push(wheel + stop);
        }
    });
    const int coins = game.coins(), bolts = game.stock(kBolt);
    game.tap(kLotteryCell);
    EXPECT_EQ(dynamic_cast<Label*>(game.find("titleTF"))->getFontSize(), 25) << "the ticker of others' wins";
    game.press("againBtn");
    // The same quarter turn over 90 frames is 1 degree a frame and must not set the wheel off;
    // over 4 frames it is 22.5 degrees and does.
    swipeWheel(90);
    EXPECT_FALSE(game.nodesOf<QVRotateView>().at(0)->isSpinning()) << "too slow";
    swipeWheel(4);
    QVRotateView* wheel = game.nodesOf<QVRotateView>().at(0);
    // A paused wheel must not run out its spin, even over 10 seconds. It has to be resumed, or the
    // wait for the prize would never be met.
    wheel->pause();
    game.wait(10s);
    EXPECT_TRUE(wheel->isSpinning());
    wheel->resume();
    game.screenshot("lottery");
    game.waitUntil([&] { return game.shows("getRewardBtn"); });
    game.screenshot("lottery-prize");

    game.press("againBtn");
    game.wait(1s);
    swipeWheel(4);
    game.waitUntil([&] { return game.shows("getRewardBtn"); });
    game.back();
    EXPECT_EQ(game.stock(kBolt), bolts + 3) << "the back key collects too";

    game.tap(kLotteryCell);
    game.press("againBtn");
    // The ticket and the cash are both gone, so a third spin leads to the recharge dialog.
    EXPECT_TRUE(game.popup<RechargeLayer>());
    game.restart();
    EXPECT_EQ(game.coins(), coins + 70);
    EXPECT_EQ(game.stock(kBolt), bolts + 3);
    EXPECT_EQ(game.cash() + game.stock(ItemId::kLotteryTicket), 0);
}

TEST_F(Wishes, ALetterWithCashIsFollowedByTheDailyDeal) {
    game.start("grown", [](server::Account& account) {
        account["letter"] = {
            {"message", "Sorry for the wait!"}, {"reward", "100020:50"}, {"reward_key", "k"}, {"create_time", 1}};
        account.player()["material_max"] = 5000;
        account["newspaper"]["dealPrice"] = 80;
    });
    const int cash = game.cash();
    game.show(EnvelopeLayer::shared()->setBuilding(building(ItemId::kMailBox)));
    game.screenshot("letter");
    game.press("BtnGetReward");
    ASSERT_TRUE(game.popup<GemRewardLayer>());
    game.wait(3s);
    game.screenshot("letter-offer");
    EXPECT_EQ(game.textOf("m_itemCountTTF"), "5x");
    EXPECT_EQ(game.textOf("m_oldPriceTTF"), "100");
    EXPECT_EQ(game.textOf("m_salePriceTTF"), "80");
    EXPECT_EQ(game.find("m_itemImg")->getScale(), 0.5f);
    game.press("m_buyBtn");
    // The command carries the balance from after the letter's 50 but before the deal's 80. The
    // game then ends 30 below where it began.
    EXPECT_EQ(game.lastSent("BuyItemCommand")["p_points"].toInt(), cash + 50) << "the cash before it was paid";
    for (int run = 0; run < 2; ++run, game.restart()) EXPECT_EQ(game.cash(), cash + 50 - 80);
}

TEST_F(Wishes, TheShrineTakesFiveOfferingsADay) {
    game.start("grown", [](server::Account& account) {
        account["events"]["FeteActivity"] = 1;
        account.set(server::kCash, 100);
    });
    game.tap(kShrineCell);
    ASSERT_TRUE(game.popup<QVWorShipLayer>());
    game.screenshot("shrine");
    for (int offering = 0; offering < 4; ++offering) game.press("worshipbtn");
    // The labels after four offerings describe the fifth: it costs 50 and gives between 60 and 70.
    EXPECT_EQ(game.textOf("needPointsLb"), "50");
    EXPECT_EQ(game.textOf("getPointsLb"), "60-70");
    game.press("worshipbtn");
    game.screenshot("shrine-used-up");
    // The two actions carry the same three members but in a different order, and the order sent is
    // part of what is checked.
    EXPECT_THAT(activityMemberOrder(game, "FeteActivity", "clickBoard"),
                testing::ElementsAre("action", "activityParams", "activitykey"));
    EXPECT_THAT(activityMemberOrder(game, "FeteActivity", "FeteAward"),
                testing::ElementsAre("action", "activitykey", "activityParams"));
    EXPECT_FALSE(dynamic_cast<ControlButton&>(*game.find("worshipbtn")).isEnabled()) << "the fifth is the last";
    EXPECT_FALSE(game.shows("needPointsLb"));
    const int cash = game.cash();
    // The rewards are drawn from ranges, so the 100 cash at the start can only be said to end
    // between 130 and 160.
    EXPECT_THAT(cash, testing::AllOf(testing::Ge(130), testing::Le(160)));
    EXPECT_TRUE(game.shows("warnLb"));

    game.restart(24h);
    game.closePopups();
    game.show(QVWorShipLayer::shared());
    EXPECT_EQ(game.cash(), cash);
    // The next day starts again at the first offering's reward, 12-14, and opening the shrine by
    // itself costs nothing.
    EXPECT_EQ(game.textOf("getPointsLb"), "12-14");
}

TEST_F(Wishes, TheSpotlightLeavesItsCircleUndimmed) {
    game.prepare();
    QVRoundnessLayer* layer = QVRoundnessLayer::create(1);
    Director::shared()->getRunningScene()->addChild(layer);
    layer->updateCirclePosition();
    game.wait(1s);
    Canvas canvas;
    canvas.draw(*layer, {1024, 768}, {255, 255, 255, 255});
    // The layer is drawn over plain white, so the red channel alone tells how much is dimmed: it
    // stays 255 within the circle and drops below 80 far to the right of it.
    EXPECT_EQ(canvas.colorAt({282, 384}).r, 255);
    EXPECT_LT(canvas.colorAt({900, 384}).r, 80);
}

}  // namespace
}  // namespace Tolvane
