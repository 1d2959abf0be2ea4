// The order truck and its board, and the visitors.

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "View/Dlg/NpcOrder/QVNpcOrderLayer.h"
#include "View/Dlg/Offers/QVGrowthFundLayer.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVItemTipNode.h"

namespace support {
namespace {

using namespace Tolvane;
using ItemId::kEgg;
using ItemId::kWheat;
using server::Json;

// Both are cells of the prepared "grown" farm, so the tests that tap them depend on its layout.
constexpr Cell kBoard{4, 12};
constexpr Cell kTruck{5, 14};

// Goods are written as id:count and pay as name:amount, with commas between the pairs. The numbers
// in these strings are the ones the tests below calculate with.
Json order(int dataid, int type, const char* input, const char* output) {
    return {{"dataid", dataid}, {"order_type", type}, {"order_input", input}, {"order_output", output}};
}

// There is no common set-up, because stock and events differ from test to test. A test that begins
// without calling start has no baseline, and gains would then count from zero.
class Orders : public Scenario {
protected:
    void start(int wheat, int eggs, const char* event = nullptr) {
        game.start("grown", [=](server::Account& account) {
            account.setLevel(6);
            account.set(kWheat, wheat);
            account.set(kEgg, eggs);
            // The event ends 60 seconds after the account's present time, which lets a test run
            // past its end by skipping ahead.
            if (event) account["events"][event] = account.now() + 60;
            account["orders"]["slots"] = Json::array({order(1, 1, "320001:2", "exp:20,coin:15"),
                                                      order(2, 2, "100003:5,320001:1", "coin:40,exp:6"),
                                                      order(3, 3, "320002:1", "coin:7,exp:3")});
            // Both amounts are odd on purpose of the sums below: half of 101 and 7 is paid as 50
            // and 3, which shows the rounding down.
            account["orders"]["npc"] = order(10, 2, "100003:5", "coin:101,exp:7");
        });
        // Taken once the farm has loaded. Later restarts leave the baseline alone, so gains always
        // compares with the first start.
        m_coins = game.coins();
        m_exp = game.exp();
        m_cash = game.cash();
    }

    // Coins, experience and cash since the start.
    std::vector<int> gains() const { return {game.coins() - m_coins, game.exp() - m_exp, game.cash() - m_cash}; }
    static QVNpcManager* visitors() { return QVNpcManager::shared(); }

    // A visitor stands on the corner of a cell, and is tapped by the picture.
    void tapVisitor(const QVIsoPlayerNpc* visitor = visitors()->getOrderNpc()) {
        // A failed assertion leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(visitor);
        game.lookAt({visitor->getIsoRect().x, visitor->getIsoRect().y});
        game.step();
        // The box is given in the coordinates of the visitor's parent, so the parent has to
        // convert it. It is read after the map has moved to her cell, since the screen point
        // depends on the scroll.
        game.tap(visitor->getParent()->convertToWorldSpace(visitor->getBoundBox().center()));
    }

