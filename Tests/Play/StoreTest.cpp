/*
 * Buys packs and logs in through a scripted store and a test server, and checks the requests to
 * the Java side, the commands to the server and the player's balance. A purchase leaves as a
 * recorded Java call, and the store's answer comes back through the native entry points, sent by
 * the script or by the test itself. The game credits the pack on its own count, while a restart
 * loads the server's figures. Comparing the balance before and after a restart therefore shows
 * whether both sides agree.
 */
#include <filesystem>

#include "Account.h"
#include "Controller/QVPayController.h"
#include "Core/Files.h"
#include "Ext/JavaClass.h"
#include "Ext/NativeEntry.h"
#include "Ext/QVDevice.h"
#include "GameServer.h"
#include "Java/JavaTable.h"
#include "JavaSide.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "SNS/SNSAmountChannels.h"
#include "SNS/SNSPlatform.h"
#include "SNS/SNSProductChannels.h"
#include "Script.h"
#include "Support/Scenario.h"
#include "Support/Secrets.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Setting/QVSettingLayer.h"

namespace {

using namespace support;
using namespace Tolvane;
using testing::ElementsAre;
using testing::HasSubstr;

namespace files = engine::files;
using Texts = GameDriver::Texts;

// The static helpers read the session and the platform of the running game, so the game has to be
// started before a pack is looked up or bought.
class Store : public Scenario {
protected:
    struct Pack {
        std::string productId;
        int amount = 0;
    };

    static Pack packOf(const RechargePriceRow& row) { return {row.productId(), toInt(row.amount())}; }
    // Rows count from 0 while the cells in the dialogs count from 1, so row 3 is the fourth cell.
    // A row beyond the list throws.
    static Pack cashPack(std::size_t row = 0) { return packOf(gameSession()->rechargeCash.at(row)); }
    // The small ones cost cash, not money.
    static Pack coinPack() { return packOf(gameSession()->rechargeCoin.back()); }
    // The price is in hundredths: 650 stands for 6.5, and each channel passes it on in the form
    // its store expects.
    static void buy(const Pack& pack) {
        SNSPlatform::shared()->buy(pack.productId, "650", std::to_string(pack.amount), "Pack");
    }

    void startOn(const char* channel) {
        game.start({.farm = "new", .edit = &server::Account::skipTutorial, .channel = channel});
    }
    // Enters where a message from Java would, so a test can say things that the scripted store
    // would not. It settles before it returns, and the effects can be checked at once.
    void storeSays(const char* type, const std::string& data) {
        native::channelMessage(type, data);
        game.settle();
    }
    // Requests are still recorded, but the test answers them.
    void silenceStore() { game.java().remove(JavaClass::kDevice, "sendMessage"); }
    // The code is the first argument of each call. Codes pile up in order until the records are
    // cleared, so tests that compare the whole list clear them first.
    Texts requestCodes() const {
        Texts codes;
        for (const Texts& call : game.javaCalls("sendMessage")) codes.push_back(call[0]);
        return codes;
    }
    // From now on, notes the logins and the switches of account that are announced.
    void noteAnnouncements() {
        // Each entry is the name of the notice, a space and the user, as in "channelLoginSucc
        // ann". A failure can come under the same name with FAIL as the user. The observer holds
        // its own copy of the name, because the loop variable is gone by the time a notice
        // arrives.
        for (const std::string name : {Notification::kChannelLoginSucc, Notification::kSwitchAccountSucc}) {
            NotifyUtil::shared()->addObserver(
                m_observer.get(), [this, name](Ref* user) { announced.push_back(name + ' ' + textOf(user)); }, name);
        }
    }

