/*
 * Checks the HUD and what it leads to: counters, level-ups, notices, fixed buildings, visits,
 * storage, tickets and achievements. The fixture starts a farm and closes the popups that greet
 * the player, so that later taps reach the HUD or the map. Tests then change the player or the
 * account, let the game settle, and read texts, nodes, sent commands or drawn pixels. Changes made
 * to the account on the server show only after a restart. Tests that switch on touches like a
 * person's switch them off again at their end.
 */
#include <limits>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Database/QVDatabaseDefault.h"
#include "GameServer.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Node.h"
#include "Scene/Sprite.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "Support/ScreenCheck.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Achievement/AchievementLayer.h"
#include "View/Dlg/Achievement/AchievementProgress.h"
#include "View/Dlg/Facebook/QVFbRewardLayer.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/Notice/QVLevelOpenLayer.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/QVFullLayer.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

using namespace support;
using server::Account;

// Map cells of fixed buildings. The tests tap these cells directly, so they must match where the
// farms place the market, the home and the lottery.
constexpr Cell kMarketCell{20, 11};
constexpr Cell kHomeCell{-1, 9};
constexpr Cell kLotteryCell{26, 11};
constexpr int kVisitAchievement = 40013;  // 20 visits for 20 experience and 1 cash

class Hud : public Scenario {
protected:
    // Starts a new farm at the given level with the tutorial skipped.
    void startAtLevel(int level, Size window = {1024, 768}) {
        const auto edit = [level](Account& account) {
            account.skipTutorial();
            account.setLevel(level);
        };
        game.start({.farm = "new", .edit = edit, .window = window});
        game.closePopups();
    }

    // Names no farm and so takes the default one, whose player is at level 25. The edit is applied
    // through the start options.
    void startGrown(std::function<void(Account&)> edit = {}, Size window = {1024, 768}) {
        game.start({.edit = edit, .window = window});
        game.closePopups();
    }

    // The total is absolute, but the player takes a difference: going from 3 to 20 passes 17.
    // Settling gives a level-up dialog time to appear before the caller looks for it.
    void gainExpUpTo(int total) {
        activePlayer()->updatePlayerData(PlayerValue::kExp, total - game.exp());
        game.settle();
    }

    // The go-home button serves as the sign that the other farm is there. This waits for the
    // server's reply, so it cannot be used while replies are held back.
    void visit(int gameUid) {
        QVGameController::shared()->visitNeighbor(gameUid, "", false);
        game.waitUntil([this] { return game.shows("gohomeBtn"); });
        game.settle();
    }
};

TEST_F(Hud, CountersFollowThePlayerAndTheButtonsOpenTheirDialogs) {
    startGrown();
    // Both figures change after the HUD has been drawn, so the texts read next must have been
    // refreshed and not just set at the start.
    activePlayer()->updateCashAndCoin(1, -7);
    EXPECT_EQ(game.textOf("coinNumTxt"), std::to_string(game.coins()));
    EXPECT_EQ(game.textOf("pointNumTxt"), std::to_string(game.cash()));
    EXPECT_EQ(game.textOf("levelTxt"), "25");
    game.screenshot("hud");

    game.press("onAddCoinBtn");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    EXPECT_FALSE(game.shows("shopBtn"));
    game.back();
    game.press("shopBtn");
    game.screenshot("hud-shop");
    EXPECT_FALSE(game.shows("friendBtn"));
    game.closePopups();
    EXPECT_TRUE(game.shows("friendBtn"));

    // The news of this opening comes after that of its closing.
    QVTicketLayer::shared()->open();
    QVTicketLayer::shared()->close();
    game.settle();
    EXPECT_FALSE(game.shows("shopBtn"));
    // The late news of the opening may hide the buttons for a while, but it must not leave them
    // hidden after the layer has gone.
    game.wait(3s);
    EXPECT_TRUE(game.shows("shopBtn"));
}

// The first level counts energy out of 8, and a new farm starts with its energy full and a name in the language
// of the device.
TEST_F(Hud, ANewFarmStartsWithItsEnergyFullAndANameInThePlayersLanguage) {
    game.start({.farm = "new", .language = "de"});
    game.closePopups();
    EXPECT_TRUE(game.showsText("8/8"));
    EXPECT_FALSE(game.showsText("10/8"));
    EXPECT_TRUE(game.showsText("Mein Hof"));
}