    // Takes the role as a pointer to a member test and returns the first visitor who answers yes,
    // or null when there is none.
    static QVIsoPlayerNpc* onMap(bool (QVIsoPlayerNpc::*hasRole)() const) {
        for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getViews()) {
            if (auto* visitor = dynamic_cast<QVIsoPlayerNpc*>(view); visitor && (visitor->*hasRole)()) return visitor;
        }
        return nullptr;
    }

private:
    int m_coins = 0;
    int m_exp = 0;
    int m_cash = 0;
};

TEST_F(Orders, TheTruckDeliversAndItsPayWaitsThroughARestart) {
    start(5, 3);
    game.tap(kBoard);
    EXPECT_TRUE(game.showsText("orderCarfirstOpen"));
    EXPECT_FALSE(game.shows("carbtn"));
    // The second card is opened first, so that the labels read after the first card must have
    // changed with the selection.
    game.press("card2");
    game.wait(2s);
    game.screenshot("order-board");
    game.press("card1");
    EXPECT_EQ(game.textOf("goldLabel"), "15");
    EXPECT_EQ(game.textOf("starLabel"), "20");
    game.press("carbtn");
    // The 2 wheat leave the stock of 5 at departure, whereas the pay is collected from the truck
    // later.
    EXPECT_EQ(game.stock(kWheat), 3);
    // The command lists the goods of all three orders in turn, each followed by a comma, and not
    // just those of the order that was sent.
    EXPECT_EQ(game.lastSent("order/OrderFinish")["order_input"].toText(), "320001:2,100003:5,320001:1,320002:1,");

    // The two waits bracket the trip: the truck is still away after 28 s and back after 29.5 s.
    game.wait(28s);
    EXPECT_FALSE(visitors()->hasTruck());
    game.wait(1500ms);
    EXPECT_TRUE(visitors()->hasTruck());
    // The pay has not been collected yet, so it must come back from the server for the tap on the
    // truck to find it.
    game.restart();
    game.lookAt(kTruck);
    game.screenshot("truck-and-visitor");
    game.tap(kTruck);
    game.wait(3s);
    EXPECT_EQ(gains(), (std::vector{15, 20, 0}));

    // A second restart shows that the server booked the pay, and booked it once. With nothing left
    // to collect, a tap on the truck opens the board.
    game.restart();
    EXPECT_EQ(gains(), (std::vector{15, 20, 0}));
    EXPECT_EQ(game.stock(kWheat), 3);
    game.tap(kTruck);
    EXPECT_TRUE(game.popup<OrderCarLayer>());
}

TEST_F(Orders, AHeldInputNamesItsGoodsAndACardLeftBeforeTheLiftIsNotChosen) {
    start(5, 3);
    game.tap(kBoard);
    game.press("card1");
    const auto tips = [&] { return game.nodesOf<QVItemTipNode>().size(); };
    const Point wheat = game.pointOf(game.find("320001"));
    game.touchDown(wheat);
    game.step();
    EXPECT_EQ(tips(), 1u);
    // The tip follows the finger while it stays down: it goes when the finger leaves the goods,
    // returns with it, and is gone for good after the lift.
    game.glideTo(wheat + Point{0, 200});
    EXPECT_EQ(tips(), 0u);
    game.glideTo(wheat);
    EXPECT_EQ(tips(), 1u);
    game.touchUp();
    game.step();
    EXPECT_EQ(tips(), 0u);

    const Point card = game.pointOf(game.find("card2"));
    game.touchDown(card);
    game.glideTo(card + Point{0, 300});
    game.touchUp();
    game.settle();
    // Still the 15 coins of the first card, because the finger had left the second one before it
    // was lifted.
    EXPECT_EQ(game.textOf("goldLabel"), "15");
    game.press("card2");
    EXPECT_EQ(game.textOf("goldLabel"), "40");
}

// The count under a wanted good reads as one line, "5 / 2", and the tick that says it is enough stands beside that
// line, clear of the picture.
TEST_F(Orders, AWantedGoodsCountReadsAsOneLineWithItsTickBeside) {
    start(5, 3);
    game.tap(kBoard);
    game.press("card1");
    Node* wheat = game.find("320001");
    ASSERT_TRUE(wheat);
    // Measures the drawn glyphs rather than the label's frame, and in world coordinates, so that
    // boxes of two labels can be compared.
    const auto ink = [](const Label* label) { return label->nodeToWorldTransform().apply(label->getInkBox()); };
    const Rect held = ink(wheat->getChildByTag<Label>(12));
    const Rect wanted = ink(wheat->getChildByTag<Label>(11));
    // Allows a gap of 0 to 6 points: the two counts may touch but not overlap, and must not drift
    // apart.
    EXPECT_NEAR(wanted.minX() - held.maxX(), 3, 3);
    EXPECT_NEAR(wanted.center().y, held.center().y, 1);

    // Relies on the order of the children, with the picture first and the tick last. A part added
    // after the tick would be measured in its place.
    const Children parts = wheat->getChildren();
    const Rect picture = parts[0]->worldBoundingBox();
    const Rect tick = parts[parts.size() - 1]->worldBoundingBox();
    EXPECT_GT(tick.minX(), picture.center().x);
    EXPECT_LT(tick.center().y, picture.minY() + picture.size.height / 4);
}

TEST_F(Orders, MissingGoodsArePaidInCashAndARewardDoesNotOutliveItsAccount) {
    start(5, 3);
    game.tap(kBoard);
    game.press("card2");
    game.press("carbtn");
    // The order wants 5 eggs and there are 3. Confirming the purchase uses up those and pays for
    // the rest in cash, so the cash gain turns negative.
    game.press("onBuyClick");
    ASSERT_TRUE(visitors()->hasTruckReward());
    EXPECT_EQ(game.stock(kEgg), 0);
    const std::vector<int> paid = gains();
    EXPECT_LT(paid[2], 0);

    // The pending pay is struck from the account, and the login that follows must clear what the
    // visitor manager still remembers of it. The gains stay as they were after the purchase.
    game.editAccount([](server::Account& account) { account["orders"].remove("pending"); });
    QVGameController::shared()->relogin(true);
    game.settle();
    game.waitForFarm();
    EXPECT_EQ(gains(), paid);
    EXPECT_FALSE(visitors()->hasTruckReward());
    EXPECT_FALSE(visitors()->getcanGetReward());
}

TEST_F(Orders, TheTrucksEventDoublesWhatIsShownAndPaidUntilTheNextLogin) {
    start(5, 3, "orderCarDoubleReward");
    game.closePopups();
    // Two minutes go well past the event's 60 seconds. The doubling must hold nevertheless, since
    // it is only given up at the next login.
    game.skip(2min);
    game.tap(kBoard);
    game.press("card1");
    game.screenshot("order-board-doubled");
    // Twice the order's 15 coins and 20 experience.
    EXPECT_EQ(game.textOf("goldLabel") + "/" + game.textOf("starLabel"), "30/40");
    game.press("carbtn");
    game.wait(30s);
    game.tap(kTruck);
    game.wait(5s);
    EXPECT_EQ(gains(), (std::vector{30, 40, 0}));

    game.restart();
    EXPECT_EQ(gains(), (std::vector{30, 40, 0}));
    // Once the event is over, the second order reads as it was set up, so the doubling never found
    // its way into the stored pay.
    EXPECT_EQ(gameSession()->orders[1]->order_output, "coin:40,exp:6");
}

TEST_F(Orders, TheVisitorsEventDoublesHerCoinsAndTheLastSeedsNeedAConfirmation) {
    start(5, 3, "NPCOrderDoubleActivity");
    game.editAccount([](server::Account& account) {
        // With 5 wheat in stock and no field on the farm, an order for 5 would take the last
        // seeds, and that is what calls up the question.
        account["orders"]["npc"]["order_input"] = "320001:5";
        account.objects().removeIf([](const Json& object) { return object["itemid"].toInt() == ItemId::kField; });
    });
    game.restart();
    game.closePopups();
    tapVisitor();
    EXPECT_EQ(game.textOf("goldnumlabel"), "202");
    game.pressText("g_order_yes");
    // Nothing has been sold yet: the first yes only raises the question, and the button pressed
    // next makes the sale.
    EXPECT_EQ(game.stock(kWheat), 5);
    game.screenshot("visitor-last-seeds");
    game.press("onBuyClick");
    game.wait(5s);
    // The first pass checks the running game and the second the state after a restart. Her coins
    // double from 101 to 202, while the experience stays at 7.
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(gains(), (std::vector{202, 7, 0}));
        EXPECT_EQ(game.stock(kWheat), 0);
    }
}