    // In order of arrival. It is not emptied between the cases of one test, so a loop has to clear
    // it.
    Texts announced;

private:
    RefPtr<Ref> m_observer = makeRef<Ref>();
};

struct ChannelCase {
    const char* channel;
    const char* loginCode;  // empty where the game does not ask
    // The command that checks the store's login with the server before LoginNew; empty where
    // LoginNew is the first request.
    const char* sessionCheck;
    Texts purchase;  // the request; a text that ends in a colon goes on
};

class EveryStore : public Store, public testing::WithParamInterface<ChannelCase> {};

TEST_P(EveryStore, LogsInAndSellsAPackThatOutlastsARestart) {
    const ChannelCase& store = GetParam();
    startOn(store.channel);
    // True when the code's first character is not the terminating zero. Compared with the count
    // below, it stands for exactly one login request or none.
    const bool asksLogin = *store.loginCode;
    EXPECT_EQ(std::ranges::count_if(requestCodes(), [](const auto& code) { return code.ends_with("01"); }), asksLogin);
    if (asksLogin) {
        EXPECT_EQ(requestCodes().at(0), store.loginCode);
    }
    EXPECT_EQ(game.sentNames().at(0), *store.sessionCheck ? store.sessionCheck : "LoginNew");
    const std::string uid =
        store.channel + std::string(store.channel == std::string("meizu") ? "testdevice1" : "player1");
    EXPECT_EQ(activePlayer()->uid, uid);
    EXPECT_FALSE(SNSPlatform::shared()->isGoogleOrIosChannal());

    const Pack pack = cashPack();
    // Both sums are taken before the first purchase, since the game's balance moves as soon as a
    // pack is credited.
    const int cash = game.cash() + pack.amount;
    const int coins = game.coins() + coinPack().amount;
    buy(pack);
    game.settle();
    const Texts request = game.javaCalls("sendMessage").back();
    for (std::size_t i = 0; i < request.size(); ++i) {
        // Fills in the table's text by name. For player vivoplayer1 with gameuid 7 and a pack of
        // 100, "{info}:{id}:" becomes "vivoplayer1:7:points:100:", then the product id and a
        // colon.
        const std::string expected =
            fmt::format(fmt::runtime(store.purchase[i]), fmt::arg("id", pack.productId),
                        fmt::arg("info", fmt::format("{}:{}:points:{}", uid, activePlayer()->gameuid, pack.amount)));
        // After a closing colon comes a part that the table cannot know, so only the beginning is
        // compared.
        EXPECT_EQ(expected.ends_with(':') ? request[i].substr(0, expected.size()) : request[i], expected);
    }
    buy(coinPack());
    game.settle();
    EXPECT_EQ(std::pair(game.cash(), game.coins()), std::pair(cash, coins));

    // The restart takes the balance from the server, so a purchase credited in the game alone
    // would vanish here.
    game.restart();
    EXPECT_EQ(std::pair(game.cash(), game.coins()), std::pair(cash, coins));
    EXPECT_THAT(secretsInLog(game), testing::IsEmpty());
    GameDriver::Texts printout;
    for (const server::RecordedCommand& command : game.server().commands()) printout.push_back(printed(command));
    EXPECT_THAT(secretsIn(printout), testing::IsEmpty());
}

// The price that buy() gives as 650 reaches the first store unchanged and the others as 6.5. A row
// needs a text for every argument of its store's request, because the test walks the arguments
// that were sent and looks up the same index here.
const ChannelCase kChannels[] = {
    {"qihoo", "3401", "", {"3402", "{id}", "650", "Pack"}},
    {"baidu91", "", "", {"3502", "{id}", "6.5", "Pack"}},
    {"kuaiyong", "", "", {"3502", "{id}", "6.5", "Pack"}},
    {"pp", "", "", {"3502", "{id}", "6.5", "Pack"}},
    {"wdj", "3501", "", {"3502", "{id}", "6.5", "Pack"}},
    {"xiaomi", "3601", "XiaoMiSessionCmd", {"3602", "Pack", "6.5", "{info}"}},
    {"gfan", "3701", "", {"3702", "Pack", "6.5", "{info}:{id}"}},
    {"vivo", "3801", "VivoSessionCmd", {"3802", "Pack", "6.5", "{info}:{id}:"}},
    {"iapppay", "3901", "", {"3902", "Pack", "6.5", "{info}:{id}"}},
    {"huawei", "4001", "", {"4002", "Pack", "6.5", "{info}:{id}"}},
    {"amigo", "4101", "AmigoSessionCmd", {"4102", "Pack", "6.5", "{info}:{id}:"}},
    {"appchina", "4201", "", {"4202", "Pack", "6.5", "{info}:{id}"}},
    {"lenovo", "4301", "LenovoSessionCmd", {"4302", "Pack", "6.5", "{info}:{id}"}},
    {"meizu", "", "", {"4402", "Pack", "6.5", "{info}:{id}"}},
};

INSTANTIATE_TEST_SUITE_P(Store, EveryStore, testing::ValuesIn(kChannels),
                         [](const auto& info) { return info.param.channel; });

TEST_F(Store, EachStoreAnswersAFailureInItsOwnWay) {
    // One message per row, with the requests and notices it must cause. A failed login shows the
    // range: the first row asks for nothing and announces FAIL, while the next asks again with
    // 3501 and announces nothing. "no session" lacks the colon between user and session and leads
    // nowhere; "player1:forged" has both, is turned down and brings a new login request.
    const struct {
        const char* channel;
        const char* type;
        const char* data;
        Texts requests;
        Texts announced = {};
    } cases[] = {
        {"qihoo", "LOGIN", "FAIL", {}, {"channelLoginSucc FAIL"}},
        {"pp", "LOGIN", "FAIL", {"3501"}},
        {"meizu", "LOGIN", "FAIL", {"4401"}},
        {"baidu91", "SWITCHACCOUNT", "FAIL", {"3507"}},
        {"huawei", "SWITCHACCOUNT", "FAIL", {}, {"switchAccountSucc FAIL"}},
        {"wdj", "LOGOUT", "FAIL", {}},
        {"wdj", "LOGOUT", "OK", {"3504"}},
        {"amigo", "RELOGIN", "FAIL", {"4104"}},
        {"xiaomi", "LOGIN", "no session", {}},
        {"xiaomi", "LOGIN", "player1:forged", {"3601"}},
        {"vivo", "LOGIN", "forged", {"3801"}},
        {"lenovo", "LOGIN", "forged:realm", {"4301"}},
        {"amigo", "RELOGIN", "forged", {"4101"}},
        {"googleplay", "LOGIN", "player1", {}},
        {"unknown", "LOGIN", "player1", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", each.channel, each.type, each.data));
        game.prepare({.channel = each.channel});
        game.clearRecords();
        announced.clear();
        // Otherwise the script would answer the requests, and its answers would add requests and
        // notices of their own to the lists compared below.
        silenceStore();
        noteAnnouncements();
        // Called for its effect alone: the platform has to exist before a message arrives for it.
        SNSPlatform::shared();
        storeSays(each.type, each.data);
        EXPECT_EQ(requestCodes(), each.requests);
        EXPECT_EQ(announced, each.announced);
    }
}

// A store's own login asks on its sheet, in the game's language, and one turned down has failed: the game asks again.
TEST_F(Store, ItsOwnLoginAsksOnASheetInTheGamesLanguageAndOneTurnedDownHasFailed) {
    game.start({.farm = "new", .edit = &server::Account::skipTutorial, .channel = "pp", .language = "de"});
    // Turns off the script's own pressing of sheets, so that the sheet stays up until the test
    // presses a button.
    game.script().pressesSheetsAfter.reset();
    game.clearRecords();
    noteAnnouncements();
    storeSays("LOGIN", "FAIL");
    EXPECT_EQ(requestCodes(), Texts{"3501"});
    ASSERT_TRUE(game.showsSheet());
    // Makes sure that the translation differs from the English word; if they were equal, the next
    // check would pass in the wrong language too.
    EXPECT_NE(localized("cancel"), "Cancel");
    EXPECT_TRUE(game.showsText(localized("cancel")));
    EXPECT_TRUE(game.showsText(localized("ConnectText")));
    game.screenshot("store-login-sheet");

    game.press("sheetCancel");
    game.settle();
    // Turning the sheet down counts as a failed login, so the same request goes out a second time.
    EXPECT_EQ(requestCodes(), (Texts{"3501", "3501"}));
    ASSERT_TRUE(game.showsSheet());
    game.press("sheetAccept");
    game.settle();
    EXPECT_FALSE(game.showsSheet());
    // Exactly one notice, from the accepted sheet; neither the first failure nor the cancelled one
    // is announced.
    EXPECT_THAT(announced, ElementsAre(HasSubstr("channelLoginSucc")));
}

TEST_F(Store, OnlyAStoreWithItsOwnExitFlowIsAskedToQuit) {
    // The number is how often the store's exit must be called. The game has to quit in all three
    // cases, with or without it.
    for (const auto& [channel, calls] : {std::pair{"googleplay", 0u}, {"xiaomi", 0u}, {"baidu91", 1u}}) {
        game.prepare({.channel = channel});
        QVDevice::exitGame();
        EXPECT_EQ(game.javaCalls("exitGame").size(), calls) << channel;
        EXPECT_TRUE(game.hasQuit());
    }
}

TEST_F(Store, OddPaymentMessagesCreditNothingAndAConfirmedOneIsSigned) {
    startOn("xiaomi");
    const std::pair before = {game.cash(), game.coins()};
    // A failure, an unknown currency, a currency without an amount and an empty text.
    for (const char* data : {"FAIL", "gold:5", "coin", ""}) storeSays("PAY", data);
    // The order is lacking after the amount, so nothing is credited; the message below has all
    // three parts.
    storeSays("UPAY", "coin:50");
    EXPECT_EQ(std::pair(game.cash(), game.coins()), before);

    storeSays("UPAY", "coin:50:T7");
    EXPECT_EQ(game.coins(), before.second + 50);
    const server::Json sent = game.lastSent("UpayCmd");
    EXPECT_EQ(sent["points"].toText(), "50");
    // The signed text is joined without separators: the gameuid, the order T7, the amount 50 and
    // the signing text. "T750" is thus the order followed by the amount, not an order of that
    // name.
    EXPECT_EQ(sent["sign"].toText(),
              CommUtil::getMd5Digest(std::to_string(activePlayer()->gameuid) + "T750" +
                                     QVStaticData::shared()->stringFromKey("store_signing_text")));

    SNSAndroidMiChannel::shared()->showMiCenter();
    EXPECT_EQ(requestCodes().back(), "3604");
}

TEST_F(Store, AXiaomiPlayerBuysCashInTheRechargeDialogAndOpensTheUserCentre) {
    startOn("xiaomi");
    EXPECT_EQ(requestCodes().at(0), "3601");
    EXPECT_EQ(game.sentNames().at(0), "XiaoMiSessionCmd");
    EXPECT_EQ(activePlayer()->uid, "xiaomiplayer1");
    game.closePopups();
    game.screenshot("xiaomi-hud");

    const int cash = game.cash() + cashPack().amount;
    game.press("onAddPointBtn");
    game.screenshot("xiaomi-recharge");
    // The first cell is row 0, the pack that cashPack() takes by default.
    game.press("OnCellClick1");
    EXPECT_EQ(requestCodes().back(), "3602");
    EXPECT_EQ(game.cash(), cash);
    game.closePopups();
    game.press("onMiCenterBtnClick");
    EXPECT_EQ(requestCodes().back(), "3604");

    game.restart();
    EXPECT_EQ(game.cash(), cash);
}

TEST_F(Store, OverlappingOrdersKeepTheirOwnProducts) {
    startOn("vivo");
    game.clearRecords();
    buy(cashPack(0));
    // Bought before the first order has been answered. If the channel kept one current product for
    // all orders, both requests would name the second pack.
    buy(cashPack(1));
    game.settle();
    const std::vector<Texts> requests = game.javaCalls("sendMessage");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0][3], HasSubstr(cashPack(0).productId));
    EXPECT_THAT(requests[1][3], HasSubstr(cashPack(1).productId));
}