TEST_F(Hud, TheDiscountCountsDownToTheOffersOwnEnd) {
    startGrown({}, {1280, 720});
    // The end is an hour ahead. Ten minutes later just under fifty remain, so "49:5" accepts 49:50
    // to 49:59 and leaves room for the seconds that the test itself takes. Fifty minutes more pass
    // the end, and the button must go.
    CashDiscountUI::shared()->endTime = static_cast<int>(game.now()) + 3600;
    Gui::shared()->showCashDiscountBtn();
    Gui::shared()->updateBuyGiftBagBtn(true);
    Gui::shared()->setLikeBtnVisible(true);
    Gui::shared()->showEnergyRemind();
    game.skip(10min);
    EXPECT_THAT(game.textOf("cashDisLeftTime"), testing::HasSubstr("49:5"));
    game.screenshot("hud-wide");
    game.skip(50min);
    EXPECT_FALSE(game.shows("cashDiscountBtn"));
}

TEST_F(Hud, TheTutorialBlinksAButtonAndOverlappingPulsesDoNotDrift) {
    startGrown();
    QVTAConfig::shared()->setAction("Gui,ShopBtn");
    // The second pulse starts two steps into the first, and the reward animation overlaps both. If
    // a pulse took the swollen size as its resting size, the icon would end above 1, which the
    // last check would catch.
    Gui::shared()->doTargetAction("coin");
    game.step(2);
    Gui::shared()->doTargetAction("coin");
    Gui::shared()->playCoinRewardAni();
    game.step(10);
    EXPECT_GT(game.find("shopBtn")->getScale(), 1.1f);
    // An action of "0" clears the HUD's target: the blinking ends, the button returns to exactly
    // its own size, and isSet turns false.
    QVTAConfig::shared()->setAction("Gui,0");
    game.wait(3s);
    EXPECT_EQ(game.find("shopBtn")->getScale(), 1);
    EXPECT_FALSE(QVTAConfig::shared()->isSet("Gui"));
    EXPECT_FLOAT_EQ(game.find("coinIcon")->getScale(), 1);
}

TEST_F(Hud, EachLevelOfAJumpPaysOnceAndTheDialogShowsTheHighest) {
    startAtLevel(1);
    const int coins = game.coins(), cash = game.cash();
    // Twenty experience crosses two levels at once. Level 3 begins at 18, hence the "2/35" on the
    // bar, and the next level is due at 18 + 35 = 53, the figure used in the test of level four.
    gainExpUpTo(20);
    EXPECT_EQ(game.level(), 3);
    EXPECT_EQ(game.textOf("m_levelExpLb"), "3");
    EXPECT_TRUE(game.showsText("New!"));
    game.wait(1s);
    game.screenshot("level-up");
    game.press("_okBtn");
    EXPECT_FALSE(game.popup());
    EXPECT_TRUE(game.showsText("2/35"));
    // The rewards of levels 2 and 3 are added up, 28 and 48 coins, although only one dialog was
    // shown and confirmed.
    EXPECT_EQ(game.coins(), coins + 28 + 48);
    EXPECT_EQ(game.cash(), cash + 2);
}

// The unlocked animals, trees and workshops are drawn a fifth larger than their icons: each stays on its panel.
TEST_F(Hud, EveryLevelsRewardsStayOnTheirPanels) {
    startAtLevel(1);
    // Allows two units over each edge, so a slight overhang does not count as leaving the panel.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        constexpr float kSlack = 2;
        return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
               inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
    };
    int shown = 0;
    // Goes on until the database has no entry for a level, so levels added later are checked too.
    // The level must be set before the dialog opens.
    for (int level = 2; QVDatabaseDefault::shared()->levelForKey(level); ++level) {
        SCOPED_TRACE(level);
        QVLevelUpLayer1::shared()->setLevel(level);
        QVLevelUpLayer1::shared()->open();
        game.settle();
        for (int slot = 1; slot <= 6; ++slot) {
            const std::string name = "rewardItem" + std::to_string(slot);
            // Slots that a level leaves empty are hidden and skipped. Slots 1 to 3 lie on the
            // first panel and 4 to 6 on the second.
            if (!game.shows(name)) continue;
            const Node* item = game.find(name);
            // The panel's surface holds its size.
            const Node* surface = game.find(slot <= 3 ? "m_mask1" : "m_mask2")->getChildren()[0];
            const Rect panel = surface->worldBoundingBox();
            EXPECT_TRUE(inside(panel, item->worldBoundingBox()))
                << "slot " << slot << ": " << item->worldBoundingBox().size.height << " high on a panel of "
                << panel.size.height;
            ++shown;
        }
        QVLevelUpLayer1::shared()->close();
        game.settle();
    }
    // Guards against an empty pass: if the slots were renamed or never shown, the loop would check
    // nothing and still succeed.
    EXPECT_GT(shown, 50);
}