TEST_F(Orders, ADeletedOrderIsReplacedAfterItsWaitOrForCash) {
    start(5, 3);
    const auto waits = [](int index) { return OrderUtil::isCoolOrder(gameSession()->orders[index]); };
    game.tap(kBoard);
    game.press("card1");
    game.press("trashbtn");
    // A second may pass between the deletion and the reading, so both times are accepted.
    EXPECT_THAT(game.textOf("timeLabel"), testing::AnyOf("06:00", "05:59"));
    game.skip(5min);
    game.press("card2");
    game.press("trashbtn");
    game.screenshot("order-board-waiting");

    // The first order has now waited 5 minutes and 61 seconds, more than its 6 minutes. The second
    // was deleted 5 minutes later and still has most of its wait ahead.
    game.skip(61s);
    game.settle();
    EXPECT_FALSE(waits(0));
    EXPECT_TRUE(game.shows("energybtn")) << "the selected card still waits";
    game.press("energybtn");
    EXPECT_FALSE(waits(1));
    EXPECT_TRUE(game.shows("carbtn"));

    // The third is replaced although the dialog is never opened again.
    game.press("card3");
    game.press("trashbtn");
    const std::string bought = gameSession()->orders[1]->order_input;
    // Ten minutes exceed the wait of 6, so the third order is due when the game returns, and only
    // the board on the map is there to replace it.
    game.restart(10min);
    game.lookAt(kBoard);
    game.waitUntil([&] { return !waits(2); });
    EXPECT_EQ(gameSession()->orders[1]->order_input, bought);
    // Just the one replacement bought with the button costs cash, 3 in all. The two that waited
    // are free.
    EXPECT_EQ(gains(), (std::vector{0, 0, -3}));
}