TEST_F(Store, AmigoTakesOnePaymentAtATimeAndSwitchesAccountsByLoggingInAgain) {
    startOn("amigo");
    // The store cancels, but only after five seconds, so the first payment is still open when the
    // loop buys again.
    game.script().payment = {host::Outcome::Cancel, 5 * GameDriver::kFramesPerSecond};
    const int cash = game.cash();
    for (int i = 0; i < 2; ++i) {
        buy(cashPack());
        game.settle();
    }
    // The second purchase is dropped while the first is open. Once the wait below has let the
    // cancellation through, a new one is accepted, which makes two orders in all.
    EXPECT_EQ(game.sent("AmigoOrderCmd").size(), 1u);
    game.wait(5s);
    buy(cashPack());
    EXPECT_EQ(game.sent("AmigoOrderCmd").size(), 2u);
    EXPECT_EQ(game.cash(), cash);

    SNSPlatform::shared()->switchChannalAccount();
    game.settle();
    game.waitForFarm();
    EXPECT_EQ(activePlayer()->uid, "amigoplayer2");
}

// A double tap asks before the store's account screen is up. The game must play the account that the store ends on,
// which is the one that the next launch opens.
TEST_F(Store, ASwitchOfAccountAskedTwiceEndsOnTheFarmThatTheNextLaunchOpens) {
    startOn("baidu91");
    const int firstFarm = activePlayer()->gameuid;
    game.show(QVSettingLayer::shared());
    // The point is worked out once, so that the second tap lands on the same spot whatever the
    // first has changed on the screen.
    const GameDriver::Point button = game.pointOf(game.find("onGpBtn"));
    // A single frame passes after each tap and nothing settles in between, so the second comes
    // before the store has answered the first.
    const auto doubleTap = [&] {
        for (int taps = 0; taps < 2; ++taps) {
            game.touchDown(button);
            game.touchUp();
            game.step();
        }
        game.settle();
    };
    // A cancelled switch, even one asked for twice, must leave the player on the farm they had.
    game.script().channelLogin.outcome = host::Outcome::Cancel;
    doubleTap();
    EXPECT_EQ(activePlayer()->gameuid, firstFarm);

    game.script().channelLogin.outcome = host::Outcome::Succeed;
    doubleTap();
    game.waitForFarm();
    EXPECT_EQ(activePlayer()->uid, "baidu91player2");
    const int farm = activePlayer()->gameuid;
    EXPECT_NE(farm, firstFarm);
    game.restart();
    EXPECT_EQ(activePlayer()->gameuid, farm);
}

