/*
 * Plays through the gift dialogs: the sign-in calendar, gift codes, offered gifts, the seven-day
 * board and the daily specials. A test starts a game on a prepared account, notes cash or stock,
 * presses controls by name and compares the new figures with the old. Many then restart the game
 * and compare again, so a reward must be held in the stored account and not just shown. The
 * dialogs are shared objects, which is why tests switch tabs and type over old codes explicitly.
 */
#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVTextureController.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVPlayer.h"
#include "Net/WireFormat.h"
#include "Scene/Sprite.h"
#include "Support/Scenario.h"
#include "View/Dlg/EverydaySpecial/QVDaySpecialThree.h"
#include "View/Dlg/EverydaySpecial/QVDaySpecialTwo.h"
#include "View/Dlg/EverydaySpecial/QVEverydaySpecial.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"
#include "View/Dlg/SevenDaysReward/SevenDogNode.h"
#include "View/Dlg/TableViewContainer.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

using namespace support;

constexpr std::int64_t kDay = 86400;

class Gifts : public Scenario {
protected:
    // The default start time counts as 2 June, so the tenth adds eight days, 691200 seconds. The
    // calendar and the sign_month 202506 used below depend on that date.
    void startOnJune(int day, std::function<void(server::Account&)> edit = {}) {
        game.start({.edit = edit, .time = Start().time + (day - 2) * kDay});
    }

    void openCalendar() {
        game.show(QVFreeGiftBoxLayer::shared());
        game.press("m_tabBtn2");
    }

    // Needs the code tab to be showing already. The eleven backspaces wipe the longest code typed
    // in these tests, so a second call does not append to the first code.
    void enterCode(const std::string& code) {
        game.tap(game.find("cdKeyInputLayer"));
        game.type(std::string(11, '\b') + code);
        game.press("cdKeyConfirmBtn");
    }

    // Gives the board one offer per day, with a different item and original price on the last day.
    // buytimes is one short of the award's key and is not worked out from boughtDays: the last-day
    // test has four purchases counted, though only days 1 and 3 are listed.
    template <class Board>
    void openSpecials(int days, int today, const std::string& boughtDays) {
        server::Json data = {
            {"lastTime", 90000}, {"nowDay", today}, {"buydays", boughtDays}, {"nextTime", game.now() + 600}};
        data["buytimes"] = days - 1;
        data["awardDef"][std::to_string(days)]["itemList"] = "100020:7";
        for (int day = 1; day <= days; ++day) {
            data["itemDef"][std::to_string(day)] = {{"itemList", day == days ? "100021:300" : "100004:2"},
                                                    {"price", "coin:40"},
                                                    {"originalPrice", day == days ? "points:90" : "coin:90"}};
        }
        // The data goes through its text form because the board takes what WireFormat reads, not
        // the server's Json. It has to be set before the board is shown.
        Board::shared()->setActivityData(WireFormat::read(data.write()));
        game.show(Board::shared());
    }
};

TEST_F(Gifts, SigningInAndMakingUpADayAreKept) {
    startOnJune(10);
    const int cash = game.cash(), todays = game.stock(100012), seventh = game.stock(100024);
    openCalendar();
    game.tap(game.find("signbtn2", 1));
    game.tap(game.find("remedybtn6"));
    game.screenshot("sign-in-make-up");
    game.press("onBuyClick");
    game.screenshot("sign-in");
    EXPECT_EQ(game.findAll("imgokSpr2").size() + game.findAll("imgokSpr6").size(), 2u);

    // The restart sits in the loop's step, so the first pass checks the running game and the
    // second checks what a new session loads.
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(game.cash(), cash - 2);
        EXPECT_EQ(game.stock(100012), todays + 1);
        EXPECT_EQ(game.stock(100024), seventh + 1);
    }
}