TEST_F(Hud, ALevelOpensItsFeatureOnceHoweverItsDialogCloses) {
    startAtLevel(3);
    gainExpUpTo(53);
    ASSERT_TRUE(game.popup<QVLevelUpLayer1>());
    // The request for the new feature's data must wait until the dialog closes.
    EXPECT_TRUE(game.sent("GeneratorNewData").empty());
    game.back();
    // The dialog has already been closed by going back. This second closing must not send the
    // request again, so the count below stays at one.
    QVLevelUpLayer1::shared()->close();
    game.settle();
    EXPECT_EQ(game.sent("GeneratorNewData").size(), 1u);
    EXPECT_EQ(gameSession()->orders.size(), 2u);

    // The board pins them as soon as they are there.
    const QVEntity* board =
        QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kOrderBoard).front()->getModel();
    game.lookAt({board->iso_x, board->iso_y});
    game.wait(1s);
    game.screenshot("level-four-board");
    // Either icon may stand on an order, so the two counts are added: two orders make two pins.
    EXPECT_EQ(game.findAll("OrderOkIcon.png").size() + game.findAll("OrderEmptyIcon.png").size(), 2u);
}

TEST_F(Hud, AFixedBuildingNamesItsLevelUntilThePlayerHasIt) {
    startAtLevel(2, {1280, 720});
    game.tap(kMarketCell);
    // At level 2 the market stays shut and its notice names level 5. A tap beside the notice
    // dismisses it.
    EXPECT_THAT(game.textOf("m_levelLb"), testing::HasSubstr("5"));
    game.screenshot("level-gate");
    game.tap(Point{900, 200});
    EXPECT_FALSE(QVLevelOpenLayer::shared()->getIsShow());

    game.editAccount([](Account& account) { account.setLevel(6); });
    // Resets the mark of the first click on the lottery so that the restart treats it as not yet
    // clicked. The camera then shows the lottery near 640,360, the middle of this window, and the
    // tap at the end sets the mark to 1.
    QVStaticData::shared()->setInt("firstClickSlit", 0);
    game.restart();
    game.wait(2s);
    EXPECT_LT(game.pointOf(kLotteryCell).distanceTo({640, 360}), 100) << "the camera shows the lottery";
    game.closePopups();
    game.tap(kHomeCell);
    EXPECT_TRUE(game.popup<AchievementLayer>());
    game.closePopups();

    game.lookAt(kMarketCell);
    const Node* market = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kMarket).front();
    const Node* picture = dynamic_cast<const QVIsoEntity*>(market)->getSkinNode()->getChildByTag(ItemId::kMarket);
    // Pressing and releasing by hand, then stepping three times, catches the bounce in mid-air.
    // After settling, the height must be exactly 1 again, so no stretch is left behind.
    game.touchDown(game.pointOf(kMarketCell));
    game.touchUp();
    game.step(3);
    EXPECT_GT(picture->getScaleY(), 1.05f) << "the market bounces";
    game.settle();
    EXPECT_EQ(picture->getScaleY(), 1);
    EXPECT_TRUE(game.popup<TradePopup>() || game.popup<QVFbRewardLayer>());
    game.screenshot("market-open");
    game.closePopups();

    game.lookAt(kLotteryCell);
    game.screenshot("fixed-buildings");
    game.tap(kLotteryCell);
    EXPECT_EQ(QVStaticData::shared()->getInt("firstClickSlit"), 1);
}