TEST_F(Store, ACheckedTokenIsALoginAndThenASwitch) {
    game.prepare();
    noteAnnouncements();
    // The first token logs in, and one for another user on the same channel is a switch. The
    // ampersand in the second must reach the server escaped, or the user would come back as plain
    // bob.
    for (const char* token : {"token-ann", "token-bob&x=1"}) {
        SNSKuaiYongChannel::shared()->getUid(token);
        game.settle();
    }
    // Another channel, which has had no login yet, so this is a login again and not a switch.
    SNSIosPPChannel::shared()->getUid("cat", "token-cat");
    game.settle();
    EXPECT_THAT(announced, ElementsAre("channelLoginSucc ann", "switchAccountSucc bob&x=1", "channelLoginSucc cat"));
}

// The hour of extra cash is offered on Google Play alone. Elsewhere the game credits the pack as it lists it, and the
// server must not add the bonus, which the game would show only at the next login.
TEST_F(Store, ASaleInTheFirstHourOfAnotherStorePaysNoBonusThatTheGameDidNotOffer) {
    game.start({.farm = "new",
                .edit =
                    [](server::Account& account) {
                        account.skipTutorial();
                        account.setLevel(12);  // the bonus hour would be on, for the pack in the fourth cell
                    },
                .channel = "wdj"});
    game.closePopups();
    EXPECT_FALSE(game.shows("cashDiscountBtn"));
    const int cash = game.cash() + cashPack(3).amount;
    game.press("addPointBtn");
    game.press("cellmc4");
    EXPECT_EQ(game.cash(), cash);

    // A bonus added by the server alone would not show in the check above, but it would come with
    // the login here.
    game.restart();
    EXPECT_EQ(game.cash(), cash);
}