TEST_F(Orders, AWaitingOrderKeepsItsHiddenNoteInItsPlaceOnTheBoard) {
    start(5, 3);
    game.tap(kBoard);
    game.press("card2");
    game.press("trashbtn");
    game.closePopups();
    const auto* board = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kOrderBoard).front();
    std::vector<const engine::Node*> notes;
    // The function has to name itself to descend into the children, which a plain lambda cannot
    // do. It visits depth first, so the notes come out in the order of the board's children.
    const std::function<void(const engine::Node&)> collect = [&](const engine::Node& node) {
        for (const engine::Node* child : node.getChildren()) {
            if (std::ranges::count(child->getNames(), "OrderOkIcon.png") ||
                std::ranges::count(child->getNames(), "OrderEmptyIcon.png"))
                notes.push_back(child);
            collect(*child);
        }
    };
    collect(*board);
    // A hidden note still counts as a child. Were it removed instead, the places of the notes
    // after it could no longer be told by index.
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_TRUE(notes[0]->isVisible());
    EXPECT_FALSE(notes[1]->isVisible()) << "the deleted order waits for its replacement";
    EXPECT_TRUE(notes[2]->isVisible());
    // The places differ by 33 points, and the hidden note must keep its own.
    EXPECT_FLOAT_EQ(notes[1]->getPosition().x - notes[0]->getPosition().x, 85.8f - 52.8f) << "the second place";
    EXPECT_TRUE(OrderCarLayer::shared()->getAddNewSuc().contains(gameSession()->orders[1]->dataid));
}

TEST_F(Orders, AReplacementWhoseReplyIsLostLeavesTheOtherCardsAlone) {
    start(5, 3);
    const auto waits = [](int index) { return OrderUtil::isCoolOrder(gameSession()->orders[index]); };
    game.tap(kBoard);
    for (const char* card : {"card1", "card2"}) {
        game.press(card);
        game.press("trashbtn");
    }
    // The server carries out the purchase as usual, but the reply arrives without its data, so the
    // client never learns the new order.
    game.server().inject({.kind = server::Fault::Kind::RewriteReply,
                          .command = "order/OrderSpeedUp",
                          .rewrite = [](Json& reply) { (*reply["response"].begin()).remove("data"); }});
    game.press("card1");
    game.press("energybtn");
    game.press("card2");
    game.press("energybtn");
    // The first card goes on waiting because its reply was empty. The second replacement must work
    // regardless and show its own buttons.
    EXPECT_TRUE(waits(0));
    ASSERT_FALSE(waits(1));
    EXPECT_TRUE(game.shows("carbtn"));

    const std::string bought = gameSession()->orders[1]->order_input;
    game.restart();
    EXPECT_EQ(gameSession()->orders[1]->order_input, bought);
    // Both replacements were paid for on the server, 3 each, including the one whose reply was
    // lost.
    EXPECT_EQ(gains(), (std::vector{0, 0, -6}));
}