// A notice is drawn in the colour that it asks for, outlined so that it reads over the grass: black in white, as the
// one that says a farm is followed, and red.
TEST_F(Hud, ANoticeShowsTheColourItAsksForAndReadsOverTheGrass) {
    // An empty friends list makes the owner a stranger, so the follow button is offered on the
    // visit.
    startGrown([](Account& account) { account["friends"] = server::Json::object(); });
    visit(4009);
    game.touchLikeAPerson();
    game.press("m_AddFriendBtn");
    const QVShowScrollingText* notice = QVShowScrollingText::current();
    ASSERT_TRUE(notice && notice->getLabel());
    const Label& label = *notice->getLabel();
    EXPECT_EQ(label.getString(), game.translate("followInfo"));
    EXPECT_EQ(label.getColor(), colors::kBlack);
    EXPECT_EQ(label.getStrokeColor(), colors::kWhite);
    game.screenshot("notice-over-grass");

    // Its letters, where they are drawn, are black inside white.
    const Canvas& screen = game.drawScreen();
    const Rect box = label.worldBoundingBox();
    int dark = 0;
    int light = 0;
    for (float y = box.minY(); y < box.maxY(); y += 1) {
        for (float x = box.minX(); x < box.maxX(); x += 1) {
            const Color4 pixel = screen.colorAt({x, y});
            // A pixel is dark when its brightest channel is below 70 and light when its dimmest is
            // above 200. A green such as 90,160,60 is neither, so grass behind the letters adds to
            // neither count.
            dark += std::max({pixel.r, pixel.g, pixel.b}) < 70;
            light += std::min({pixel.r, pixel.g, pixel.b}) > 200;
        }
    }
    // Each colour must fill more than a fiftieth of the label's box: in a box of 200 by 30 that is
    // over 120 samples, one being taken per unit each way.
    const float area = box.size.width * box.size.height;
    EXPECT_GT(dark, area / 50) << "black letters";
    EXPECT_GT(light, area / 50) << "their white outline";

    EXPECT_EQ(QVShowScrollingText::refuse("No")->getLabel()->getColor(), colors::kRed);
    game.touchLikeAPerson(false);
}

// Whatever the HUD draws lies over the map, so a finger that goes down on it is the HUD's: a picture, a plate or a
// text of its own, at home and on a visit, never reaches the map beneath.
TEST_F(Hud, NothingThatTheHudDrawsPassesItsTouchesToTheMap) {
    game.start("veteran");
    game.closePopups();
    QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
    // Accepts only nodes that draw something, and only when the HUD's own node is among their
    // ancestors. Plain containers are passed over.
    const auto isDrawnByTheHud = [](const Node* node) {
        if (!dynamic_cast<const Sprite*>(node) && !dynamic_cast<const NineSliceSprite*>(node) &&
            !dynamic_cast<const Label*>(node))
            return false;
        for (const Node* parent = node; parent; parent = parent->getParent()) {
            if (parent == Gui::shared()->getNode()) return true;
        }
        return false;
    };
    // Climbs from the node to the nearest name, or to the text of a label without one, so that a
    // failure says which part let the touch through.
    const auto described = [](const Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->getNames().empty()) return node->getNames().front();
            if (const auto* label = dynamic_cast<const Label*>(node)) return "\"" + label->getString() + "\"";
        }
        return std::string("a picture");
    };
    // Touches each HUD picture in turn. The map's last touch is first set to a point no finger
    // reaches, so any change means that the map took the touch. The finger then glides to the
    // middle before it lifts, and whatever opened is closed, so one picture's effect does not
    // cover the next.
    const auto touchEachPicture = [&](const std::string& where) {
        int touched = 0;
        for (Node* node : game.nodes()) {
            if (!isDrawnByTheHud(node) || node->boundingBox().size.width <= 0) continue;
            constexpr Point kNowhere{-1, -1};
            stage.setLastTouchPos(kNowhere);
            const Point point = game.aimAt(node);
            game.touchDown(point);
            game.step();
            EXPECT_EQ(stage.getLastTouchPos(), kNowhere)
                << where << ": the map took a touch at " << point.x << "," << point.y << " on " << described(node);
            game.glideTo({512, 384});
            game.touchUp();
            game.closePopups();
            ++touched;
        }
        // Without this the test would pass even if no HUD picture had been found.
        EXPECT_GT(touched, 20) << where;
    };
    touchEachPicture("at home");
    QVGameController::shared()->visitNeighbor(4009, "", false);
    game.waitUntil([this] { return game.shows("gohomeBtn"); });
    game.settle();
    touchEachPicture("on a visit");
}

TEST_F(Hud, AVisitSwapsTheButtonsAndTheOwnerCanBeFollowedAndDropped) {
    startGrown([](Account& account) { account["friends"] = server::Json::object(); });
    visit(4009);
    EXPECT_FALSE(game.shows("shopBtn"));
    game.screenshot("hud-visit");
    // The cell that opens the achievements at home must do nothing on someone else's farm.
    game.tap(kHomeCell);
    EXPECT_FALSE(game.popup());

    game.press("m_AddFriendBtn");
    EXPECT_EQ(game.lastSent("relation/AddGameFriend")["fgameuid"].toInt(), 4009);
    // Dropping the owner asks first, so the command is counted only after "ok". The follow button
    // must then be back.
    game.press("m_deleteFriendBtn");
    game.pressText("ok");
    EXPECT_EQ(game.sent("relation/RemoveGameFriend").size(), 1u);
    EXPECT_TRUE(game.shows("m_AddFriendBtn"));

    game.press("gohomeBtn");
    game.waitUntil([this] { return game.shows("shopBtn"); });
    EXPECT_FALSE(game.shows("visitFriendLayer"));
}

