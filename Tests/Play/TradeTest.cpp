/*
 * Plays the market, the peddler, the newspaper and the merchants' board by pressing the game's own
 * widgets, and checks what they do to coins, cash, goods and stalls. Fixtures start the game on an
 * account edited for the case, and most tests then read a balance, act, and compare. Many compare
 * again after a restart, which separates what the server saved from what the client only showed.
 * Some edit the account behind the running game or hold replies back, to see which side decides.
 * One test leaves the game out and sends the commands itself, as two players.
 */
#include "Account.h"
#include "Audio/AudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPeddlersManager.h"
#include "Ext/JavaClass.h"
#include "Java/JavaTable.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Support/Scenario.h"
#include "Support/WireClient.h"
#include "Text/Label.h"
#include "Util/NotifyUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/LimitActivities/QVLimitActivitiesLayer.h"
#include "View/Dlg/MerchantsNpc/QVMerchantsUI.h"
#include "View/Dlg/Newspaper/DailyDeal.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/Newspaper/NewspaperCells.h"
#include "View/Dlg/Peddler/PeddlersRestUI.h"
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"
#include "View/Dlg/TradePopup/TradePopup.h"

namespace Tolvane {
namespace {

using namespace support;
using ItemId::kWheat;
using server::Json;

constexpr int kCorn = 320002;
constexpr int kCarrot = 320003;  // 10 coins apiece at most

class TradeMarket : public Scenario {
protected:
    // Wheat and corn come first in the sale dialog.
    void startWithGoods() {
        // The amounts feed the numbers expected later: the dialog proposes 7 of the 15 wheat,
        // which leaves 8.
        game.start("grown", [](server::Account& account) {
            account.set(kWheat, 15);
            account.set(kCorn, 14);
        });
    }

    void openMarket() { game.show(TradePopup::shared()); }

    // A press on an empty stall opens the sale dialog, where the first item is then picked. The
    // offer is not up until m_addBtn is pressed.
    void pickFirstItemFor(int stall) {
        game.press("m_clickBtn", stall);
        game.press("m_item1Btn");
    }

    // A share of 0 is the bar's left end and 1 its right end; a share outside that range gives a
    // point beside the bar.
    Point alongBar(const std::string& name, float share) {
        const Rect bar = game.find(name)->worldBoundingBox();
        return {bar.minX() + share * bar.size.width, bar.center().y};
    }

    // From our own market to that of the first friend in its list; gives the friend's game id.
    int visitFirstFriendsMarket() {
        startWithGoods();
        openMarket();
        game.press("m_gotoFriBtn1");
        // Both conditions are needed, because the market was already open at home when the
        // shortcut was pressed: the popup alone would not show that the visit has begun.
        game.waitUntil([&] { return QVGameController::shared()->isVisitFriendHome() && game.popup<TradePopup>(); });
        game.settle();
        return QVGameController::shared()->getNeighbor()->gameuid;
    }