TEST_F(Orders, AReplacementIsPaidForOnceWhileItsReplyIsOnItsWay) {
    start(5, 3);
    game.tap(kBoard);
    game.press("card1");
    game.press("trashbtn");
    game.holdReplies(true);
    game.press("energybtn");
    // Closing and reopening the dialog must not forget the request that is still under way, or the
    // button would pay a second time.
    game.press("closedbtn");
    game.tap(kBoard);
    game.press("card1");
    EXPECT_TRUE(game.shows("timeLabel")) << "the order still waits for its replacement";
    game.screenshot("order-board-replacement-on-its-way");
    if (game.shows("energybtn")) game.press("energybtn");  // as a player would, who is not told otherwise
    game.holdReplies(false);
    game.settle();
    EXPECT_FALSE(OrderUtil::isCoolOrder(gameSession()->orders[0]));
    EXPECT_EQ(gains(), (std::vector{0, 0, -3}));
    // One command and 3 cash, however often the button was pressed. The restart then confirms the
    // sum on the server's side.
    EXPECT_EQ(game.sent("order/OrderSpeedUp").size(), 1u);
    game.restart();
    EXPECT_EQ(gains(), (std::vector{0, 0, -3}));
}

TEST_F(Orders, TheVisitorTakesSomeForHalfThePayAndComesBackLater) {
    start(5, 3);
    tapVisitor();
    ASSERT_TRUE(game.popup<QVNpcOrderLayer>());
    game.screenshot("visitor-order");
    game.pressText("g_order_some");
    game.wait(4s);
    // Half of the 5 eggs, rounded down, is 2, so 1 of the 3 is left. The pay is halved in the same
    // way, to 50 coins and 3 experience.
    EXPECT_EQ(game.stock(kEgg), 1);
    EXPECT_EQ(gains(), (std::vector{50, 3, 0}));

    // She is due while she is still walking off, and comes once she has gone.
    game.skip(5min);
    EXPECT_FALSE(visitors()->hasNpc());
    // The skip moves the clock past her wait but does not walk her off the map, so the test runs
    // on until she appears.
    game.waitUntil([] { return visitors()->hasNpc(); }, 70s);

    game.restart();
    EXPECT_EQ(game.stock(kEgg), 1);
    EXPECT_EQ(gains(), (std::vector{50, 3, 0}));
}

// A person taps what she wants as often as her.
TEST_F(Orders, AClickOnTheBubbleOfWhatTheVisitorWantsOpensHerOrder) {
    start(5, 3);
    const QVIsoPlayerNpc* visitor = visitors()->getOrderNpc();
    ASSERT_TRUE(visitor);
    game.lookAt({visitor->getIsoRect().x, visitor->getIsoRect().y});
    game.step();
    game.touchLikeAPerson();
    // The bubble is tapped at its own place, apart from her picture, and must lead to the same
    // dialog.
    game.tap(game.find("visitorBubble"));
    EXPECT_TRUE(game.popup<QVNpcOrderLayer>());
}