// The HUD stays in sight while a farm loads, but a shop opened then would sell on the farm that comes, at its prices.
TEST_F(Hud, ItsButtonsDoNothingWhileAFarmLoads) {
    startGrown();
    const int coins = game.coins();
    // Holding the replies keeps the load screen up for as long as the test needs. The presses on
    // the buttons must neither replace it nor leave a dialog waiting behind it, which the check
    // after the load confirms.
    game.holdReplies(true);
    QVGameController::shared()->visitNeighbor(4009, "", false);
    game.wait(1s);
    ASSERT_TRUE(game.popup<loadScreen>());
    for (const char* button : {"shopBtn", "friendBtn", "addPointBtn", "addCoinBtn"}) {
        game.press(button);
        EXPECT_TRUE(game.popup<loadScreen>()) << button;
    }
    game.holdReplies(false);
    game.waitUntil([this] { return game.shows("gohomeBtn"); });
    game.settle();
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.coins(), coins);
    game.press("gohomeBtn");
    game.waitUntil([this] { return game.shows("shopBtn"); });
    game.settle();
    game.press("shopBtn");
    EXPECT_TRUE(game.popup<ShopUI>()) << "the HUD works again once the farm is there";
}

TEST_F(Hud, AFullStorageLeadsToAnUpgradeThatIsKept) {
    startGrown([](Account& account) {
        // The upgrade needs three of each of three items. The player holds 5, 1 and 2, so two of
        // the second and one of the third must be bought with cash.
        account.player()["seed_max"] = 100;
        account.set(100004, 5);
        account.set(100005, 1);
        account.set(100006, 2);
        account.set(server::kCash, 500);
    });
    Gui::shared()->showFullStorageLayer("crop");
    game.wait(1s);
    game.screenshot("storage-full-strip");
    game.press("m_upgradeBtn");
    EXPECT_EQ(game.textOf("numTxt2"), "1/3");
    game.screenshot("storage-upgrade");
    const int total = toInt(game.textOf("pointAllTxt"));
    // Buys the two missing pieces of the second item. What is left of the full price must then
    // equal the price shown for the third item alone, and that rest is what the upgrade command
    // sends.
    game.press("buyBtn2");
    const int rest = toInt(game.textOf("pointAllTxt"));
    EXPECT_EQ(rest, toInt(game.textOf("pointTxt3")));

    game.press("storagebtn");
    game.touchDown(game.pointOf(game.find("imageBtn2")));
    game.step(3);
    game.screenshot("storage");
    game.touchUp();
    game.press("storagebtn");
    game.press("upgradeBtn");
    EXPECT_EQ(game.lastSent("building/StorageUpgrade")["points"].toInt(), rest);
    EXPECT_TRUE(game.showsText("seedStorageLevelup"));

    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(activePlayer()->seed_max, 125);
        // The next upgrade asks for four of each where this one took three. The first item keeps 5
        // - 3 = 2, the other two are used up, and the cash falls by the full price in two parts.
        EXPECT_EQ(gameSession()->seedMaterial, "100004:4,100005:4,100006:4");
        EXPECT_EQ(game.cash(), 500 - total);
        EXPECT_EQ(game.stock(100004), 2);
        EXPECT_EQ(game.stock(100005) + game.stock(100006), 0);
    }
}

// The notices at the top of the HUD lie inside every window: in a window lower than about 400 points, the storage
// strip, which stands a fixed 60 points higher than its scaled place, showed only its lower half.
TEST_F(Hud, TheStorageStripAndTheEnergyReminderLieInsideEveryWindow) {
    // Each notice is paired with a function that puts it up, so the window loop treats both alike.
    const std::pair<const char*, void (*)()> notices[] = {
        {"storage strip", [] { Gui::shared()->showFullStorageLayer("crop"); }},
        {"energy reminder", [] { Gui::shared()->showEnergyRemind(); }},
    };
    for (const Size window : {Size{480, 320}, {800, 480}, {960, 640}, {1024, 768}, {1280, 720}, {2048, 1536}}) {
        startGrown({}, window);
        for (const auto& [notice, show] : notices) {
            show();
            game.wait(500ms);
            // Only flaws that speak of leaving the window fail here. Other flaws found on the
            // screen do not count in this test.
            for (const std::string& flaw : flawsOnScreen(game)) {
                EXPECT_EQ(flaw.find("leaves the window"), std::string::npos)
                    << notice << " at " << window.width << "x" << window.height << ": " << flaw;
            }
        }
    }
}