// No farm is built with the box, so the test puts it up.
TEST_F(Gifts, TheSignInBoxShowsTheDateUntilTodayIsSignedIn) {
    startOnJune(10);
    game.closePopups();
    // Nothing here chooses a place for the box, so its cell is read from the model only after the
    // stage has taken it. The view then moves there so that it can be tapped.
    const auto putUpBox = [&] {
        QVIsoUnmoveable* box = QVIsoUnmoveable::create();
        box->initDataById(ItemId::kSignInBox);
        box->initSkin();
        QVGameController::shared()->addToIsoStageLayer(box, 0, false);
        const Cell cell{box->getModel()->iso_x, box->getModel()->iso_y};
        game.lookAt(cell);
        return cell;
    };
    // Compares frame objects, not names. A picture that is not found gives false instead of
    // matching sprites without a frame, so a false result means something only because the same
    // picture was seen earlier in the test.
    const auto showing = [&](const char* picture) {
        const SpriteFrame* frame = QVTextureController::shared()->createSpriteFrameFromSheet(picture);
        return frame && std::ranges::any_of(game.nodesOf<Sprite>(), [frame](const Sprite* sprite) {
                   return sprite->getDisplayFrame() == frame;
               });
    };
    const Cell box = putUpBox();
    EXPECT_TRUE(showing("SignInBox_date.png"));

    game.tap(box);
    ASSERT_TRUE(game.popup<QVFreeGiftBoxLayer>());
    game.press("m_tabBtn2");
    game.tap(game.find("signbtn2", 1));
    game.closePopups();
    game.wait(2s);
    EXPECT_TRUE(showing("SignInBox_1_SW.png"));
    EXPECT_FALSE(showing("SignInBox_date.png"));

    game.restart();
    game.closePopups();
    putUpBox();
    EXPECT_TRUE(showing("SignInBox_1_SW.png"));
}

TEST_F(Gifts, AFullMonthPaysItsRewardOnce) {
    // Days 1 to 29 are already signed, as the list "1,2,...,29", which leaves only the thirtieth.
    // Starting the text with "1" keeps a comma from leading it.
    startOnJune(30, [](server::Account& account) {
        std::string days = "1";
        for (int day = 2; day < 30; ++day) days += "," + std::to_string(day);
        account["signIn"] = {{"sign_month", 202506}, {"sign_list", days}};
    });
    const int cash = game.cash();
    openCalendar();
    game.wait(1s);
    // With one day still unsigned the monthly reward must pay nothing. It is pressed twice more
    // after the last signature, and the total still rises by ten once.
    game.press("receivebtn");
    EXPECT_EQ(game.cash(), cash);
    game.tap(game.findAll("signbtn1").back());
    game.press("receivebtn");
    game.press("receivebtn");
    game.restart();
    EXPECT_EQ(game.cash(), cash + 10);
}

TEST_F(Gifts, AWrongCodeMayBeFollowedByARightOneWhoseEveryRewardIsPaid) {
    game.start();
    // Counts at most four, the number of pictures on the tab. A fifth reward can therefore be
    // checked only through the stock.
    const auto shownRewards = [this] {
        int shown = 0;
        for (int picture = 1; picture <= 4; ++picture) shown += game.shows(fmt::format("cdrewardImg{}", picture));
        return shown;
    };
    game.show(QVFreeGiftBoxLayer::shared());
    game.screenshot("gift-code");
    // Five letters are turned down before any command is sent, while the eleven of the next code
    // get as far as a refusal message.
    enterCode("short");
    EXPECT_TRUE(game.sent("reward/GetCDKeyRewardCmd").empty());
    enterCode("nosuchcode1");
    EXPECT_TRUE(game.showsText("cdKeyRewardFail"));
    EXPECT_TRUE(dynamic_cast<ControlButton&>(*game.find("cdKeyConfirmBtn")).isEnabled())
        << "a refused code does not lock the tab";

    const int cash = game.cash(), coins = game.coins(), tickets = game.stock(ItemId::kLotteryTicket);
    enterCode("happyfarmer");
    // The code is typed in small letters and must reach the server in capitals.
    EXPECT_EQ(game.lastSent("reward/GetCDKeyRewardCmd")["reward_key"].toText(), "HAPPYFARMER");
    game.wait(3s);
    game.screenshot("gift-code-three-rewards");
    EXPECT_EQ(shownRewards(), 3);
    EXPECT_EQ(game.cash(), cash + 5);
    EXPECT_EQ(game.coins(), coins + 200);
    EXPECT_EQ(game.stock(ItemId::kLotteryTicket), tickets + 2);
    game.press("cdrewardBtn");
    // Either of the two publishing calls will do, but together they must come to exactly one.
    EXPECT_EQ(game.javaCalls("fbPublishStory").size() + game.javaCalls("publishStory").size(), 1u);
    EXPECT_EQ(shownRewards(), 0);

    // Five rewards: four are shown, and all are paid.
    game.restart();
    const int fifth = game.stock(100008);
    game.show(QVFreeGiftBoxLayer::shared());
    game.press("m_tabBtn3");
    enterCode("builditbig1");
    game.screenshot("gift-code-rewards");
    EXPECT_EQ(shownRewards(), 4);
    EXPECT_EQ(game.stock(100008), fifth + 2);
    game.restart();
    EXPECT_EQ(game.stock(100008), fifth + 2);
    // The five cash of the first code are still there once: the restarts do not pay them again,
    // and the second code adds none.
    EXPECT_EQ(game.cash(), cash + 5);
}