TEST_F(Orders, TheMerchantsCoinBuffDoublesTheVisitorsFullPayButNotHerHalfPay) {
    start(5, 3);
    game.editAccount([&](server::Account& account) {
        account["merchants"]["buff"] = {{"id", QVGameSession::kDoubleCoinBuff}, {"end", account.now() + 3600}};
    });
    game.restart();
    tapVisitor();
    // The dialog shows the doubled pay for the full order, 2 x 101. The half order still pays 50,
    // so the buff does not touch it.
    EXPECT_EQ(game.textOf("goldnumlabel"), "202");
    game.pressText("g_order_some");
    game.wait(4s);
    EXPECT_EQ(gains(), (std::vector{50, 3, 0}));

    // The same order is given again with enough eggs to serve it in full. The restart loads it and
    // must not change the gains by itself.
    game.editAccount([](server::Account& account) {
        account.set(kEgg, 5);
        account["orders"]["npc"] = order(10, 2, "100003:5", "coin:101,exp:7");
    });
    game.restart();
    EXPECT_EQ(gains(), (std::vector{50, 3, 0}));
    tapVisitor();
    game.pressText("g_order_yes");
    game.wait(4s);
    game.restart();
    // The sums add up over both sales: 50 + 202 coins and 3 + 7 experience, which the buff leaves
    // alone.
    EXPECT_EQ(gains(), (std::vector{50 + 202, 3 + 7, 0}));
}

TEST_F(Orders, TheVisitorIsServedInFullOrRefused) {
    start(5, 7);
    tapVisitor();
    game.pressText("g_order_yes");
    EXPECT_TRUE(game.reported("dingdan", "npcok") && game.reported("dingdan", "npcwait"));
    game.restart();
    EXPECT_EQ(game.stock(kEgg), 2);
    EXPECT_EQ(gains(), (std::vector{101, 7, 0}));
    EXPECT_FALSE(visitors()->hasNpc());

    // She now asks for exactly the 2 eggs in stock, so the refusal is the player's choice and not
    // forced by a shortage.
    game.editAccount([](server::Account& account) { account["orders"]["npc"]["order_input"] = "100003:2"; });
    game.restart(5min);
    tapVisitor();
    game.pressText("g_order_no");
    EXPECT_FALSE(visitors()->hasNpc());
    // A refusal sends her away for 300 seconds. The tolerance of 2 covers the time that passes
    // between the tap and the check.
    EXPECT_NEAR(gameSession()->npcOrders[0]->cool_time, game.now() + 300, 2);
    EXPECT_EQ(game.stock(kEgg), 2);
}

// What the server never received is no longer paid on screen once the farm has been reloaded, and she asks again.
TEST_F(Orders, ASaleThatNeverReachedTheServerIsUndoneByTheReload) {
    start(5, 7);
    // The server goes down before the sale, so the pay shows on the client alone and has to vanish
    // with the reload.
    game.server().stop();
    tapVisitor();
    game.pressText("g_order_yes");
    game.settle();
    ASSERT_TRUE(game.showsText("refresh_game"));
    game.server().start();
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(gains(), (std::vector{0, 0, 0}));
    EXPECT_EQ(game.stock(kEgg), 7);
    EXPECT_TRUE(visitors()->hasNpc());

    // The same sale made with the server running has to survive a restart, as proof that the
    // failed attempt left nothing in its way.
    tapVisitor();
    game.pressText("g_order_yes");
    game.restart();
    EXPECT_EQ(gains(), (std::vector{101, 7, 0}));
    EXPECT_EQ(game.stock(kEgg), 2);
}

// Killed before the answer came, the game starts again with the sale that the server made, once.
TEST_F(Orders, ASaleWhoseAnswerIsLostToAKillIsPaidOnce) {
    start(5, 7);
    game.holdReplies(true);
    tapVisitor();
    game.pressText("g_order_yes");
    // Gives the command time to go out before the game is killed. Only its answer is held back, so
    // the sale exists on the server.
    game.settle();
    game.kill();
    game.restart();
    EXPECT_EQ(gains(), (std::vector{101, 7, 0}));
    EXPECT_EQ(game.stock(kEgg), 2);
    EXPECT_FALSE(visitors()->hasNpc());
}