TEST_F(Store, GooglePlayCreditsAnOrderOnceAndConsumesItEachTime) {
    startOn("googleplay");
    const Pack pack = cashPack();
    const int cash = game.cash() + pack.amount;
    QVPayController::shared()->purchase(pack.productId);
    game.settle();
    EXPECT_EQ(game.cash(), cash);

    // The same payment under another order name. The server must not credit it again, yet the game
    // consumes it again, since an order left unconsumed would keep coming back.
    QVPayController::shared()->sendPayInfo("again", game.lastSent("GooglePayCmd")["payinfo"].toText(), "USD");
    game.settle();
    QVPayController::shared()->sendPayInfo("nonsense", "{}", "USD");
    game.settle();
    EXPECT_EQ(game.cash(), cash);
    // Twice for the two valid messages and not for the empty one. The tracking call below is made
    // once, for the payment that was credited.
    EXPECT_THAT(game.javaCalls("consumeOrderInGoogle"), ElementsAre(Texts{pack.productId}, Texts{pack.productId}));
    EXPECT_THAT(game.javaCalls("kochavaTrackPurchase"),
                ElementsAre(Texts{gameSession()->rechargeCash[0].price(), "USD"}));

    game.restart();
    EXPECT_EQ(game.cash(), cash);
    EXPECT_EQ(activePlayer()->paycount, 1);
}

// Google Play keeps a purchase until the game has used it up, and hands it over again when the game next sets up its
// payments: one whose check never reached the server is credited then, and one that was credited is not again.
TEST_F(Store, GooglePlayHandsOverAPurchaseAgainUntilItIsUsedUp) {
    startOn("googleplay");
    const Pack pack = cashPack();
    const int cash = game.cash();
    // Stopped before the purchase, so the store takes the payment while its check never reaches
    // the server.
    game.server().stop();
    QVPayController::shared()->purchase(pack.productId);
    game.settle();
    game.server().start();
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(game.cash(), cash);

    // Ends the game without an orderly quit; the restart sets up the payments afresh, and the kept
    // purchase is handed over and credited.
    game.kill();
    game.restart();
    EXPECT_EQ(game.cash(), cash + pack.amount);
    // This time only the reply is held back: the game dies before it learns of the credit and uses
    // up the purchase. The first restart gets the purchase again, and the second shows that it
    // added nothing more.
    game.holdReplies(true);
    QVPayController::shared()->purchase(pack.productId);
    game.settle();
    game.kill();
    game.restart();
    game.restart();
    EXPECT_EQ(game.cash(), cash + 2 * pack.amount);
    EXPECT_EQ(activePlayer()->paycount, 2);
}