    // The market opens on arrival without a press, so waiting for its dialog also waits for the
    // journey.
    void visitMarketOf(int gameUid) {
        QVGameController::shared()->visitNeighbor(gameUid, "", true);
        game.waitUntil([&] { return game.popup<TradePopup>() != nullptr; });
        game.settle();
    }
};

TEST_F(TradeMarket, AnOfferIsAdvertisedSoldAndPaidFor) {
    startWithGoods();
    openMarket();
    pickFirstItemFor(0);
    EXPECT_EQ(game.textOf("m_numTxT"), "7");
    game.screenshot("trade-sale");
    game.press("m_addBtn");
    EXPECT_EQ(game.stock(kWheat), 8);
    EXPECT_EQ(game.textOf("m_sellingBoxNumTxT"), "7x");
    EXPECT_TRUE(game.shows("m_paperSp"));
    const auto* price = dynamic_cast<Label*>(game.find("m_sellingBoxPriceTxT"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->getFontSize(), 25) << "a short price keeps its full size";

    // The second offer meets the cool-down, and nothing of the first one is left to publish.
    game.press("m_clickBtn", 1);
    // The prefix accepts 04:50 to 04:59, so the few seconds played since the first offer do not
    // matter.
    EXPECT_THAT(game.textOf("m_cdTime"), testing::StartsWith("04:5"));
    game.press("m_addBtn");
    // Still one command: the press just before, made with no item picked, sent nothing.
    EXPECT_EQ(game.sent("order/TradeCmd").size(), 1u);
    game.press("m_item1Btn");
    game.press("m_addBtn");
    game.screenshot("trade-market");

    game.restart(31min);
    // Read before the stalls are emptied, because the money of a sale reaches the purse only when
    // its stall is pressed.
    const int coins = game.coins();
    openMarket();
    EXPECT_EQ(game.textOf("m_UidBoxNumTxT", 1), "Bush");
    game.screenshot("trade-sold");
    game.press("m_clickBtn", 0);
    game.press("m_clickBtn", 1);
    // The two stalls pay 7 and 14 coins, 21 together. The same sum after the restart shows that
    // the server paid it as well.
    EXPECT_EQ(game.coins(), coins + 7 + 14);
    EXPECT_FALSE(gameSession()->canGetTradeReward());
    game.restart();
    EXPECT_EQ(game.coins(), coins + 7 + 14);
    // Only the first offer took wheat, 15 - 7 = 8; the second was made up of other goods.
    EXPECT_EQ(game.stock(kWheat), 8);
}

TEST_F(TradeMarket, SlidersPriceByThePieceOnATouchAndByTheTotalOnADrag) {
    startWithGoods();
    openMarket();
    game.press("m_clickBtn");
    game.press("m_item2Btn");  // corn, 7 coins apiece at most
    game.tap(alongBar("m_sellNumBgSp", 0.35f));
    EXPECT_EQ(game.textOf("m_numTxT"), "4");
    // The touch on the number bar keeps a price for each piece: 4 pieces at 4 coins make 16.
    EXPECT_EQ(game.textOf("m_priceTxT"), "16");
    game.drag(alongBar("m_sellPriceBgSp", 0.1f), alongBar("m_sellPriceBgSp", 0.49f));
    // The drag sets the total instead. Four pieces cost 28 at most, and 0.49 of that is 13.72,
    // rounded to 14, a sum that no whole price for each of 4 pieces could give.
    EXPECT_EQ(game.textOf("m_priceTxT"), "14");
    // The tap falls at the very left end of the bar, where the number has to stop at 1 and not
    // reach 0.
    game.tap(alongBar("m_sellNumBgSp", -0.01f) + Point{4, 0});
    EXPECT_EQ(game.textOf("m_numTxT"), "1");
}

TEST_F(TradeMarket, CashBuysAnAdvertisementAWithdrawalAndAStall) {
    startWithGoods();
    const int cash = game.cash();
    openMarket();
    // The first offer takes the free advertisement and starts the cool-down, so the second goes up
    // without one.
    for (int stall : {0, 1}) {
        pickFirstItemFor(stall);
        game.press("m_addBtn");
    }
    // Kept to show below that an advertisement bought with cash does not start the free one's
    // cool-down afresh.
    const int coolDownStart = gameSession()->adCdStart;
    game.press("m_clickBtn", 1);
    game.screenshot("trade-details");
    game.press("m_buyCdBtn");
    game.press("m_addBtn");
    EXPECT_EQ(game.findAll("m_paperSp").size(), 2u);
    EXPECT_EQ(gameSession()->adCdStart, coolDownStart);

    game.press("m_clickBtn", 0);
    // Stall 0 is advertised already, so its details offer a withdrawal but no second
    // advertisement.
    EXPECT_FALSE(game.shows("m_addBtn"));
    game.press("m_deleteBtn");
    const Point row = game.pointOf(game.find("m_clickBtn", 3));
    // The drag begins on a stall's button and scrolls the row to the locked stalls. The assertion
    // below makes sure that it did not close the market.
    game.drag(row, row - Point{600, 0});
    game.wait(1s);
    ASSERT_TRUE(game.popup<TradePopup>());
    game.screenshot("trade-locks");
    game.press("m_buyBoxPriceTxT");

    game.restart();
    // The advertisement and the withdrawal cost 1 each and the stall 5, so 7 in all.
    EXPECT_EQ(game.cash(), cash - 1 - 1 - 5);
    // A withdrawal empties the stall but does not return the goods: the 7 wheat stay gone.
    EXPECT_EQ(game.stock(kWheat), 8);
    // The price of a further stall has risen from the 5 just paid to 10.
    EXPECT_EQ(TradePopup::getBuyCellPrice(), 10);
    EXPECT_EQ(gameSession()->ownTradeCells[0].trade->itemcnt, 0);
}

TEST_F(TradeMarket, AFriendsOfferIsBoughtOnlyWithRoomAndCoinsAndOnceTheServerAgrees) {
    const int host = visitFirstFriendsMarket();
    // The reference keeps this offer alive for the checks after the restart, when the session's
    // own list has been loaded anew.
    const RefPtr<QVUserTrade> offer = gameSession()->getTradelist()[0].trade;
    const int stock = game.stock(offer->itemid);
    const int coins = game.coins();

    QVPlayer* player = activePlayer();
    // Level, storage and coins are all made to fail at once and then put right one by one, so each
    // message also proves the order of the checks: level first, then room, then coins.
    const int level = std::exchange(player->level, 0);
    player->coin = player->seed_max = player->material_max = 0;
    game.press("m_clickBtn");
    EXPECT_TRUE(game.showsText("You need level"));
    player->level = level + 40;
    game.press("m_clickBtn");
    EXPECT_THAT(game.texts(), testing::Contains("not enough storage"));  // the game's own words, not a paraphrase
    player->seed_max = player->material_max = 9999;
    game.press("m_clickBtn");
    EXPECT_TRUE(game.showsText("coinNotEnough"));
    // All three refusals were made by the client alone; no command went out.
    EXPECT_TRUE(game.sent("order/TradeCmd").empty());

    player->coin = coins;
    game.holdReplies(true);
    game.press("m_clickBtn");
    // With the reply held, the purse is untouched. The price is taken only when the server has
    // answered.
    EXPECT_EQ(game.coins(), coins);
    game.holdReplies(false);
    game.settle();
    EXPECT_EQ(game.coins(), coins - offer->price);

    game.restart();
    EXPECT_EQ(game.stock(offer->itemid), stock + offer->itemcnt);
    visitMarketOf(host);
    EXPECT_TRUE(game.showsText("Sold"));
    game.screenshot("trade-friend");
}

// On a friend's farm the market's shortcuts lead to other friends: the market open is already his.
TEST_F(TradeMarket, AFriendsMarketOffersVisitsToOtherFriendsOnly) {
    constexpr int kOtto = 4002, kIngrid = 4009;
    game.start("grown", [](server::Account& account) {
        // With these two as the only friends, a visit to Otto leaves Ingrid as the one possible
        // target of either shortcut.
        account["friends"] = {{"lifefriendlist", Json::array({kOtto, kIngrid})}};
    });
    for (const char* shortcut : {"m_gotoFriBtn1", "m_gotoFriBtn2"}) {
        // Each round has to begin at Otto's again, because the shortcut pressed in the last one
        // asked for another farm.
        visitMarketOf(kOtto);
        game.press(shortcut);
        EXPECT_EQ(game.lastSent("GetFriendInfo")["fgameuid"].toInt(), kIngrid) << shortcut;
    }
    game.server().editAccount(
        [](server::Account& account) { account["friends"]["lifefriendlist"] = Json::array({kOtto}); });
    game.restart();
    visitMarketOf(kOtto);
    // Otto is now the only friend and also the host, so nobody is left to suggest and both
    // shortcuts are hidden.
    EXPECT_FALSE(game.shows("m_friend1Layer") || game.shows("m_friend2Layer"));
}

// A neighbour restocks a stall that has stood for a day, so a market seen the day before may be out of date.
TEST_F(TradeMarket, AnOfferThatChangedMeanwhileCostsNothingAndTheMarketShowsTheNewOne) {
    const int host = visitFirstFriendsMarket();
    const RefPtr<QVUserTrade> shown = gameSession()->getTradelist()[0].trade;
    // The item and the new price are copied before the server's account is edited, so the later
    // checks do not depend on what the client reloads.
    const int itemId = shown->itemid;
    const int newPrice = shown->price + 1;
    const int stock = game.stock(itemId);
    const int coins = game.coins();
    // The edit goes to the host's account and not to the player's. The client still shows the old
    // price, one coin lower, and will send its order on that footing.
    game.server().editAccount(
        [&](server::Account& owner) { (*owner["market"]["stalls"].find("dataid", shown->dataid))["price"] = newPrice; },
        host);

    game.press("m_clickBtn");
    ASSERT_EQ(game.sent("order/TradeCmd").size(), 1u);
    // The order does reach the server, which answers with an error; the client could not have
    // known of the change by itself.
    EXPECT_TRUE(game.sent("order/TradeCmd")[0].reply.has("errorCode"));
    EXPECT_TRUE(game.popup<QVConfirmLayer>());
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(game.stock(itemId), stock);
    game.press("onOkClick");
    // Confirming the message takes the player home, which makes the next visit fetch the market
    // again.
    game.waitUntil([] { return !QVGameController::shared()->isVisitFriendHome(); });
    game.settle();
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(game.stock(itemId), stock);

    visitMarketOf(host);
    EXPECT_EQ(gameSession()->getTradelist()[0].trade->price, newPrice);
    game.press("m_clickBtn");
    // The second try pays the new price exactly, so the refused one left no charge behind.
    EXPECT_EQ(game.coins(), coins - newPrice);
    game.restart();
    EXPECT_EQ(game.stock(itemId), stock + shown->itemcnt);
}

TEST_F(TradeMarket, WhatOnePlayerPutsUpAnotherBuysAndTheFirstIsPaid) {
    // The device id tells the server which account to load. Changing what the Java side reports
    // and restarting therefore logs in as another player, and the old id brings the first one
    // back.
    const auto playOn = [&](const char* device) {
        game.java().defineText(JavaClass::kDevice, "getUid", device);
        game.restart();
    };
    startWithGoods();
    const int seller = activePlayer()->gameuid;
    openMarket();
    pickFirstItemFor(0);
    game.press("m_addBtn");
    const int price = gameSession()->ownTradeCells[0].trade->price;

    playOn("another-device");
    const int buyer = activePlayer()->gameuid;
    ASSERT_NE(buyer, seller);
    const int coins = game.coins();
    visitMarketOf(seller);
    game.press("m_clickBtn", 0);
    EXPECT_EQ(game.coins(), coins - price);
    // The new account starts with the same 15 wheat as the seller's, and the 7 bought make 22.
    EXPECT_EQ(game.stock(kWheat), 15 + 7);

    playOn("device1");
    ASSERT_EQ(activePlayer()->gameuid, seller);
    // The sale is still uncollected here, so the price is added to the purse by hand to give the
    // sum expected after the stall is pressed.
    const int takings = game.coins() + price;
    openMarket();
    // The stall names its buyer, here by the bare game id.
    EXPECT_EQ(game.textOf("m_UidBoxNumTxT", 0), std::to_string(buyer));
    game.screenshot("trade-sold-to-a-player");
    game.press("m_clickBtn", 0);
    game.restart();
    EXPECT_EQ(game.coins(), takings);
    EXPECT_EQ(game.stock(kWheat), 15 - 7);
}

TEST_F(TradeMarket, PriceLevelsHaveWholeBounds) {
    game.prepare();
    // Nine carrots cost 90 at most, and the bounds lie at 60, 70, 80 and 90 percent of that: 54,
    // 63, 72 and 81. The lowest bound opens level 1, while the others still belong to the level
    // below them, so 63 is level 1 and 64 is level 2.
    const std::pair<int, int> levelsOfNineCarrots[] = {{53, 0}, {54, 1}, {63, 1}, {64, 2}, {72, 2}, {81, 3}, {82, 4}};
    for (const auto& [price, level] : levelsOfNineCarrots) {
        EXPECT_EQ(QVTradeLayerManager::calPriceLevel(kCarrot, price, 9), level) << price;
    }
}

class TradeOnTheWire : public WireTest {};

TEST_F(TradeOnTheWire, OnePlayerBuysWhatAnotherAdvertisesButOnlyOnce) {
    logInAs("grown");
    const int coins = saved().count(server::kCoins);
    Json offer = {{"action", "sendTrade"}, {"dataid", 2}, {"itemid", kWheat},
                  {"itemcnt", 3},          {"price", 9},  {"putAd", true}};
    client.run("order/TradeCmd", offer);

    WireClient buyer(server, "device-2");
    // The first four entries belong to the front spread, so index 4 is the first offer on the
    // inside pages.
    const Json firstInside = buyer.logIn()["loadgame"]["mailbox"]["trade"].at(4);
    EXPECT_EQ(firstInside["gameuid"].toInt(), client.gameuid);
    // The same offer is reused: the merge replaces the action and adds the seller, while stall,
    // item, count and price stay as advertised.
    offer.merge({{"action", "doTrade"}, {"frienduid", client.gameuid}});
    EXPECT_EQ(buyer.run("order/TradeCmd", offer)["price"].toInt(), 9);
    // The identical order is sent again and has to come back with status 0, since the stall is
    // already sold.
    EXPECT_EQ(buyer.call("order/TradeCmd", offer)["status"].toInt(), 0);

    EXPECT_EQ(client.run("LoadGame")["tradelist"]["2"]["frienduid"].toInt(), buyer.gameuid);
    client.run("order/TradeCmd", {{"action", "getTradeReward"}, {"dataid", 2}});
    EXPECT_EQ(saved().count(server::kCoins), coins + 9);
    // Both accounts began with the same coins, so one starting figure serves for the seller's gain
    // and the buyer's loss of 9.
    EXPECT_EQ(saved(buyer.gameuid).count(server::kCoins), coins - 9);
}

class TradePeddler : public Scenario {
protected:
    static QVPeddlersManager& peddler() { return *QVPeddlersManager::shared(); }

    void tapStall() { game.tap(Cell{20, 4}); }

    // Service runs for another day and a single offer of 5 wheat for 170 is already found, so a
    // tap on the stall goes straight to the choice.
    void startWithOneOffer() {
        game.start("grown", [](server::Account& account) {
            account["peddler"] = {{"serviceTime", account.now() + 86400}};
            account["peddler"]["selectItem"].push({{"id", kWheat}, {"cnt", 5}, {"price", 170}});
        });
    }
};

TEST_F(TradePeddler, SearchesFetchesAndRests) {
    game.start("grown", [](server::Account& account) { account.setLevel(14); });
    const int coins = game.coins();
    tapStall();
    game.screenshot("peddler-begin");
    QVPeddlersManager::openIntroPop();
    game.settle();
    game.screenshot("peddler-intro");
    game.press("onOkBtnClick");
    game.press("okbtn");
    game.press("m_item1Btn");
    game.screenshot("peddler-choose");
    game.press("m_addBtn");
    // The item was picked by its place in the dialog, so its id is taken from the command that
    // went out.
    const int itemId = game.lastSent("ExpressCommand")["itemId"].toInt();
    const int stock = game.stock(itemId);
    tapStall();
    // While he is away searching, a tap only tells that he is busy.
    EXPECT_TRUE(game.showsText("peddlersBusyText"));

    game.wait(23s);
    tapStall();
    game.screenshot("peddler-offers");
    // Price and count are read from the second offer, the one bought below, because the test does
    // not know beforehand what he brings.
    const int price = toInt(game.textOf("coin2"));
    const int count = toInt(game.textOf("num2label"));
    // This time the reply comes after the walk.
    game.holdReplies(true);
    game.press("onTwoClick");
    EXPECT_EQ(game.lastSent("ExpressCommand")["p_coin"].toInt(), coins) << "the coins held when he set off";
    // Unlike at a friend's market, the price is taken at once, while the reply is still held.
    EXPECT_EQ(game.coins(), coins - price);
    game.wait(16s);
    game.holdReplies(false);
    game.wait(9s);
    tapStall();
    // The goods are handed over at the stall, by the tap just before, once he is back and the
    // reply has come.
    EXPECT_EQ(game.stock(itemId), stock + count);

    game.restart();
    EXPECT_EQ(game.coins(), coins - price);
    EXPECT_EQ(game.stock(itemId), stock + count);
    tapStall();
    ASSERT_TRUE(game.popup<PeddlersRestUI>());
    game.screenshot("peddler-rest");
    // The rest ends while its dialog is open; the dialog has to close by itself and the peddler be
    // open again.
    game.skip(2h);
    EXPECT_FALSE(game.popup<PeddlersRestUI>());
    EXPECT_EQ(peddler().getState(), PeddlerState::kOpen);
}

TEST_F(TradePeddler, AFailedPurchaseIsRefundedAndHeComesBackWithHisOffers) {
    startWithOneOffer();
    const int coins = game.coins();
    // Only the server's account loses its coins. The client still believes it can pay, so the
    // order goes out and is refused there.
    game.editAccount([](server::Account& account) { account.set(server::kCoins, 0); });
    tapStall();
    // One offer was set up, so there must be no button for a second.
    EXPECT_FALSE(game.shows("onTwoClick"));
    game.press("onOneClick");
    game.wait(24s);
    // The price was taken in advance, so an unchanged purse here means that it was given back.
    EXPECT_EQ(game.coins(), coins);

    tapStall();
    // Turning down the offers also ends his round, and he goes into the cool-down.
    game.press("notChoosebtn");
    EXPECT_EQ(peddler().getState(), PeddlerState::kCool);

    // A relogin takes the server's word.
    game.editAccount([](server::Account& account) { account["peddler"]["perUseTime"] = 0; });
    QVGameController::shared()->relogin(true);
    game.waitUntil([] { return peddler().getState() == PeddlerState::kOpen; });
}

TEST_F(TradePeddler, LongerServiceIsCheaperAtTheWeekend) {
    constexpr int kDay = 86400;
    game.start({.edit =
                    [](server::Account& account) {
                        // A service time of 1 lies far in the past, so the service has run out and
                        // the tap offers to renew it.
                        account["peddler"] = {{"serviceTime", 1}};
                    },
                .time = Start().time + 5 * kDay});
    game.closePopups();
    const int cash = game.cash();
    tapStall();
    EXPECT_EQ(game.textOf("perlb1"), "-20%");
    game.screenshot("peddler-service");
    game.press("onTwoClick");
    EXPECT_EQ(game.cash(), cash - 48);
    game.restart();
    EXPECT_EQ(game.cash(), cash - 48);
    // Five days are 432000 seconds; the margin of 60 covers the time that passed since the
    // purchase.
    EXPECT_NEAR(peddler().getServiceSecondsLeft(), 5 * kDay, 60);
}

class TradeNewspaper : public Scenario {
protected:
    static constexpr Point kRightPage{800, 500};
    static constexpr Point kLeftPage{220, 500};

    void openPaper() {
        game.tap(Cell{17, 12});
        ASSERT_TRUE(game.popup<Newspaper>());
    }

    // A negative distance turns forward and a positive one back. A drag of 160 is enough to turn a
    // page, one of 100 falls back. The wait lets the page come to rest before anything is read.
    void dragPage(Point from, float distance) {
        game.drag(from, from + Point{distance, 0});
        game.wait(1s);
    }

    std::string leftNumber() { return game.textOf("mainPageNumL"); }
};

TEST_F(TradeNewspaper, PagesTurnAndAnOfferLeadsToItsStall) {
    game.start();
    openPaper();
    game.screenshot("newspaper-front");
    dragPage(kLeftPage, 200);
    dragPage(kRightPage, -100);
    // Nothing lies before the first spread and the second drag was too short, so the paper has not
    // moved.
    EXPECT_EQ(leftNumber(), "- 1/8 -");

    // Closed in the middle of a turn, it opens at rest.
    game.touchDown(kRightPage);
    game.glideTo(kRightPage - Point{140, 0});
    game.screenshot("newspaper-turning");
    game.glideTo(kRightPage - Point{160, 0});
    game.touchUp();
    game.closePopups();
    openPaper();
    // One turn forward and one back cancel out, so the number read next is the spread on which the
    // paper reopened: 3, because the turn cut short by closing still counts.
    dragPage(kRightPage, -160);
    dragPage(kLeftPage, 160);
    EXPECT_EQ(leftNumber(), "- 3/8 -");

    // Entry 4 is the first offer inside, which the open spread shows in newspaperCell1.
    const RefPtr<Dictionary> offer = Newspaper::shared()->getNewsPaperList()->dictionary(4);
    game.press("newspaperCell1");
    game.waitUntil([&] { return game.popup<TradePopup>() != nullptr; });
    EXPECT_EQ(QVGameController::shared()->getNeighbor()->gameuid, offer->intValue("gameuid"));
    // The offer's dataid is the index of its stall in the seller's list.
    EXPECT_EQ(gameSession()->getTradelist()[offer->intValue("dataid")].trade->itemid, offer->intValue("itemid"));
}

// The paper that greets the first login of a day is closed as well by an offer that takes the player to its seller,
// and does not greet again at the seller's farm or at home.
TEST_F(TradeNewspaper, TheMorningPaperLeftByAnOfferDoesNotComeBack) {
    // A last login one day back makes this the first login of the day, and the paper then opens
    // without a tap.
    game.start("grown", [](server::Account& account) { account.player()["lastlogintime"] = account.now() - 86400; });
    ASSERT_TRUE(game.popup<Newspaper>());
    game.touchLikeAPerson();
    dragPage(kRightPage, -160);
    const RefPtr<Dictionary> offer = Newspaper::shared()->getNewsPaperList()->dictionary(4);
    game.press("newspaperCell1");
    game.waitUntil([&] { return game.popup<TradePopup>() != nullptr; });
    EXPECT_EQ(QVGameController::shared()->getNeighbor()->gameuid, offer->intValue("gameuid"));
    game.press("onCloseBtn");
    EXPECT_FALSE(game.popup<Newspaper>()) << "at the seller's farm";

    game.press("onGoHomeBtn");
    game.waitUntil([] { return !QVGameController::shared()->isVisitFriendHome(); });
    // The pause gives the paper time to come up again, so that its absence means something.
    game.wait(2s);
    EXPECT_FALSE(game.popup<Newspaper>()) << "at home";
}

// The refresh panel belongs to the last page: the page that comes down on a turn back from it takes the panel away.
TEST_F(TradeNewspaper, APageTurnedBackFromTheLastTakesTheRefreshPanelAway) {
    game.start();
    openPaper();
    // A spread holds two pages, so three turns lead from 1 through 3 and 5 to 7, the last of the 8
    // pages' spreads.
    for (int page = 1; page < 4; ++page) dragPage(kRightPage, -160);
    ASSERT_TRUE(game.shows("RefreshNews"));
    game.touchDown(kLeftPage);
    game.glideTo(kLeftPage + Point{160, 0});
    game.touchUp();
    // The check has to fall within the turn, while the moving page is still shown. After the page
    // has come to rest it would not show whether the panel went in time.
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("assistPageRight"); }, 2s));
    game.screenshot("newspaper-turning-back");
    EXPECT_FALSE(game.shows("RefreshNews") || game.shows("refreshBtn") || game.shows("NewsTimeInfo"));
    game.wait(1s);
    EXPECT_EQ(leftNumber(), "- 5/8 -");
}

