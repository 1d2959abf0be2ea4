/*
 * Plays the mail book with its gifts, letters and boxes, then the settings and help dialogs, by
 * pressing named buttons and reading the texts that appear. A test first starts a farm, with its
 * account edited beforehand where a special case is needed, then acts on the screen and compares
 * labels, stock or cash with what it noted earlier. The shared controllers and the active player
 * hold the state between these steps. Many tests end with a restart and the same checks again,
 * which tells a change that was saved from one that was only held in memory.
 */
#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVNpcManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVCustomerService.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Help/QVHelpLayer.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Dlg/Setting/QVNoticeSettingLayer.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterItem.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterMsgNode.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Palette.h"

namespace Tolvane {
namespace {

using namespace support;
using server::Json;

class Mail : public Scenario {
protected:
    // Clears the account's "letter" entry first and runs the test's own edit last, so that
    // whatever the edit sets wins. The edit is checked before the call because an empty
    // std::function throws when it is called. Popups left by the start are closed, or they would
    // take the first presses.
    void startAsVeteran(std::function<void(server::Account&)> edit = {}) {
        game.start("veteran", [=](server::Account& account) {
            account["letter"] = Json();
            if (edit) edit(account);
        });
        game.closePopups();
    }

    // Shows the book only when it is not open yet, so a second call within a test just changes the
    // tab. Tabs count from zero: 3 presses "m_pTabBtn3".
    void openTab(int index) {
        if (!game.popup<QVNewMailLayer>()) game.show(QVNewMailLayer::shared());
        game.press(fmt::format("m_pTabBtn{}", index));
    }

    // Searches the stage's views afresh on each call, so a test need not keep a view across a
    // restart. Returns null when the farm has no such building.
    static QVIsoEntity* giftBuilding() {
        for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getViews()) {
            if (view->getItemId() == ItemId::kGiftBuilding) return view;
        }
        return nullptr;
    }

    // A drag of 200 points to the left goes one page on; the pause lets the movement end before
    // the next touch. Tests go back with the opposite drag.
    void turnPage() {
        game.drag({800, 400}, {600, 400});
        game.wait(1s);
    }
};

TEST_F(Mail, OneGiftIsOpenedEveryTwelveHoursUnlessCashEndsTheWait) {
    startAsVeteran();
    // Noted before anything is opened, so that the checks compare differences and do not depend on
    // the amounts the farm starts with.
    const int cash = game.cash(), planks = game.stock(100005), axes = game.stock(100010);
    openTab(0);
    game.screenshot("mail-visitors");
    openTab(3);
    game.press("okBtn");
    game.press("okBtn");
    game.screenshot("mail-gifts");
    // The first press opened a gift and began the wait, so the second one must not have brought
    // the other gift.
    EXPECT_EQ(game.stock(100010), axes);
    game.press("speedUp");
    // With 50 cash the command would say 50, although 48 remain once the two for the speed-up are
    // taken.
    EXPECT_EQ(game.lastSent("GiftCmd")["p_points"].toInt(), cash) << "the speed-up tells the cash before it was paid";
    game.press("okBtn");
    game.press("m_gotogiftBtn");
    game.press("okBtn");

    // The restart stands in the loop's step: the first pass checks the running game, the second
    // what was loaded again after the restart.
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(game.stock(100005), planks + 1);
        EXPECT_EQ(game.stock(100010), axes + 1);
        EXPECT_EQ(game.cash(), cash - 2);
        EXPECT_TRUE(QVGiftController::shared()->reciveList.empty() && QVGiftController::shared()->requestList.empty());
    }
}

TEST_F(Mail, TheWaitEndsUnderThePlayersEyesAndARequestIsDeclined) {
    startAsVeteran();
    openTab(3);
    game.press("okBtn");
    // The time passes while the book is still open, so the next press opens the second gift
    // without any payment.
    game.skip(12h);
    game.press("okBtn");
    game.press("m_gotogiftBtn");
    game.press("onCancelClick");
    game.restart();
    // Both gifts were taken and the request was declined, so neither list may come back with the
    // saved account.
    EXPECT_TRUE(QVGiftController::shared()->reciveList.empty() && QVGiftController::shared()->requestList.empty());
}