// A damaged file was written over by the next purchase, and what it still held was gone for good.
TEST_F(Store, GooglePlaysDamagedKeptPurchasesAreSetAsideAndToldNotWrittenOver) {
    startOn("googleplay");
    // The kept purchases lie above the game's own writable folder. If that path ends in a slash,
    // the first parent_path() takes off only the slash: /a/b/c/ gives /a/b/c and then /a/b.
    const std::string file =
        std::filesystem::path(files::writablePath()).parent_path().parent_path() / host::kKeptPurchasesFile;
    // Breaks off inside a string, so it cannot be read as JSON.
    const std::string damaged = R"([{"orderId": "order-1", "productId": ")";
    files::write(file, damaged);
    // Announced before the restart, because the game reports the damaged file while it starts.
    game.expectProblem(file + ".damaged");
    game.restart();
    EXPECT_EQ(files::read(file + ".damaged"), damaged);

    // Buying must still work afterwards, and the new purchase must not touch the copy that was set
    // aside.
    const Pack pack = cashPack();
    const int cash = game.cash() + pack.amount;
    QVPayController::shared()->purchase(pack.productId);
    game.settle();
    EXPECT_EQ(game.cash(), cash);
    EXPECT_EQ(files::read(file + ".damaged"), damaged);
}

// A purchase that could not be kept, as on a full disk, was credited while nothing would hand it over again should its
// check be lost; it fails as a payment does that did not go through.
TEST_F(Store, GooglePlayMakesNoPurchaseThatItCannotKeep) {
    startOn("googleplay");
    const std::string file =
        std::filesystem::path(files::writablePath()).parent_path().parent_path() / host::kKeptPurchasesFile;
    // A directory under that name makes opening the file for writing fail, whatever rights the
    // test runs with.
    std::filesystem::create_directory(file + ".tmp");  // where the file is written before it takes the name
    game.expectProblem("cannot write " + file);
    const int cash = game.cash();
    QVPayController::shared()->purchase(cashPack().productId);
    game.settle();
    EXPECT_EQ(game.notice(), host::kPaymentFailedNotice);
    EXPECT_THAT(game.sent("GooglePayCmd"), testing::IsEmpty());
    // A second chance for a purchase that was kept after all: it would be handed over at this
    // start and send its check.
    game.kill();
    game.restart();
    EXPECT_EQ(game.cash(), cash);
    EXPECT_THAT(game.sent("GooglePayCmd"), testing::IsEmpty());
}

TEST_F(Store, OurOwnServiceAndFortumoAreCreditedFromTheServersReply) {
    startOn("googleplay");
    QVPayController* payments = QVPayController::shared();
    payments->swithToDarloPay();
    // The second call must change nothing, as the count of one below shows.
    payments->swithToDarloPay();
    EXPECT_EQ(game.javaCalls("switchToDarloPay").size(), 1u);

    const int coins = game.coins() + coinPack().amount;
    payments->purchase(coinPack().productId, "Pack", "USD", "1.99", coinPack().amount);
    game.settle();
    // The game made this token when it sent the order. The coins are credited once the check of
    // its status has been answered.
    payments->checkDarloPayStatus(game.lastSent("DarloPayOffline")["token"].toText());
    game.settle();
    EXPECT_EQ(game.coins(), coins);

    // A negative status is a failure, even with no details in the text.
    native::fortumoPaySuccess(-1, "");
    game.settle();
    EXPECT_TRUE(game.showsText("FortumoPayFail"));

    const int cash = game.cash() + cashPack().amount;
    // The text is read as pairs parted by commas; a piece without an equals sign is passed over.
    // Its Act=9 must not get through: the game sends an Act of its own, 1 for this status.
    native::fortumoPaySuccess(2, "Act=9, orderId=F1, junk, productId=" + cashPack().productId);
    game.settle();
    EXPECT_EQ(game.lastSent("PayFortumo")["Act"].toInt(), 1);
    EXPECT_EQ(game.cash(), cash);
    EXPECT_TRUE(game.showsText("FortumoPaySuccess"));
}

}  // namespace