TEST_F(Hud, TheLargestStorageOffersNoUpgrade) {
    startGrown([](Account& account) {
        // One step short of the largest size: the upgrade adds 25 and reaches 750. From then on
        // neither upgrade nor storage button may show, and the full notice gives its text for the
        // largest size without an ok button.
        account.player()["material_max"] = 725;
        account.set(server::kCash, 5000);
    });
    QVFullLayer::shared()->show("material");
    game.settle();
    game.screenshot("storage-full");
    game.press("okBtn");
    game.press("upgradeBtn");
    EXPECT_EQ(activePlayer()->material_max, 750);

    StorageLayer::openUpgradePage(ItemId::kMaterialStorage);
    game.settle();
    EXPECT_FALSE(game.shows("upgradeBtn") || game.shows("storagebtn"));
    QVFullLayer::shared()->show("material");
    game.settle();
    EXPECT_TRUE(game.showsText("materialStorageMaxInfo"));
    EXPECT_FALSE(game.shows("okBtn"));
}

TEST_F(Hud, TicketsAreSoldWhileTheCashLasts) {
    // Enough for exactly one ticket: the first purchase leaves 0 cash, and the second leads to the
    // recharge dialog without adding a ticket.
    startGrown([](Account& account) { account.set(server::kCash, 15); });
    const int tickets = game.stock(ItemId::kGreenTicket);
    game.show(QVTicketLayer::shared());
    game.press("buyBtn1");
    EXPECT_EQ(game.textOf("num1"), std::to_string(tickets + 1));
    game.screenshot("tickets");
    game.press("buyBtn1");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    game.restart();
    EXPECT_EQ(game.cash(), 0);
    EXPECT_EQ(game.stock(ItemId::kGreenTicket), tickets + 1);
}

// A server may send any figure: counters stop at the ends of their range, and nothing on the way overflows.
TEST_F(Hud, AbsurdFiguresFromTheServerNeitherWrapNorAbort) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // Rewrites figures in the login reply, so it has to be called before the restart that logs in.
    // The list is captured by value because the rewrite runs after this call has returned.
    const auto loginSends = [this](std::vector<std::pair<const char*, int>> figures) {
        game.server().inject({.kind = server::Fault::Kind::RewriteReply,
                              .command = "LoginNew",
                              .rewrite = [figures](server::Json& reply) {
                                  server::Json& login = (*reply["response"].begin())["data"]["login"];
                                  for (const auto& [name, value] : figures) login[name] = value;
                              }});
    };
    startGrown();

    // The reminder of full energy, the bars and the counters.
    loginSends({{"visit_energy", kLeast}});
    game.restart();
    loginSends({{"visit_energy", kMost},
                {"exp", kLeast},
                {"points", kMost},
                {"coin", kLeast},
                {"createtime", kLeast},
                {"energyTime", kLeast}});
    game.restart();
    game.closePopups();
    game.wait(2s);                                             // for the energy's refill
    EXPECT_TRUE(game.showsText(std::to_string(kMost) + "/"));  // the energy bar
    // Each counter already stands at its end, and the change would push it further, cash above the
    // greatest int and coins below the least. Both must stay where they are.
    activePlayer()->updateCashAndCoin(-1, 1);
    EXPECT_EQ(activePlayer()->points, kMost);
    EXPECT_EQ(activePlayer()->coin, kLeast);

    // The shop lists what the next levels bring.
    loginSends({{"level", kMost}});
    game.restart();
    game.closePopups();
    game.press("shopBtn");
    EXPECT_TRUE(game.popup<ShopUI>());
}