TEST_F(Mail, AVisitorsTakingsShowSixIconsCentredWithTheirCountsInTheRowsInk) {
    startAsVeteran([](server::Account& account) {
        account["thefts"] = Json::array();
        // Eight entries of only two kinds of goods: the row shows the first six as they come,
        // without adding up equal kinds, and leaves out those with counts 7 and 8.
        account["thefts"].push({{"fuid", 4005},
                                {"time", 1700000000},
                                {"items", "320001:1,100003:2,320001:3,100003:4,320001:5,100003:6,320001:7,100003:8"}});
        account["thefts"].push({{"fuid", 4006}, {"time", 1700000000}});
    });
    openTab(0);
    game.wait(1s);
    game.screenshot("mail-takings");
    const Node* goods = game.find("a_itemLayer");
    ASSERT_TRUE(goods);
    std::vector<float> iconsAt;
    std::vector<std::string> counts;
    // Icons and counts are children of the same row; the cast to Label tells them apart, and both
    // lists keep the children's order.
    for (const Node* child : goods->getChildren()) {
        if (const auto* count = dynamic_cast<const Label*>(child)) {
            counts.push_back(count->getString());
            EXPECT_EQ(count->getColor(), kInk);
            // The anchor is the lower right corner, so a longer count grows to the left.
            EXPECT_EQ(count->getAnchorPoint(), Point(1, 0));
        } else {
            iconsAt.push_back(child->getPositionX());
        }
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // Icons stand 100 apart from 10 on, so the sixth is at 10 + 5 * 100 = 510.
    EXPECT_EQ(iconsAt, (std::vector<float>{10, 110, 210, 310, 410, 510}));

    const auto* chest = dynamic_cast<const Label*>(game.find("story", 1));
    ASSERT_TRUE(chest);
    EXPECT_EQ(std::tuple(chest->getFontName(), chest->getFontSize(), chest->getDimensions()),
              std::tuple("SecOrigBB.ttf", 25.f, Size(670, 75)));
}

TEST_F(Mail, BelowLevel64OnlyFriendRequestsOpenAndANewFriendPaysCash) {
    game.start("grown", [](server::Account& account) {
        account["friends"]["friendApplylist"] = Json::array({4011, 4001});
    });
    const int cash = game.cash();
    openTab(1);
    // Tab 1 was pressed, yet the title is that of the friend requests: at this level the press
    // does not open the letters.
    EXPECT_EQ(game.textOf("m_pTitleTF"), game.translate("addFriend"));
    game.wait(3s);
    game.screenshot("mail-friends");
    game.press("onRefuseClick");
    game.press("onAgreeClick");
    game.press("receiveBtn");
    game.restart();
    EXPECT_EQ(game.cash(), cash + 1);
    openTab(2);
    // Both requests have been answered, so no button to agree is left, and 4011 is the one who was
    // refused.
    EXPECT_FALSE(game.shows("onAgreeClick") || gameSession()->isFriend(4011));
}

TEST_F(Mail, LettersAreReadTheirCardsCollectedAndExchangedForABox) {
    startAsVeteran([](server::Account& account) {
        account["thanks"]["letters"] = Json::array({4001, 4002, 4003, 4004, 4005, 4006, 4007});
        account.set(server::kGiftCards, 3);
    });
    QVNpcManager::shared()->setGiveThankData(true);
    openTab(1);
    game.screenshot("mail-letters");
    game.press("m_pExchangeGiftBtn");
    game.drag({270, 340}, {270, 420});
    game.wait(1s);
    game.screenshot("letter-pile");
    EXPECT_TRUE(game.showsText("4002") && game.showsText("3/40"));
    EXPECT_EQ(dynamic_cast<const Label*>(game.findText("3/40"))->getStrokeWidth(), 2);
    game.nodesOf<QVThanksLetterMsgNode>().at(0)->dragEnd();
    QVThanksLetterMsgLayer* pile = game.nodesOf<QVThanksLetterMsgLayer>().at(0);
    // The pile is moved through its own methods instead of by touch, far enough for the text
    // "4002" to leave the screen.
    pile->dragPage(5);
    pile->containerCallback();
    EXPECT_FALSE(game.showsText("4002"));
    game.back();

    openTab(1);
    game.press("m_pControlAllBtn");
    EXPECT_EQ(activePlayer()->giftCard, 8);
    game.press("m_pExchangeGiftBtn");
    game.back();  // in the middle of the opening turn
    game.show(QVThanksLetterLayer::shared());
    game.wait(2s);
    game.screenshot("letter-boxes");
    // The cards that a box needs, in orange while there are enough and in red while not.
    const auto looksOf = [&](const std::string& text) {
        const auto* label = dynamic_cast<const Label*>(game.findText(text));
        // A text that is not found gives a stroke width of -1, which matches neither expectation,
        // so the check fails with readable values instead of reading through a null pointer.
        return label ? std::tuple(label->getColor(), label->getStrokeColor(), label->getStrokeWidth())
                     : std::tuple(Color3{}, Color3{}, -1.f);
    };
    // The player holds 8 cards: enough for the box at 5, too few for the one at 10.
    EXPECT_EQ(looksOf("5"), std::tuple(Color3{255, 127, 0}, colors::kBlack, 2.f));
    EXPECT_EQ(looksOf("10"), std::tuple(colors::kRed, colors::kBlack, 2.f));
    turnPage();
    EXPECT_TRUE(game.showsText("thanksletter_hugebox"));
    // Goes back to the first page, so that the tap below hits a box there and not one on the page
    // just looked at.
    game.drag({220, 400}, {420, 400});
    game.wait(1s);
    game.tap(Point{300, 400});
    game.pressText("ok");
    EXPECT_TRUE(gameSession()->getGiftCardReward());

    game.restart();
    // The chosen box took five of the eight cards.
    EXPECT_EQ(activePlayer()->giftCard, 3);
    ASSERT_TRUE(gameSession()->getGiftCardReward());
    const Dictionary* box = gameSession()->getGiftCardReward();
    // The reward maps an item's id, written as text, to a count; the first entry says what the box
    // holds.
    const int boxItem = toInt(box->begin()->key);
    const auto holding = [&] {
        // Cash goes to the balance and anything else to the stored decorations, so the place to
        // count depends on the box.
        return boxItem == ItemId::kCash ? game.cash() : activePlayer()->getDecorationInOwnCount(boxItem);
    };
    const int before = holding();
    // Worked out before the building is tapped, because the reward is gone afterwards. Cash adds
    // the amount in the box, anything else is expected to add one.
    const int paid = boxItem == ItemId::kCash ? box->intValue(box->begin()->key) : 1;
    game.closePopups();
    ASSERT_TRUE(giftBuilding());
    const GridPoint corner = giftBuilding()->getIsoRect().corner();
    game.lookAt({corner.x, corner.y});
    game.tap(giftBuilding());
    EXPECT_TRUE(game.waitUntil([&] { return holding() == before + paid; }));
    EXPECT_FALSE(gameSession()->getGiftCardReward());
    // A second restart shows that the emptied box is not handed out again and that its content was
    // kept.
    game.restart();
    EXPECT_FALSE(gameSession()->getGiftCardReward());
    EXPECT_EQ(holding(), before + paid);
}

TEST_F(Mail, ABoxOfThreeDecorationsStoresThree) {
    constexpr int kSwan = 230071;
    // The box is put into the account directly, as an item's id in text with its count, which
    // spares the test the exchange of cards.
    startAsVeteran([](server::Account& account) { account["thanks"]["box"] = {{std::to_string(kSwan), 3}}; });
    const int before = activePlayer()->getDecorationInOwnCount(kSwan);
    const GridPoint corner = giftBuilding()->getIsoRect().corner();
    game.lookAt({corner.x, corner.y});
    game.tap(giftBuilding());
    // The reward disappears when the box has been emptied, so the decorations are counted only
    // after that.
    EXPECT_TRUE(game.waitUntil([&] { return !gameSession()->getGiftCardReward(); }));
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(kSwan), before + 3);
    game.restart();
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(kSwan), before + 3);
}