// The page sound plays at a drag's first move, and again only after a page has turned or fallen back.
TEST_F(TradeNewspaper, ThePageSoundWaitsForAPageThatTurnsOrFallsBack) {
    game.start();
    openPaper();
    int sounds = 0;
    const auto listener = makeRef<Ref>();
    // The observer hears of every sound that starts and adds 1 only when the file name is that of
    // the page sound.
    NotifyUtil::shared()->addObserver(
        listener.get(), [&](Ref* file) { sounds += textOf(file).find("PageTurnOver") != std::string::npos; },
        AudioEngine::kSoundStarted);
    for (int swipe = 0; swipe < 2; ++swipe) dragPage(kLeftPage, 200);  // nothing lies before the first spread
    EXPECT_EQ(sounds, 1);
    for (int swipe = 0; swipe < 2; ++swipe) dragPage(kRightPage, -100);
    // The first short drag is silent, as no page has moved since the last sound, but its page
    // falls back. That lets the second drag sound, which makes 2.
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(leftNumber(), "- 1/8 -");
}

TEST_F(TradeNewspaper, ARefreshCostsCoinsOnceADayAndThenCash) {
    game.start();
    const int coins = game.coins();
    const int cash = game.cash();
    openPaper();
    // The first refresh of the day asks 200 coins and the next 1 cash. Each round starts on the
    // front spread again, because a refresh returns there.
    for (const char* price : {"200", "1"}) {
        EXPECT_EQ(leftNumber(), "- 1/8 -");
        for (int page = 1; page < 4; ++page) dragPage(kRightPage, -160);
        EXPECT_EQ(game.textOf("costCountTTF"), price);
        game.screenshot("newspaper-last");
        game.press("refreshBtn");
        game.settle();
    }
    // Finds the refresh that was paid in the given way by the parameter it carries; without one
    // the result is an empty value.
    const auto paidRefresh = [this](const char* payment) {
        for (const server::RecordedCommand& refresh : game.sent("mailbox/GetMailboxData"))
            if (!refresh.params[payment].isNull()) return refresh.params;
        return server::Json();
    };
    EXPECT_EQ(paidRefresh("useCoin")["p_coin"].toInt(), coins) << "a refresh tells the coins from before its price";
    EXPECT_EQ(paidRefresh("useCash")["p_points"].toInt(), cash);

    const DailyDeal deal = DailyDeal::of(Newspaper::shared()->getNextNewsPaperList());
    const int stock = game.stock(deal.goods().id);
    // Room is made in the running game so that the deal cannot be turned down for lack of storage.
    activePlayer()->material_max = 9999;
    deal.buy();
    game.settle();
    game.restart();
    EXPECT_EQ(game.coins(), coins - 200);
    // The second refresh took 1 and the deal its own price. The coins below their start are the
    // 200 of the first refresh alone.
    EXPECT_EQ(game.cash(), cash - 1 - deal.price);
    EXPECT_EQ(game.stock(deal.goods().id), stock + 5);
    EXPECT_EQ(Newspaper::shared()->dailyDealStock, 0);
}