TEST_F(Hud, AnAchievementIsCountedAnnouncedClaimedAndKept) {
    // One visit short of the goal of 20, so the single visit below completes the achievement.
    startGrown([](Account& account) { account["achievements"][std::to_string(kVisitAchievement)] = {{"score", 19}}; });
    visit(kNpcGameUid);
    game.press("gohomeBtn");
    game.waitUntil([this] { return game.showsText("achievementUnlock"); });
    game.closePopups();
    game.lookAt({kHomeCell.x - 2, kHomeCell.y - 2});
    game.wait(1s);
    game.screenshot("achievement-toast");
    EXPECT_TRUE(game.shows("AchieveRewardIcon.png"));
    game.wait(4s);

    // Taken after the visit and before the claim, so anything earned on the way is not mistaken
    // for the reward.
    const int exp = game.exp(), cash = game.cash();
    game.tap(kHomeCell);
    game.screenshot("achievements");
    game.press("rewardBtn");
    game.wait(3s);
    EXPECT_FALSE(game.shows("AchieveRewardIcon.png"));
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(game.exp(), exp + 20);
        EXPECT_EQ(game.cash(), cash + 1);
        EXPECT_FALSE(gameSession()->canGetAchievementReward());
    }

    game.show(AchievementLayer::shared());
    AchievementLayer::shared()->showAnimalTip("pig", 2);
    EXPECT_TRUE(game.showsText("TipsPair"));
}

TEST(HudAchievementStages, FollowTheScoreAndWhatIsClaimed) {
    // The status holds a "1" for each claimed stage, and toClaim is the index of a stage ready to
    // claim, or -1. The farm scores fit a rate of 2 up to the first threshold, 3 up to the second
    // and 5 beyond: for 60 that is 10 * 2 + 40 * 3 + 10 * 5 = 190. With a single stage the rate
    // stays at 2, so 30 gives 60, and its claimed reward is shown as 3, not 1.
    const struct {
        std::vector<int> thresholds;
        int score;
        const char* status;
        int toClaim, shownReward, target, farmScore;
    } cases[] = {
        {{10, 50, 100}, 0, "", -1, 0, 10, 0},
        {{10, 50, 100}, 10, "", 0, 0, 10, 20},
        {{10, 50, 100}, 10, "1", -1, 1, 50, 20},
        {{10, 50, 100}, 50, "1,1", -1, 2, 100, 140},
        {{10, 50, 100}, 60, "1", 1, 1, 100, 190},
        {{10, 50, 100}, 150, "1,1", 2, 3, 100, 640},
        {{10, 50, 100}, 100, "1,1,1", -1, 3, 100, 390},
        {{10}, 30, "", 0, 0, 10, 60},
        {{10}, 30, "1", -1, 3, 10, 60},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::to_string(expected.score) + " with " + expected.status);
        const AchievementProgress progress(expected.thresholds, expected.score, expected.status);
        EXPECT_EQ(progress.getCurrentRewardIndex(), expected.toClaim);
        EXPECT_EQ(progress.getNextStage(), expected.shownReward);
        EXPECT_EQ(progress.getCurrentScoreTotal(), expected.target);
        EXPECT_EQ(progress.calculateStagesScore(), expected.farmScore);
    }
}

// A person's click may still be held when a level-up dialog comes up over what it pressed. The press was meant for
// what lies beneath: its release must not act there, which would open another dialog and close the new one unread,
// and the dialog's own buttons must work afterwards.
TEST_F(Hud, APressHeldAsALevelUpDialogComesUpDoesNothingBeneathIt) {
    startGrown();
    game.touchLikeAPerson();
    // Moves the view to the first item of the kind and taps it. Fields without a usable tool are
    // skipped, as tapping one would offer nothing to press; null is returned when none is left.
    const auto tapFirst = [&](int itemId) -> QVIsoEntity* {
        for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getEntitiesByItemId(itemId)) {
            if (itemId == ItemId::kField && view->currentActionTools().usable.empty()) continue;
            const Cell cell{view->getIsoRect().x, view->getIsoRect().y};
            game.lookAt(cell);
            game.tap(cell);
            return view;
        }
        return nullptr;
    };
    const auto firstToolOfAField = [&]() -> Node* {
        QVIsoEntity* field = tapFirst(ItemId::kField);
        return field ? game.find(field->currentActionTools().usable.front().id) : nullptr;
    };
    struct Press {
        const char* what;
        std::function<Node*()> button;  // shows it first
    };
    // Each entry first brings its button into sight and then returns it. In the comma expressions
    // the left side opens the dialog or taps the board, and only the right side's node is the
    // result.
    const std::vector<Press> presses{
        {"shop", [&] { return game.find("shopBtn"); }},
        {"friends", [&] { return game.find("friendBtn"); }},
        {"settings", [&] { return game.press("onFriendBtn"), game.find("settingBtn"); }},
        {"an order on the board", [&] { return tapFirst(ItemId::kOrderBoard), game.find("card1"); }},
        {"a tool", firstToolOfAField},
    };
    for (const auto& [what, button] : presses) {
        SCOPED_TRACE(what);
        const Node* pressed = button();
        ASSERT_TRUE(pressed);
        game.touchDown(game.aimAt(pressed));
        game.step(3);
        const int level = game.level();
        // Raises the experience just to the end of the current level while the finger is still
        // down, so exactly one level is gained per press.
        gainExpUpTo(QVDatabaseDefault::shared()->levelForKey(level)->getLevelupexp());
        ASSERT_TRUE(game.popup<QVLevelUpLayer1>());
        // Counted after the level-up and before the release, so the level-up's own commands are
        // not blamed on the press.
        const std::size_t sent = game.sentNames().size();
        game.touchUp();
        game.settle();
        EXPECT_TRUE(game.popup<QVLevelUpLayer1>());
        // The dialogs are looked up without creating them. One that was never opened gives null
        // and counts as not shown.
        EXPECT_FALSE(ShopUI::existing() && ShopUI::existing()->getIsShopShow());
        EXPECT_FALSE(FriendLayer::existing() && FriendLayer::existing()->getIsFriendShow());
        EXPECT_EQ(game.sentNames().size(), sent) << "nothing beneath the dialog acted";
        game.press("onOkBtnClick");
        EXPECT_FALSE(game.popup<QVLevelUpLayer1>());
        EXPECT_EQ(game.level(), level + 1);
        game.closePopups();
    }
    game.touchLikeAPerson(false);
}