TEST_F(Mail, ABoxThatLacksCardsIsPaidUpInCashOrLeftInTheBook) {
    startAsVeteran([](server::Account& account) {
        account["thanks"]["letters"] = Json::array();
        account.set(server::kGiftCards, 3);
    });
    const int cash = game.cash();
    // A failed ASSERT leaves only this lambda, not the test around it. The exchange has to be open
    // already, since the lambda does not show it.
    const auto tapLittleBox = [&] {
        game.wait(2s);
        turnPage();
        game.drag({220, 400}, {420, 400});
        game.wait(1s);
        game.tap(Point{300, 400});
        ASSERT_TRUE(game.popup<QVWarnLayer>());
        // The box needs five cards and the player has three, so two are missing.
        EXPECT_EQ(game.textOf("itemNameTF3"), "2");
    };
    game.show(QVThanksLetterLayer::shared());
    tapLittleBox();
    game.press("onCloseClick");
    // Closing the warning leads back to the exchange, which the second round relies on.
    EXPECT_TRUE(game.popup<QVThanksLetterLayer>());
    EXPECT_EQ(game.cash(), cash);

    tapLittleBox();
    game.press("onBuyClick");
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(game.cash(), cash - 6);  // three for each missing card
        // The three cards in hand are spent too; cash covers only the two that were missing.
        EXPECT_EQ(activePlayer()->giftCard, 0);
        EXPECT_TRUE(gameSession()->getGiftCardReward());
    }
}