TEST_F(Orders, ThePostmanLeavesAGiftBuilding) {
    start(5, 3);
    gameSession()->setGiftCardReward(OrderUtil::getOneOrderOutput("100003:4"));
    game.lookAt({19, 7});
    visitors()->addPostman(QVNpcManager::Delivery::Package);
    game.waitUntil([] { return visitors()->_getGiftBuild() != nullptr; }, 15s);
    game.screenshot("postman");
    // With replies held, the 4 eggs must join the 3 in stock straight away and not wait for an
    // answer.
    game.holdReplies(true);
    visitors()->getGiftCardReward();
    game.step(3);
    EXPECT_EQ(game.stock(kEgg), 7);
    EXPECT_EQ(game.lastSent("ThanksLetterCmd")["reward"].toText(), "100003:4");
}

TEST_F(Orders, ThePostmanPostsALetterAndBushTakesNoRefusal) {
    start(5, 3);
    // Cleared first, so that the wait below can only end once the postman has delivered the
    // letter.
    visitors()->setGiveThankData(false);
    game.lookAt({19, 7});
    visitors()->addPostman(QVNpcManager::Delivery::Letter);
    game.waitUntil([] { return visitors()->getGiveThankData(); }, 25s);

    // Pairs are split at commas and keys at the equals sign, which leaves the colons inside the
    // values intact: order_input becomes 100038:2 and order_output coin:9.
    QVIsoPlayerNpc::replaceOrder(1, *CommUtil::strToDic("order_input=100038:2,order_output=coin:9", ",", "="));
    visitors()->addNpc1();
    tapVisitor(visitors()->getOrderNpc1());
    EXPECT_EQ(game.textOf("goldnumlabel"), "9");
    game.pressText("g_order_no");
    // Unlike a refusal to the ordinary visitor, this one must send no deletion to the server.
    EXPECT_TRUE(game.sent("order/OrderDelete").empty());
    game.screenshot("visitor-bush");
    game.waitUntil([] { return !onMap(&QVIsoPlayerNpc::isPostman); }, 40s);
}

TEST_F(Orders, TheBankerComesOffersTheGrowthFundAndGoes) {
    // Begins on its own farm without objects or tutorial and takes no baseline, so gains has no
    // meaning in this test.
    game.start("new", [](server::Account& account) {
        account.skipTutorial();
        account.clearWilds();
        account.objects() = Json::array();
    });
    game.closePopups();
    visitors()->addBanker();
    const QVIsoPlayerNpc* banker = onMap(&QVIsoPlayerNpc::isBanker);
    game.wait(101s);
    tapVisitor(banker);
    EXPECT_TRUE(game.popup<QVGrowthFundLayer>());
    game.closePopups();
    game.screenshot("visitor-banker");
    game.skip(15min);
    // The skip uses up his stay, but he still has to walk off, which happens in running time.
    game.waitUntil([] { return !onMap(&QVIsoPlayerNpc::isBanker); }, 45s);
    EXPECT_FALSE(visitors()->getBankerIsInit());
}

TEST_F(Orders, AMerchantsBuffDoublesItsOwnRewardOnly) {
    game.prepare();
    // The string is parsed anew on each call, so every reading shows the buff as it stands at that
    // moment.
    const auto read = [] {
        const Dictionary* pay = OrderUtil::getOneOrderOutput("coin:10,exp:4,320001:3");
        return std::vector{pay->intValue("coin"), pay->intValue("exp"), pay->intValue(kWheat)};
    };
    gameSession()->buffExpireTime = static_cast<int>(game.now()) + 60;
    gameSession()->buffid = QVGameSession::kDoubleExpBuff;
    EXPECT_EQ(read(), (std::vector{10, 8, 3}));
    gameSession()->buffid = QVGameSession::kDoubleCoinBuff;
    gameSession()->skipBuffOnce = true;
    // The skip flag is used up by a single reading: the first gives 10 coins, and the next one
    // doubles them to 20.
    EXPECT_EQ(read(), (std::vector{10, 4, 3}));
    EXPECT_EQ(read(), (std::vector{20, 4, 3}));
    // A full minute reaches the expiry time set above, and the coins fall back to 10 although the
    // buff's id is still set.
    game.skip(1min);
    EXPECT_EQ(read(), (std::vector{10, 4, 3}));
}

}  // namespace
}  // namespace support