// A person's double click on a dialog's close button closes it with the first click; the second comes down where the
// button was, on whatever the dialog covered, and must act on none of it.
TEST_F(Hud, TheSecondClickOfADoubleClickThatClosesADialogActsOnNothingBeneathIt) {
    startGrown();
    game.touchLikeAPerson();
    QVIsoEntity* field = nullptr;
    for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kField)) {
        if (!view->currentActionTools().usable.empty()) field = view;
    }
    // The loop has no break and keeps the last field that offers a tool. Without such a field the
    // first case would have nothing to act on.
    ASSERT_TRUE(field);
    const Cell fieldCell{field->getIsoRect().x, field->getIsoRect().y};
    // The tool's id is copied now, because it is looked up on the screen later to tell whether the
    // field was clicked.
    const std::string tool = field->currentActionTools().usable.front().id;
    game.lookAt(fieldCell);

    struct Beneath {
        const char* what;
        std::function<Point()> point;
        std::function<bool()> acted;
    };
    const std::vector<Beneath> beneath{
        {"a field", [&] { return game.pointOf(fieldCell); }, [&] { return game.shows(tool); }},
        {"the shop button", [&] { return game.pointOf(game.find("shopBtn")); },
         [] { return ShopUI::existing() && ShopUI::existing()->getIsShopShow(); }},
    };
    // Holds the finger down for three steps, as a person's click does, and does not settle, so the
    // second click can follow while the first is still taking effect.
    const auto click = [&](Point point) {
        game.touchDown(point);
        game.step(3);
        game.touchUp();
    };
    for (const auto& [what, point, acted] : beneath) {
        SCOPED_TRACE(what);
        const Point target = point();
        QVFullLayer::shared()->show("crop");
        game.settle();
        QVPopup* dialog = game.popup();
        ASSERT_TRUE(dialog);
        QVPopupManager::shared()->setDefaultPosition();  // the last case moved it
        // Shifts the dialog until its close button lies on the target. With the button at 700,500
        // and the target at 300,200, the dialog moves by -400,-300. The assertion after it makes
        // sure that both clicks really hit the same spot.
        dialog->setPosition(dialog->getPosition() + target - game.pointOf(game.find("onCloseBtnClick")));
        ASSERT_LT(game.pointOf(game.find("onCloseBtnClick")).distanceTo(target), 1.0f);
        const std::size_t sent = game.sentNames().size();

        click(target);
        game.step(4);  // 130 ms between the clicks
        click(target);
        game.settle();
        EXPECT_FALSE(game.popup());
        EXPECT_FALSE(acted()) << "the second click reached what lay beneath the dialog";
        EXPECT_EQ(game.sentNames().size(), sent);

        // The same click, made alone after a pause, must act. This shows that the target was live,
        // so the silence after the double click came from the guard and not from a miss.
        game.wait(500ms);  // a click of its own
        click(target);
        game.settle();
        EXPECT_TRUE(acted());
        game.back();
        game.closePopups();
    }
    game.touchLikeAPerson(false);
}

}  // namespace
}  // namespace Tolvane