class Settings : public Scenario {};

TEST_F(Settings, MusicAndLanguageSurviveARestart) {
    game.start();
    game.closePopups();
    game.press("onFriendBtn");
    game.press("settingBtn");
    ASSERT_TRUE(game.popup<QVSettingLayer>());
    // One press turns the music off, which is the volume of 0 expected after the restart.
    game.press("musicBtn");
    game.screenshot("settings");
    game.press("changeLan");
    game.screenshot("languages");
    EXPECT_EQ(game.textOf("languageTTF1", 1), "Deutsch");
    // The whole card is the choice, its name as well as its flag.
    game.touchLikeAPerson();
    game.tap(game.find("languageTTF1", 1));
    game.touchLikeAPerson(false);
    game.settle();
    EXPECT_TRUE(game.popup<QVSettingLayer>());
    EXPECT_EQ(game.textOf("titleTxt"), "Einstellungen");
    game.press("onClose");
    game.press("onFriendBtn");
    EXPECT_EQ(game.textOf("friendTitlelab"), "Freunde");
    game.screenshot("friend-bar-german");

    game.restart();
    EXPECT_EQ(QVLocalization::shared()->getLanguge(), "de");
    EXPECT_EQ(QVStaticData::shared()->getMusicVolume(), 0);
    game.closePopups();
    game.press("onFriendBtn");
    game.press("settingBtn");
    EXPECT_EQ(game.textOf("titleTxt"), "Einstellungen");
    game.closePopups();
    game.show(QVNoticeSettingLayer::shared());
    game.screenshot("reminders");
    EXPECT_TRUE(game.showsText("animal_notice"));
}

TEST_F(Settings, AccountsAreBoundAndUnbound) {
    game.start();
    game.show(QVSettingLayer::shared());
    game.press("gpBtn");
    game.wait(2s);
    // The caption names what the next press will do, so a bound account reads as the text for
    // disconnecting.
    EXPECT_EQ(game.textOf("gpBtn"), game.translate("google-DISCONNECT"));
    game.press("gpBtn");
    EXPECT_EQ(QVStaticData::shared()->getGooglePlayUid(), "");

    game.press("fbBtn");
    game.wait(3s);
    // Binding loads a farm, so the test waits for it and then opens the settings again to see the
    // new caption.
    game.waitForFarm();
    EXPECT_NE(QVStaticData::shared()->getFacebookUid(), "");
    EXPECT_FALSE(game.sent("user/BindFacebookID").empty());

    game.closePopups();
    game.show(QVSettingLayer::shared());
    EXPECT_EQ(game.textOf("fbBtn"), game.translate("facebook-DISCONNECT"));
    game.press("fbBtn");
    EXPECT_EQ(game.textOf("fbBtn"), game.translate("facebook-CONNECT"));
    EXPECT_EQ(QVStaticData::shared()->getFacebookUid(), "");
    // Unbinding here clears the game's own id as well as the Facebook one.
    EXPECT_EQ(QVStaticData::shared()->getGameuid(), 0);
}

// These English texts are the game's own words, capitals and grammar as they are.
TEST_F(Settings, AGoogleAccountConnectedAgainIsAlreadyBound) {
    game.start();
    game.show(QVSettingLayer::shared());
    EXPECT_EQ(game.textOf("changeNameBtn"), "SUPPORT");
    // The presses connect, disconnect and connect again; the third meets an account that is bound
    // already.
    for (int press = 0; press < 3; ++press) {
        game.press("gpBtn");
        game.wait(1s);
    }
    EXPECT_THAT(game.texts(), testing::Contains("Already bind!"));
    game.closePopups();
    game.show(QVHelpLayer::shared());
    EXPECT_EQ(game.textOf("titleTF"), "HELP AND FEEDBACK");
}

TEST_F(Settings, HalfVolumeCountsAsOffAndSupportOpensThePlayersPage) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    // Neither off nor full: the first press must go up to 1 instead of down to 0, and the second
    // then goes from 1 to 0.
    QVStaticData::shared()->setSoundVolume(0.5f);
    game.show(QVSettingLayer::shared());
    game.press("voiceBtn");
    EXPECT_EQ(QVStaticData::shared()->getSoundVolume(), 1);
    game.press("voiceBtn");
    EXPECT_EQ(QVStaticData::shared()->getSoundVolume(), 0);

    // Despite its name this button carries the caption for support and opens the player's support
    // page.
    game.press("changeNameBtn");
    ASSERT_FALSE(game.openedUrls().empty());
    EXPECT_EQ(game.openedUrls().back(),
              QVStaticData::shared()->stringFromKey("support_site_url_base") +
                  "/open.php?appid=velmoria-google&userid=" + std::to_string(activePlayer()->gameuid));
    game.restart();
    EXPECT_EQ(QVStaticData::shared()->getSoundVolume(), 0);
}