TEST_F(TradeNewspaper, TheFrontSpreadLeadsToTheActivitiesAndTheDealIsSoldOnce) {
    game.start("veteran", [](server::Account& account) { account.player()["material_max"] = 9999; });
    game.closePopups();
    openPaper();
    game.screenshot("newspaper-activities");
    game.press("newspaperCell2");
    EXPECT_TRUE(game.popup<QVLimitActivitiesLayer>());
    game.closePopups();
    openPaper();
    game.press("newspaperCell4");
    EXPECT_TRUE(game.popup<GlobalActivityLayer>());
    game.closePopups();

    // The front page covers the deal's cell, so it is tapped on a page of its own.
    const DailyDeal deal = DailyDeal::of(Newspaper::shared()->getNewsPaperList());
    const int stock = game.stock(deal.goods().id);
    const RefPtr<Node> page = Node::create();
    const auto cell = makeRef<QVSpecialItem>();
    cell->placeIn(page);
    cell->setSpecialItem(deal);
    // The first click asks for confirmation and buys on "ok"; the second meets a deal already used
    // up and only shows a message.
    cell->onCellClick();
    game.settle();
    game.pressText("ok");
    cell->onCellClick();
    EXPECT_TRUE(game.showsText("BuyAtimes"));
    EXPECT_EQ(game.stock(deal.goods().id), stock + deal.goods().count);
}