TEST_F(Gifts, TheCodeTabTakesAnotherCodeAfterAnAcceptedOne) {
    game.start();
    const int fifth = game.stock(100008);
    game.show(QVFreeGiftBoxLayer::shared());
    enterCode("happyfarmer");
    game.wait(3s);
    game.press("cdrewardBtn");
    enterCode("builditbig1");
    EXPECT_EQ(game.sent("reward/GetCDKeyRewardCmd").size(), 2u) << "the tab takes a code again";
    game.closePopups();  // before its rewards are collected
    game.show(QVFreeGiftBoxLayer::shared());
    game.press("m_tabBtn3");
    enterCode("swansoflake");
    EXPECT_EQ(game.sent("reward/GetCDKeyRewardCmd").size(), 3u) << "and again when the box is opened anew";
    game.restart();
    // The box was closed before the second code's rewards were collected, yet both pieces are in
    // the stock, so payment does not wait for the collect button.
    EXPECT_EQ(game.stock(100008), fifth + 2);
}

// The server stores each piece of a reward of decorations; so does the game, at once.
TEST_F(Gifts, ACodeForThreeSwansStoresThreeSwans) {
    constexpr int kSwan = 230071;
    game.start();
    const int held = activePlayer()->getDecorationInOwnCount(kSwan);
    game.show(QVFreeGiftBoxLayer::shared());
    enterCode("swansoflake");
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(kSwan), held + 3);
    game.restart();
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(kSwan), held + 3);
}

TEST_F(Gifts, TheOfferedGiftsComeTwoToARow) {
    game.start();
    // The keys are the running count, "0" to "2". Three gifts at two to a row make two rows, and
    // the second, index 1, holds only the last gift.
    Dictionary* offered = Dictionary::create();
    for (const char* itemId : {"100004", "100005", "100006"})
        offered->setText(std::to_string(offered->count()), itemId);
    Dictionary* gifts = Dictionary::create();
    gifts->set("giftList", offered);
    QVGiftController::shared()->initData(gifts);
    EXPECT_TRUE(QVGiftController::shared()->isOffered(100005));
    EXPECT_FALSE(QVGiftController::shared()->isOffered(100007));
    game.show(QVFreeGiftBoxLayer::shared());
    EXPECT_EQ(QVFreeGiftBoxLayer::shared()->getGiftListView()->numberOfCells(), 2);
    EXPECT_EQ(QVFreeGiftBoxLayer::shared()->getCurListByIdx(1), std::vector{100006});
}