class SupportWithoutABrowser : public Scenario, public testing::WithParamInterface<const char*> {};

// The player is told so in her own language; the address, which holds her id, goes to the log only.
TEST_P(SupportWithoutABrowser, SaysSoInThePlayersLanguage) {
    game.start({.farm = "grown", .language = GetParam()});
    game.closePopups();
    // hasBrowser() gives a reference, so this assignment changes the setting itself.
    game.hasBrowser() = false;
    game.touchLikeAPerson();
    game.press("onFriendBtn");
    game.press("settingBtn");
    game.press("changeNameBtn");
    ASSERT_FALSE(game.openedUrls().empty());
    // The address is recorded even though no browser can show it, which gives the test the exact
    // text to look for in the log.
    const std::string url = game.openedUrls().back();
    game.screenshot(fmt::format("support-without-browser-{}", GetParam()));
    // A key without a text is translated to itself. Without this check a missing translation would
    // pass the next one, with the bare key on both sides.
    EXPECT_NE(game.translate("noBrowserFound"), "noBrowserFound");
    EXPECT_EQ(game.notice(), game.translate("noBrowserFound"));
    EXPECT_EQ(game.notice().find("://"), std::string::npos);
    EXPECT_TRUE(
        std::ranges::any_of(game.log(), [&](const std::string& line) { return line.find(url) != std::string::npos; }));
    game.touchLikeAPerson(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, SupportWithoutABrowser, testing::Values("en", "de", "zh_cn"));

TEST_F(Settings, AStoresAccountSwitchLogsTheOtherAccountIn) {
    // A pointer to a member function serves as the edit, because std::function calls it on the
    // account that it receives.
    game.start({.farm = "new", .edit = &server::Account::skipTutorial, .channel = "qihoo"});
    EXPECT_EQ(activePlayer()->uid, "qihooplayer1");
    game.show(QVSettingLayer::shared());
    game.press("gpBtn");
    // On this channel the button switches accounts, so the player's id is read only after the
    // other farm has loaded.
    game.waitForFarm();
    EXPECT_EQ(activePlayer()->uid, "qihooplayer2");
    EXPECT_EQ(game.sent("LoginNew").size(), 2u);  // the launch's and the switch's
}

TEST_F(Settings, AStoresChannelHasNoLanguageButton) {
    game.start({.channel = "qihoo"});
    game.show(QVSettingLayer::shared());
    EXPECT_FALSE(game.shows("changeLan"));
}

TEST_F(Settings, ATicketThatDoesNotArriveKeepsTheFormOpen) {
    game.start();
    game.show(QVHelpLayer::shared());
    // Nothing has been filled in yet, so the form answers with a message and stays open.
    game.press("okBtn");
    EXPECT_TRUE(game.showsText("subtext09"));
    game.press("selectBtn");
    game.screenshot("help");
    game.press("onMenuItem1");
    for (const auto& [box, text] : {std::pair{"email", "me@farm.example\n"}, {"description", "My cow is sad\n"}}) {
        game.press(box);
        game.type(text);
    }
    // With the server stopped the ticket cannot arrive; the form must stay open and name the
    // network as the cause.
    game.server().stop();
    game.press("okBtn");
    EXPECT_TRUE(game.popup<QVHelpLayer>());
    EXPECT_TRUE(game.showsText("network_error"));
    game.server().start();
    game.press("faqBtn");
    game.press("proBtn");
    // Nothing is typed again: the form still holds the earlier entries, and the dialog closes once
    // the ticket has been taken.
    game.press("okBtn");
    EXPECT_FALSE(game.popup());

    // A ticket that the service answers and refuses is not blamed on the network.
    for (int more = 2; more <= 10; ++more) {
        // The form's ticket was the first, and these nine make ten, so the form's next one is
        // refused with 429, the HTTP status for too many requests.
        QVCustomerService::create()->newTicket({"Help", "again", "me@farm.example", "1"}, nullptr);
    }
    game.settle();
    game.show(QVHelpLayer::shared());
    game.press("okBtn");
    EXPECT_TRUE(game.popup<QVHelpLayer>());
    EXPECT_TRUE(game.showsText(localized("ticket_refused", 429)));
    game.screenshot("help-refused");
}

}  // namespace
}  // namespace Tolvane