// Takes over the market's helpers, because a sale there is what moves the merchants' tasks on.
class TradeMerchants : public TradeMarket {};

TEST_F(TradeMerchants, TasksAreReplacedCountedAndPaidAndSunsBuyABuff) {
    game.start("grown", [](server::Account& account) {
        account.set(ItemId::kSun, 140);
        // The first merchant's tasks come with steps already taken, so that the single sale below
        // is enough to earn his reward.
        account["merchants"] = *Json::parse(R"({"list": [
            {"dataid": 11, "reward": "100021:500", "tasks": [{"index": 0, "mission": 810002, "steps": 2},
                {"index": 1, "mission": 840001, "steps": 12}, {"index": 2, "mission": 820001, "steps": 3}]},
            {"dataid": 12, "reward": "100034:3", "tasks": [{"index": 0, "mission": 810001},
                {"index": 1, "mission": 840006}, {"index": 2, "mission": 840004}]}]})");
        // The list is dated with the server's current day, counted in whole days.
        account["merchants"]["day"] = account.now() / 86400;
    });
    game.settle();
    const int coins = game.coins();
    const int cash = game.cash();
    openMarket();
    pickFirstItemFor(0);
    game.press("m_addBtn");

    QVMerchantsUI* board = QVMerchantsUI::shared();
    // Type and mission are set before the board is shown, since they decide which view it opens
    // with.
    board->setType(QVMerchantsUI::Type::TaskCompleted);
    board->setMissionidType(MissionId::kMarketTrade);
    game.show(board);
    game.screenshot("merchants-completed");
    EXPECT_EQ(game.textOf("buffAllNum"), "100");
    game.press("okbtn");
    game.screenshot("merchants-earned");
    // Each tip starts at 28 and shrinks only as far as its bubble needs.
    const auto* tip = dynamic_cast<Label*>(game.find("titleText"));
    ASSERT_TRUE(tip);
    float largest = 0;
    for (int shown = 0; shown < 4; ++shown) {
        EXPECT_LE(tip->getFontSize(), 28);
        largest = std::max(largest, tip->getFontSize());
        game.press("onManTipClick");
    }
    // At least one of the four tips has to keep the full 28; otherwise the limit above would also
    // pass if every tip were shrunk.
    EXPECT_EQ(largest, 28);
    game.press("receiveBtn");
    EXPECT_EQ(dynamic_cast<Label*>(game.find("receivePointLb"))->getFontSize(), 20);
    game.press("lastRewardbtn");
    EXPECT_EQ(game.textOf("taskText1"), "Plant 1 Apple Tree");

    game.press("trashbtn0");
    // The price for skipping the wait falls with the time left: 3 at first and 1 after twenty
    // minutes. The loss of 1 cash at the end confirms which one was charged.
    EXPECT_EQ(game.textOf("pointText0"), "3");
    game.skip(20min);
    EXPECT_EQ(game.textOf("pointText0"), "1");
    game.screenshot("merchants-tasks");
    game.press("energybtn0");
    // The trash button is back, so a new task has taken the place of the discarded one.
    EXPECT_TRUE(game.shows("trashbtn0"));

    game.press("buffBtn");
    game.press("buyBtn0");
    game.press("buyBtn1");  // one buff at a time
    game.screenshot("merchants-exchange");
    game.restart();
    game.settle();
    EXPECT_TRUE(gameSession()->isBuffActive(QVGameSession::kDoubleCoinBuff));
    // The work earned 10 suns and one buff cost 30, so 140 becomes 120. A second buff would have
    // lowered it further.
    EXPECT_EQ(game.stock(ItemId::kSun), 140 + 10 - 30);
    EXPECT_EQ(game.coins(), coins + 500);
    EXPECT_EQ(game.cash(), cash - 1);
    // The index counts from 0, so the first merchant is done and the second one's turn has been
    // saved.
    EXPECT_EQ(gameSession()->currentMerchant, 1);
}

}  // namespace
}  // namespace Tolvane