// The server reads these members in order, with the answer to a request or a gift sent last.
TEST_F(Gifts, GiftCommandsNameTheirActionWhereTheServerLooksForIt) {
    game.start();
    QVGiftController& gifts = *QVGiftController::shared();
    const auto request = [] {
        Dictionary* entry = Dictionary::create();
        entry->setText("date", "20261228");
        entry->setText("itemId", "100004");
        entry->setText("gameuid", "4001");
        return entry;
    };
    // Keeps the order in which the command carries its members, since the order is what is tested.
    // It settles first so that the command has gone out, and holds the command in a local while
    // walking through it.
    const auto members = [&] {  // of its own, after those that every command carries
        game.settle();
        std::vector<std::string> names;
        const server::Json sent = game.lastSent("GiftCmd");
        for (const auto& member : sent.members()) {
            if (std::ranges::count(std::array{"date", "itemId", "uidList", "action"}, member.name))
                names.push_back(member.name);
        }
        return names;
    };
    const std::vector<std::string> answer{"date", "itemId", "uidList", "action"};
    // Two entries, so index 0 is still valid for the deletion even if agreeing takes the first one
    // out.
    gifts.requestList = {request(), request()};
    gifts.doAgreeRequest(0);
    EXPECT_EQ(members(), answer);
    gifts.doDeleteRequestAction(0);
    EXPECT_EQ(members(), answer);
    gifts.doSendAction("4001,4002", 100004);
    EXPECT_EQ(members(), (std::vector<std::string>{"itemId", "uidList", "action"}));
    gifts.reciveList = {request()};
    gifts.doAcceptAction(0);
    EXPECT_EQ(members(), (std::vector<std::string>{"action", "date", "itemId", "uidList"}));
}

TEST_F(Gifts, TheSevenDayBoardClosesOnlyAfterItsClaim) {
    game.start("grown", [](server::Account& account) { account["sevenDays"]["get"] = 2; });
    const int before = game.stock(100016);
    if (!game.popup<SevenDaysRewardLayer>()) game.show(SevenDaysRewardLayer::shared());
    game.screenshot("seven-days");
    for (int day = 0; day < SevenDaysRewardLayer::kDays; ++day) {
        EXPECT_EQ(game.textOf(fmt::format("dayLb{}", day)), fmt::format("{} Day", day + 1));
    }
    // This press must leave the board up, because the claim button is pressed next. After the
    // claim, the same button closes it.
    game.press("closeBtn");
    game.press("rewardbtn2");
    EXPECT_EQ(game.stock(100016), before + 1);
    game.press("closeBtn");
    EXPECT_FALSE(game.popup<SevenDaysRewardLayer>());
    EXPECT_TRUE(SevenDogNode::create()->setState(true));

    game.restart();
    EXPECT_EQ(game.stock(100016), before + 1);
    EXPECT_FALSE(game.popup<SevenDaysRewardLayer>());
}

TEST_F(Gifts, TheLastEverydaySpecialPaysCoinsAndFreesTheAward) {
    game.start("grown", [](server::Account& account) { account.set(server::kCash, 100); });
    const int coins = game.coins();
    openSpecials<QVEverydaySpecial>(5, 5, "1,3");
    game.screenshot("everyday-special");
    EXPECT_FALSE(game.shows("btn1")) << "a missed day";
    QVEverydaySpecial::shared()->onEmptyClick(game.find("emptybtn1"));
    EXPECT_TRUE(game.shows("btn1"));
    game.press("btn4");
    game.press("receivebtn");
    EXPECT_EQ(game.coins(), coins + 300);
    // The price "coin:40" comes out of cash, not coins, and the award "100020:7" adds seven: 100 -
    // 40 + 7 = 67. Opening the missed day costs nothing here.
    EXPECT_EQ(game.cash(), 100 - 40 + 7);
    EXPECT_FALSE(game.shows("receivebtn"));
    EXPECT_EQ(game.sent("other/DailySaveActivity").size(), 3u);
}

TEST_F(Gifts, ATrackOfSpecialsMovesOnToTomorrowsOffer) {
    game.start();
    // Buttons count from 0 and days from 1, so btn1 belongs to day 2, today's offer, and sprite2
    // to day 3, which must show with its waiting time instead of a buy button.
    openSpecials<QVDaySpecialTwo>(5, 2, "1");
    game.screenshot("everyday-special-two");
    game.press("btn1");
    game.wait(2s);
    EXPECT_TRUE(game.shows("sprite2") && game.shows("nextTimeLb"));
    EXPECT_FALSE(game.shows("onBuyClick"));

    openSpecials<QVDaySpecialThree>(10, 1, "10");
    game.press("btn0");
    game.screenshot("everyday-special-three");
    EXPECT_THAT(game.lastSent("other/DailySaveThreeActivity")["addid"].toText(),
                testing::AnyOf("100004", "100007", "100009"));
}

}  // namespace
}  // namespace Tolvane
