/*
 * Plays through what a player does with friends: the friend bar, visits, requests, Facebook gifts
 * and rewards, and the player's own profile. The tests of the first fixture drive the whole game
 * by pressing named controls, then check what the screen shows, what the client's session holds
 * and what was sent to the server. Many restart the game afterwards, because a change that was
 * made on the client alone does not outlast that. The tests of the second fixture leave the screen
 * out and let two clients talk to the server directly. Replies can be held, requests lost and the
 * server stopped, so that states which normally pass in a moment can be looked at.
 */
#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVShareActivityController.h"
#include "Controller/QVTextureController.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Script.h"
#include "Support/Scenario.h"
#include "Support/WireClient.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Facebook/FBShareActivityLayer.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Facebook/QVFansActivity.h"
#include "View/Dlg/Facebook/QVFbRewardLayer.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"
#include "View/Dlg/Friend/QVFriendReqItem.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Dlg/Setting/QVRenameFarmLayer.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVProgressBar.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"

namespace {

using namespace support;
using namespace Tolvane;
using server::Account;
using server::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// Otto and Ingrid are in the list of life friends that start() writes, and Felix is in the list of
// game friends, so each stands for one kind of friend.
constexpr int kOtto = 4002;
constexpr int kFelix = 4006;
constexpr int kIngrid = 4009;

// The session that the helpers read and change is the client's. What they put there directly is
// unknown to the server and is lost at a restart.
class Friends : public Scenario {
protected:
    // The bar then reads: the Facebook card, Bush, Ingrid, Noor, Felix (a game friend), Amara, Otto.
    void start() {
        game.start("grown", [](Account& account) {
            // Player 4011 has applied and waits for an answer; the test of a full bar accepts that
            // request. 4010 is in none of the lists and serves as the stranger.
            account["friends"] = {{"lifefriendlist", Json::array({3006, kOtto, 4005, 4007, kIngrid})},
                                  {"gamefriendlist", Json::array({kFelix})},
                                  {"friendApplylist", Json::array({4011})}};
        });
        // Popups that greet the player after the login would otherwise lie over the buttons that
        // the tests press.
        game.closePopups();
    }
    // Fills the session's lists without opening the bar. After a restart it is needed before
    // isFriend is asked, as the lists come with a request of their own.
    void loadFriends() {
        QVGameController::shared()->doLoadFriendData(true);
        game.settle();
    }
    void openBar() {
        game.press("onFriendBtn");
        game.settle();
    }
    void logInToFacebook() {
        QVUtilies::fbLogin();
        game.settle();
    }
    // Pads the client's list with blank players until it has the given length, and leaves a longer
    // list as it is. The Facebook card counts as an entry too when it is in the list.
    void fillBarTo(std::size_t cards) {
        while (gameSession()->friendPlayers.size() < cards)
            gameSession()->friendPlayers.emplace_back(QVPlayer::create());
    }
    // The box keeps its earlier text, so twenty backspaces go in first; without them "1234"
    // followed by "123" would read "1234123". A text longer than twenty characters would not be
    // wiped whole. A newline at the end of the text is typed like any other key.
    void enter(const std::string& box, const std::string& text) {
        game.press(box);
        game.type(std::string(20, '\b') + text);
    }
    // A control that is not found, or is no button, counts as disabled. A false result therefore
    // does not prove that the button is on the screen.
    bool isEnabled(const std::string& button) {
        const auto* found = dynamic_cast<ControlButton*>(game.find(button));
        return found && found->isEnabled();
    }
};

TEST_F(Friends, ACardLeadsToTheFarmAndTheBarKeepsItsPlace) {
    start();
    openBar();
    game.screenshot("friend-bar");
    EXPECT_EQ(game.textOf("friendName", 1), "BUSH");

    const Point ingrid = game.pointOf(game.findText("Ingrid"));
    // The drag begins on a card and ends 200 points to the left. It must scroll the row and not
    // count as a press on the card, so no farm may be asked for.
    game.drag(ingrid, ingrid - Point{200, 0});
    EXPECT_TRUE(game.sent("GetFriendInfo").empty());
    // Noor's place is noted after the scroll and before the visit, to be compared when the bar is
    // opened on her farm.
    const Point scrolled = game.pointOf(game.findText("Noor"));
    game.pressText("Noor");
    // The flag and the popup are awaited together, so the test goes on when the farm is there and
    // nothing covers it any more.
    ASSERT_TRUE(game.waitUntil([&] { return QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
    EXPECT_EQ(QVGameController::shared()->getNeighbor()->displayname, "Noor");

    openBar();
    game.screenshot("friend-visit");
    EXPECT_NEAR(game.pointOf(game.findText("Noor")).x, scrolled.x, 2);
    game.pressText("Noor");
    // Pressing the card of the farm one is already on sends no second request: the count still
    // stands at the one from the visit.
    EXPECT_EQ(game.sent("GetFriendInfo").size(), 1u);

    game.press("onHelpClick");
    EXPECT_TRUE(game.showsText("Ingrid"));  // who has a mushroom to cut
    EXPECT_FALSE(game.showsText("HelpDisc"));
    game.screenshot("friend-help");
    // Emptying the client's list stands for having no friend left to help, the case in which the
    // button explains itself instead of naming a friend.
    gameSession()->needHelpFriends.clear();
    game.press("onHelpClick");
    EXPECT_TRUE(game.showsText("HelpDisc"));
    game.tap(Point{60, 450});
    ASSERT_TRUE(game.waitUntil([&] { return !game.popup(); }));
    game.press("onGoHomeBtn");
    EXPECT_TRUE(game.waitUntil([&] { return !QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
}

// The back key closes the bar as a dialog, without its slide, and the row is where it was left all the same.
TEST_F(Friends, TheBarKeepsItsPlaceWhenTheBackKeyClosesIt) {
    start();
    openBar();
    const Point ingrid = game.pointOf(game.findText("Ingrid"));
    game.drag(ingrid, ingrid - Point{200, 0});
    const Point scrolled = game.pointOf(game.findText("Noor"));
    game.back();
    ASSERT_TRUE(game.waitUntil([&] { return !game.popup(); }));
    EXPECT_TRUE(game.shows("onFriendBtn"));

    openBar();
    EXPECT_NEAR(game.pointOf(game.findText("Noor")).x, scrolled.x, 2);
}

TEST_F(Friends, TheBarSaysItIsLoadingUntilTheCardsComeAndAnIdIsTypedAtHome) {
    start();
    // The loading text can be seen just on the first opening, so the list must not have been
    // fetched before.
    ASSERT_FALSE(QVGameController::shared()->getIsFriendListLoaded());
    game.holdReplies(true);
    game.press("onFriendBtn");
    game.wait(1s);
    EXPECT_TRUE(game.showsText("loading"));
    game.screenshot("friend-bar-loading");
    game.holdReplies(false);
    game.settle();
    EXPECT_FALSE(game.showsText("loading"));
    EXPECT_EQ(game.textOf("friendName", 1), "BUSH");
    // One request for the whole time of waiting: the bar does not ask again while its answer is
    // outstanding.
    EXPECT_EQ(game.sent("GetFriendList").size(), 1u);

    game.press("onAddFriendClick");
    game.press("inviteBtn");
    enter("idInput", "1234");
    game.press("addfriendIdBtn");
    // The id is well formed, so it goes to the server, and the failure shown next is the server's
    // answer and not the box's own check.
    EXPECT_EQ(game.lastSent("relation/ApplyLifeFriend")["fgameuid"].toInt(), 1234);
    EXPECT_TRUE(game.showsText("addFriendfail"));  // nobody has that id here
}

TEST_F(Friends, BushsFarmIsVisitedByTouchAndHomeIsAsItWasLeft) {
    start();
    // The number of views is the measure for coming home: a building that is lost, or built twice,
    // changes it.
    const std::size_t homeViews = QVGameController::shared()->getIsoStage()->getViews().size();
    openBar();
    game.server().stop();
    game.pressText("BUSH");
    // The long limit leaves the client time to give up on a server that does not answer before it
    // shows its dialog.
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVConfirmLayer>() != nullptr; }, 60s));
    game.server().start();
    game.press("okBtn");
    game.settle();
    EXPECT_FALSE(QVGameController::shared()->isVisitFriendHome());
    // Earlier commands are forgotten first, so that whatever is found after the 31 minutes was
    // sent by the clock in that time.
    game.clearRecords();
    game.skip(31min);
    EXPECT_FALSE(game.sent("EnergyCmd").empty());  // the farm's clock runs again

    openBar();
    // With the reply held, the loading screen stays up long enough to be measured. The press is
    // made of single touches with one frame between them.
    game.holdReplies(true);
    game.touchDown(game.pointOf(game.findText("BUSH")));
    game.step();
    game.touchUp();
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<loadScreen>() != nullptr; }));
    const auto progress = [] { return loadScreen::shared()->getProgressBar()->getPercentage(); };
    const float start = progress();
    // The bar starts between 10 and 30 percent and must creep on although no reply has arrived, so
    // a slow visit does not look frozen.
    EXPECT_NEAR(start, 20, 10);
    game.wait(1s);
    EXPECT_GT(progress(), start);
    game.screenshot("visit-loading");
    game.holdReplies(false);
    ASSERT_TRUE(game.waitUntil([&] { return QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
    EXPECT_TRUE(QVGameController::shared()->getNeighbor()->isNPC());
    // The visit swaps one set of controls for another: the way home and the visit panel appear
    // while the shop and the player's portrait go. The last lines check the same swap in reverse.
    EXPECT_TRUE(game.shows("gohomeBtn") && game.shows("visitFriendLayer"));
    EXPECT_FALSE(game.shows("shopBtn") || game.shows("m_portraitLayer"));
    game.wait(1s);
    game.screenshot("visit-bush");
    game.press("onGoHomeBtn");
    ASSERT_TRUE(game.waitUntil([&] { return !QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
    EXPECT_EQ(QVGameController::shared()->getIsoStage()->getViews().size(), homeViews);
    EXPECT_FALSE(game.shows("gohomeBtn") || game.shows("visitFriendLayer"));
    EXPECT_TRUE(game.shows("shopBtn") && game.shows("m_portraitLayer"));
}

TEST_F(Friends, AVisitThatNeverArrivesLeavesThePlayerAtHomeAndMayBeTriedAgain) {
    start();
    QVGameController* controller = QVGameController::shared();
    const std::size_t homeViews = controller->getIsoStage()->getViews().size();
    // A hundred losses are meant to outnumber the client's own retries, so that the error is
    // reached and no late attempt gets through.
    game.server().inject({.kind = server::Fault::Kind::LoseRequest, .command = "GetFriendInfo", .times = 100});
    controller->visitNeighbor(kNpcGameUid, "", false);
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("server_error"); }, 2min));
    // The loading state has to end with the error, and the own farm must still stand with all its
    // views.
    EXPECT_FALSE(controller->isLoadingWorld());
    game.pressText("ok");
    EXPECT_FALSE(game.popup());
    EXPECT_FALSE(controller->isVisitFriendHome());
    EXPECT_EQ(controller->getIsoStage()->getViews().size(), homeViews);

    // Losses that were not used up would swallow the second attempt as well.
    game.server().clearFaults();
    controller->visitNeighbor(kNpcGameUid, "", false);
    EXPECT_TRUE(game.waitUntil([&] { return controller->isVisitFriendHome() && !game.popup(); }));
}

// The server's error dialog logs in again, and its OK may come while another farm is on its way, even another login
// again. Each answer builds on the map that its request emptied, so only the one asked for last may build.
TEST_F(Friends, OnlyTheFarmAskedForLastIsBuilt) {
    start();
    QVGameController* controller = QVGameController::shared();
    const std::size_t homeViews = controller->getIsoStage()->getViews().size();
    const auto visit = [&] { controller->visitNeighbor(kNpcGameUid, "", false); };
    const auto goHome = [&] { controller->loadWorld(); };
    const auto loginAgain = [&] { SafeNotificationCenter::shared()->postNotification(Notification::kReloginGame); };
    // Sends one request, then logs in again three frames later while its reply is held back. Both
    // answers are then let go together. Whatever was asked for first, the player must end up at
    // home with the usual number of views.
    const auto loginAgainWhileOnItsWay = [&](const std::function<void()>& ask) {
        game.clearRecords();
        game.holdReplies(true);
        ask();
        game.step(3);
        loginAgain();
        game.step(3);
        game.holdReplies(false);
        // An assertion that fails in this function ends the function and not the test, so the
        // cases after it still run.
        ASSERT_TRUE(game.waitUntil([&] { return !game.popup() && !controller->isLoadingWorld(); }));
        game.settle();
        EXPECT_FALSE(controller->isVisitFriendHome());
        EXPECT_EQ(controller->getIsoStage()->getViews().size(), homeViews);
    };

    // The login overtakes a visit, another login and the way home. The last needs a real visit
    // before it, since one can only go home from somewhere else.
    loginAgainWhileOnItsWay(visit);
    loginAgainWhileOnItsWay(loginAgain);
    visit();
    ASSERT_TRUE(game.waitUntil([&] { return controller->isVisitFriendHome() && !game.popup(); }));
    loginAgainWhileOnItsWay(goHome);
}

TEST_F(Friends, AStrangerIsAddedAndRemovedOnTheVisitPanel) {
    constexpr int kStranger = 4010;
    // Loads the list of friends before the visit, so that the panel can tell a friend from a
    // stranger as soon as the farm is shown.
    const auto visitStranger = [&] {
        game.closePopups();
        loadFriends();
        QVGameController::shared()->visitNeighbor(kStranger, "", false);
        game.waitUntil([&] { return QVGameController::shared()->isVisitFriendHome() && !game.popup(); });
    };
    start();
    visitStranger();
    game.screenshot("visit-stranger");
    game.press("m_AddFriendBtn");
    EXPECT_FALSE(game.shows("m_AddFriendBtn"));

    // The restart drops what the client knew. The panel that follows shows the friendship as the
    // server saved it.
    game.restart();
    visitStranger();
    game.screenshot("visit-game-friend");
    game.press("m_deleteFriendBtn");
    // Removing asks for a confirmation first; without this press the friend would stay.
    game.pressText("ok");
    EXPECT_TRUE(game.shows("m_AddFriendBtn"));
    game.restart();
    loadFriends();
    EXPECT_FALSE(gameSession()->isFriend(kStranger));
}

TEST_F(Friends, RemovingAndBefriendingOutlastARestart) {
    start();
    openBar();
    // With 52 entries the list is full and Felix stays a game friend. With one entry taken off,
    // 51, the same button succeeds.
    fillBarTo(52);
    game.press("addgamefriendBtn");
    EXPECT_TRUE(game.showsText("FriendListFullTip"));
    EXPECT_TRUE(gameSession()->isNewspaperFriend(kFelix));

    gameSession()->friendPlayers.pop_back();
    game.press("addgamefriendBtn");
    EXPECT_TRUE(game.showsText("addFriendSuccess"));
    // The first of these buttons belongs to Ingrid, who comes before the other friends that can be
    // removed; the check after the restart names her.
    game.press("deleteFriendbtn");
    game.pressText("ok");

    game.restart();
    // The restart also throws the blank players away, so the last checks see the server's lists
    // alone: Ingrid is gone, and Felix has changed from one list to the other.
    loadFriends();
    EXPECT_FALSE(gameSession()->isFriend(kIngrid));
    EXPECT_TRUE(gameSession()->isFriend(kFelix));
    EXPECT_FALSE(gameSession()->isNewspaperFriend(kFelix));
}

TEST_F(Friends, ConnectingFacebookRemovesOnlyItsCardAndBringsFriendsWithPictures) {
    start();
    openBar();
    const std::size_t cards = gameSession()->friendPlayers.size();
    game.press("gofacebookBtn");
    EXPECT_EQ(game.sent("user/BindFacebookID").size(), 2u);
    // The Facebook card is an entry of the same list, so connecting makes it one shorter. Bush, at
    // index 1 before, now comes first.
    EXPECT_EQ(gameSession()->friendPlayers.size(), cards - 1);
    EXPECT_EQ(game.textOf("friendName"), "BUSH");

    game.restart();
    game.closePopups();
    openBar();
    EXPECT_TRUE(gameSession()->isFbFriend(4001));
    game.drag({900, 100}, {300, 100});
    // The pictures arrive some time after the cards. The width of 50 on the last one is taken as
    // the sign that it is there, before the screenshot.
    game.waitUntil([&] { return game.findAll("userImage").back()->getContentSize().width == 50; });
    game.screenshot("friend-facebook");

    // Two of the five who play are picked for a gift.
    auto& people = game.script().facebookPlayers;
    for (int n = 3; n <= 5; ++n) people.push_back({fmt::format("fb100{}", n), fmt::format("Farmer {}", n)});
    game.closePopups();
    game.show(QVFreeGiftBoxLayer::shared());
    game.press("onsendBtn");
    ASSERT_TRUE(game.popup<FriendSelectUI>());
    EXPECT_EQ(game.textOf("m_canSelectNum"), "5");
    game.press("onSelectBtn");
    game.press("onSelectBtn", 1);
    // Of the five players two have been picked, which leaves three: "3/2".
    EXPECT_EQ(game.textOf("m_canSelectNum") + "/" + game.textOf("m_selectedNum"), "3/2");
    game.press("onAskBtn");
    // The server gets the two chosen, and the one call to Facebook covers both of them.
    EXPECT_EQ(game.lastSent("GiftCmd")["uidList"].size(), 2u);
    ASSERT_EQ(game.javaCalls("sendFriendRequest").size(), 1u);
}

TEST_F(Friends, PlayersAreAddedFromTheSuggestionsAndByAWellFormedId) {
    start();
    openBar();
    game.press("onAddFriendClick");
    // Each suggestion shows the player's own portrait: Maya's is the girl.
    const auto* portrait = dynamic_cast<Sprite*>(game.find("portrait1"));
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->getDisplayFrame(),
              QVTextureController::shared()->createSpriteFrameTryFromSheet("portrait_3.png"));
    game.press("addBtn1");
    EXPECT_EQ(game.lastSent("relation/ApplyLifeFriend")["fgameuid"].toInt(), 4001);
    game.screenshot("friend-suggestions");
    // The list is padded to 48 entries, close to full, before all the suggestions are added at
    // once.
    fillBarTo(48);
    game.press("addRecommendAllBtn");
    // The ids go out as strings, not numbers. Neither 4001, who was applied to just before, nor
    // Otto's 4002 is among them.
    EXPECT_EQ(game.lastSent("relation/AddFriendActivity")["fgameuids"].write(), R"(["4003","4004"])");
    EXPECT_FALSE(isEnabled("addRecommendAllBtn"));

    game.press("inviteBtn");
    game.press("copyIdBtn");
    const std::string ownId = game.clipboard();
    EXPECT_EQ(ownId, std::to_string(activePlayer()->gameuid));
    // The application to 4001 is still in the records and would spoil the check below that nothing
    // was sent.
    game.clearRecords();
    // Three digits, noughts alone, a letter among the digits, a leading nought and fifteen digits
    // all bring the same tip and no request. The leading nought stands before the player's own id,
    // so the form is what must be refused there.
    for (const std::string& typed : GameDriver::Texts{"123", "0000", "123o567", "0" + ownId, "999999999999999"}) {
        enter("idInput", typed);
        game.press("addfriendIdBtn");
        EXPECT_TRUE(game.showsText("inputFriendUidTip")) << typed;
    }
    // Otto's id is well formed but belongs to a friend already, which the client knows without
    // asking the server.
    enter("idInput", std::to_string(kOtto));
    game.press("addfriendIdBtn");
    EXPECT_TRUE(game.showsText("friAlready"));
    EXPECT_TRUE(game.sent("relation/ApplyLifeFriend").empty());
    // Spaces around an id, as they come with pasted text, do not spoil it.
    enter("idInput", " 4010 ");
    game.press("addfriendIdBtn");
    EXPECT_TRUE(game.showsText("addFriendSuccess"));
    game.screenshot("friend-invite");

    // The login fails first and must publish nothing. The second press succeeds, and the one story
    // it publishes has to carry the player's id so that others can find the farm.
    game.script().facebookLogin.outcome = host::Outcome::Fail;
    game.press("facebookBtn");
    EXPECT_TRUE(game.javaCalls("publishStory").empty());
    game.script().facebookLogin.outcome = host::Outcome::Succeed;
    game.press("facebookBtn");
    EXPECT_THAT(game.javaCalls("publishStory"), ElementsAre(testing::Contains(HasSubstr(ownId))));
}

TEST_F(Friends, AStoreChannelOffersItsOwnWayToInvite) {
    // The channel is chosen at the start of the game, so this test does not go through start();
    // the lists of friends play no part in it.
    game.start({.channel = "baidu91"});
    game.closePopups();
    game.show(QVAddFriendLayer::shared());
    game.press("inviteBtn");
    EXPECT_FALSE(game.shows("googleBtn"));
    EXPECT_FALSE(game.shows("inviteFriendTip"));
}

TEST_F(Friends, ARequestWaitsWhileTheBarIsFull) {
    start();
    loadFriends();
    auto* card = make<QVFriendReqItem>();
    card->setPosition(160, 300);
    // The card is put straight into the popup layer, without the dialog that normally holds it,
    // and index 0 draws the one request that start() leaves waiting.
    UIUtil::getContainerByTag(ContainerTag::kPopup)->addChild(card);
    card->drawCell(0);
    game.screenshot("friend-request");

    // At 51 entries the request is turned down but not lost: it can still be refused, or accepted
    // later. One entry fewer, 50, is enough for the same button to work.
    fillBarTo(51);
    game.press("agreebtn");
    EXPECT_TRUE(game.showsText("FriendListFullTip"));
    EXPECT_TRUE(isEnabled("refusebtn"));

    gameSession()->friendPlayers.pop_back();
    game.press("agreebtn");
    EXPECT_TRUE(gameSession()->isFriend(4011));
    // Accepting has to change three things together: the new friend is known, the request is gone,
    // and one reward is counted.
    EXPECT_TRUE(gameSession()->friendApplies.empty());
    EXPECT_EQ(gameSession()->friendRewardCount, 1);
}

TEST_F(Friends, TheSelectorKeepsItsListsInStep) {
    start();
    // The assignment gives back the script's own list, so the names added through the reference
    // are what the game sees. With these two and numbers 3 to 60 there are sixty people.
    auto& people = game.script().facebookPlayers = {{"fb1", "Daisy Fields"}, {"fb2", "Oliver Barley"}};
    for (int n = 3; n <= 60; ++n) people.push_back({fmt::format("fb{}", n), fmt::format("Farmer {}", n)});
    logInToFacebook();
    FriendSelectUI* selector = FriendSelectUI::shared();
    const auto counts = [&] { return game.textOf("m_canSelectNum") + "/" + game.textOf("m_selectedNum"); };

    selector->selectMode = "send";
    selector->giftItemId = 100021;
    selector->excludeUids = "fb1";
    game.show(selector);
    // Sixty people less the one excluded by id.
    EXPECT_EQ(counts(), "59/0");
    // The search pays no heed to capitals and leaves one person, so choosing all takes just that
    // one: 58/1. With the search emptied, two more are chosen, 56/3, and the second of the chosen
    // is put back: 57/2.
    enter("searchBox", "BARLEY\n");
    game.press("onSelectAllBtn");
    enter("searchBox", "\n");
    game.press("onSelectBtn");
    game.press("onSelectBtn");
    game.press("onDeleteBtn", 1);
    EXPECT_EQ(counts(), "57/2");
    game.screenshot("friend-selector");
    game.press("onAskBtn");
    EXPECT_THAT(game.javaCalls("sendFriendRequest"),
                ElementsAre(testing::Contains(game.translate("freegift_giftRequestCoinMsg"))));

    selector->selectMode = "ask";
    selector->excludeUids = "";
    game.show(selector);
    // A new showing forgets both the earlier choice and the exclusion, so all sixty can be chosen
    // again. The friends themselves are kept and not fetched a second time.
    EXPECT_EQ(counts(), "60/0");
    EXPECT_EQ(game.javaCalls("getFriendsList").size(), 1u);
    // Choosing all stops at fifty, leaving ten of the sixty. One more press must not raise the
    // count to 51.
    game.press("onSelectAllBtn");
    game.press("onSelectBtn");
    EXPECT_EQ(counts(), "10/50");
    game.press("onCloseBtn");

    // The fifty chosen before the dialog was closed are not carried into this mode, which offers
    // three people.
    selector->selectMode = "rainbowhorse";
    game.show(selector);
    EXPECT_EQ(counts(), "3/0");
}

TEST_F(Friends, MissingGoodsAreAskedOfFacebookFriendsOnceADay) {
    start();
    logInToFacebook();
    const auto askForEggs = [&] {
        game.closePopups();
        // The text stands for two pieces of item 100003, in the form id:amount. The dialog lists
        // them as missing and offers to ask friends for them.
        QVWarnLayer::shared()->show(nullptr, CommUtil::strToDic("100003:2", ",", ":"), true, false);
        game.settle();
        game.press("askGiftBtn");
        return game.textOf("m_canSelectNum");
    };
    // Both Facebook players can be asked at first. After one has been asked, a restart on the same
    // day leaves one.
    EXPECT_EQ(askForEggs(), "2");
    game.press("onSelectBtn");
    game.press("onAskBtn");

    game.restart();
    EXPECT_EQ(askForEggs(), "1");
    // The stock is noted before the mail is opened. What is taken there must show up as exactly
    // one more after the next restart.
    const int eggs = game.stock(100003);
    game.show(QVNewMailLayer::shared());
    QVNewMailLayer::shared()->jumpToTab(QVNewMailLayer::kGiftsTab);
    game.step();
    game.press("okBtn");

    // A day later the limit is lifted, and both can be asked again.
    game.restart(24h);
    EXPECT_EQ(game.stock(100003), eggs + 1);
    EXPECT_EQ(askForEggs(), "2");
}

TEST_F(Friends, TheBindingOfferPaysOnceAndThenSuggestsFriends) {
    start();
    const int cash = game.cash();
    const auto offer = [&] {
        FacebookReward::shared()->setFBbindType(FacebookReward::kForFriends);
        game.show(FacebookReward::shared());
    };
    offer();
    // The tick not to be shown again is set before the offer is taken, to see that it is saved
    // along with the reward.
    game.press("forbidBtn");
    game.screenshot("facebook-offer");
    game.press("rewardBtn");
    game.waitUntil([&] { return game.cash() == cash + 10; });
    EXPECT_EQ(QVStaticData::shared()->getInt(FacebookReward::kForbiddenKey), 1);

    offer();
    // The suggestions start out chosen, so one press on each clears all three, and with nobody
    // chosen there is nothing to send. Choosing the middle one again sends that one id.
    for (const char* slot : {"addFriendBtn0", "addFriendBtn1", "addFriendBtn2"}) game.press(slot);
    EXPECT_FALSE(isEnabled("rewardBtn"));
    game.press("addFriendBtn1");
    game.screenshot("facebook-suggestions");
    game.press("rewardBtn");
    EXPECT_EQ(game.lastSent("relation/AddFriendActivity")["fgameuids"].write(), R"(["4008"])");

    // The third offer is taken with its suggestions as they come; the fourth then has nothing left
    // to send.
    offer();
    game.press("rewardBtn");
    offer();
    EXPECT_FALSE(isEnabled("rewardBtn"));
    game.restart();
    // Four offers have been opened by now, but the ten in cash came just once.
    EXPECT_EQ(game.cash(), cash + 10);
}

// The tick is the player's answer, whichever way the offer is then left: the back key, or another dialog in its place.
TEST_F(Friends, TheBindingOffersTickHoldsHoweverTheOfferCloses) {
    start();
    const auto tickAndLeave = [&](const std::function<void()>& leave) {
        // The saved answer is cleared before each way of leaving, so a 1 read at the end can come
        // from this closing alone.
        QVStaticData::shared()->setInt(FacebookReward::kForbiddenKey, 0);
        FacebookReward::shared()->setFBbindType(FacebookReward::kAfterRecharge);
        game.show(FacebookReward::shared());
        // Pressing without looking would take off a tick that is still there from the time before.
        if (!game.shows("forbidOKSprite")) game.press("forbidBtn");  // the dialog remembers its tick
        EXPECT_TRUE(game.shows("forbidOKSprite"));
        leave();
        EXPECT_FALSE(game.popup<FacebookReward>());
        return QVStaticData::shared()->getInt(FacebookReward::kForbiddenKey);
    };
    EXPECT_EQ(tickAndLeave([&] { game.back(); }), 1);
    EXPECT_EQ(tickAndLeave([&] { game.show(QVAddFriendLayer::shared()); }), 1);
    EXPECT_EQ(tickAndLeave([&] { game.press("onClosedClick"); }), 1);
}

TEST_F(Friends, ARefusedBindingEndsTheFacebookSession) {
    // The farm is already bound to another Facebook account, so the server must refuse the one
    // that is logged in here.
    game.start("grown", [](Account& account) { account.player()["facebookId"] = "someoneElse"; });
    game.closePopups();
    game.show(FacebookReward::shared());
    EXPECT_FALSE(game.shows("forbidBtn"));
    game.press("rewardBtn");
    EXPECT_TRUE(game.showsText("farmAlreadyBound"));
    // Staying logged in would leave the game with a Facebook account that does not belong to this
    // farm, so the refusal has to end the session.
    EXPECT_FALSE(QVUtilies::fbIsLogin());

    game.show(QVFbRewardLayer::shared());
    game.press("onforbidClick");
    game.screenshot("facebook-market-prompt");
    EXPECT_EQ(QVStaticData::shared()->getInt(QVFbRewardLayer::kForbiddenKey), 1);
    game.press("onClosedClick");
    // Closing this prompt leads on to the trade dialog, even with the tick set.
    EXPECT_TRUE(game.popup<TradePopup>());
}

TEST_F(Friends, AFanIsPaidOnceAndPublishesOnce) {
    game.start("grown", [](Account& account) {
        // The address and the size of the reward come from the server's account, and the test
        // expects exactly these values back: the page opened and seven in cash.
        account["deReward"] = {{"url", "https://fans.example/"}, {"reward", 7}};
    });
    game.closePopups();
    const int cash = game.cash();
    game.show(QVFansActivity::shared());
    game.screenshot("facebook-fans");
    game.press("m_gotoFBBtn");
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://fans.example/"));
    // The same button serves twice. Over the two showings it brings one payment and one story, and
    // after a restart it is disabled.
    game.press("m_rewardOrShareBtn");
    game.show(QVFansActivity::shared());
    game.press("m_rewardOrShareBtn");
    EXPECT_EQ(game.cash(), cash + 7);
    EXPECT_EQ(game.javaCalls("publishStory").size(), 1u);

    game.restart();
    game.show(QVFansActivity::shared());
    EXPECT_FALSE(isEnabled("m_rewardOrShareBtn"));
    EXPECT_EQ(game.cash(), cash + 7);
}

TEST_F(Friends, LikingAndSharingPayAndTheLastShareFillsTheBar) {
    game.start("veteran", [](Account& account) { account.player()["socialxpgood"] = 1; });
    game.closePopups();
    const int cash = game.cash();
    const int coins = game.coins();
    game.show(FBShareActivityLayer::shared());
    game.screenshot("facebook-share");
    // This mode of touching stays on until it is turned off, so it is put back after the last
    // press that needs it.
    game.touchLikeAPerson();
    game.press("m_likeBtn");
    game.press("m_shareBtn");  // logs in
    game.press("m_shareBtn");
    // The two labels hold a digit each, and their texts are joined, not added: "1" and "0" read as
    // "10".
    EXPECT_EQ(game.textOf("m_total4") + game.textOf("m_total1"), "10");
    // The share that reaches the target lets the global reward be taken while the dialog is still open.
    game.screenshot("facebook-share-due");
    EXPECT_TRUE(isEnabled("m_globalAwardBtn"));
    game.press("m_globalAwardBtn");
    // Two in cash come on the way, from liking and sharing, and five from the global reward, whose
    // button is then spent.
    EXPECT_EQ(game.cash(), cash + 2 + 5);
    EXPECT_FALSE(isEnabled("m_globalAwardBtn"));
    game.touchLikeAPerson(false);
    for (const char* action : {"clickPraise", "clickShare", "getShareAward"}) {
        // The order of the members in the sent message is checked, not just their presence: the
        // action has to stand before the key of the activity.
        EXPECT_THAT(activityMemberOrder(game, "FacebookShareActivity", action),
                    testing::ElementsAre("action", "activitykey"))
            << action;
    }

    game.restart();
    EXPECT_EQ(game.cash(), cash + 2 + 5);
    EXPECT_EQ(game.coins(), coins + 500);
    game.settle();
    // The total is set by hand after the game has settled, to show how the dialog's digits deal
    // with a number far past the target.
    QVShareActivityController::shared()->shareTotal = 1'234'567;
    game.show(FBShareActivityLayer::shared());
    EXPECT_EQ(game.textOf("m_total6") + game.textOf("m_total5"), "93");
    EXPECT_FALSE(game.shows("m_likeBtn") || isEnabled("m_shareBtn") || isEnabled("m_globalAwardBtn"));
}

// A friend's farm reached from the newspaper, before the friend list has ever been asked for, shows her as a friend as
// soon as the list comes: her portrait, and no button to add her.
TEST_F(Friends, AFriendVisitedBeforeTheListHasComeIsShownAsAFriend) {
    game.start("grown");
    game.closePopups();
    // The case depends on the list not having been asked for. Opening the bar first would make the
    // farm's owner a known friend before the visit.
    ASSERT_FALSE(QVGameController::shared()->getIsFriendListLoaded());
    game.touchLikeAPerson();
    game.tap(Cell{17, 12});
    ASSERT_TRUE(game.popup<Newspaper>());
    const Point rightPage{800, 500};
    // Turns at most eight pages, each with a swipe to the left, and stops at the page that has
    // Amara on it. The bound keeps the test from running on for ever if she is on none.
    for (int page = 0; page < 8 && !game.findText("Amara"); ++page) {
        game.drag(rightPage, rightPage - Point{200, 0});
        game.wait(1s);
    }
    game.pressText("Amara");
    ASSERT_TRUE(game.waitUntil([] { return QVGameController::shared()->isVisitFriendHome(); }));
    game.closePopups();
    game.settle();
    game.screenshot("friend-visit-from-newspaper");
    EXPECT_TRUE(game.shows("m_isFriendImg"));
    EXPECT_FALSE(game.shows("m_notFriendImg"));
    EXPECT_FALSE(game.shows("m_AddFriendBtn"));
    const auto* portrait = dynamic_cast<Sprite*>(game.find("m_isFriendImg"));
    ASSERT_TRUE(portrait);
    // The expected picture is worked out from the neighbour's own data, so a portrait that is
    // merely some friend's is not enough.
    EXPECT_EQ(portrait->getDisplayFrame(),
              QVTextureController::shared()->createSpriteFrameTryFromSheet(
                  FriendUtil::portraitOf(QVGameController::shared()->getNeighbor()->photourl)));
    game.touchLikeAPerson(false);
}

// On a friend's farm the HUD shows the friend's name beside the friend's portrait, which must not be the player's own.
TEST_F(Friends, NoFriendOfTheSampleFarmWearsThePlayersOwnPortrait) {
    game.start("grown");
    game.closePopups();
    loadFriends();
    const std::string own = FriendUtil::portraitOf(activePlayer()->photourl);
    const std::vector<QVPlayer*> friends = gameSession()->getFriends();
    // An empty or short list would let the loop below pass without comparing anything of worth.
    ASSERT_GE(friends.size(), 6u);
    for (const QVPlayer* other : friends) {
        if (other->gameuid == kNpcGameUid) continue;  // Bush has a picture of his own
        EXPECT_NE(FriendUtil::portraitOf(other->photourl), own) << other->displayname;
    }
}

TEST_F(Friends, ANewNameAndPortraitOutlastARestart) {
    start();
    game.press("onHeadImgClicked");
    ASSERT_TRUE(game.popup<QVRenameFarmLayer>());
    // An empty name, the default name and the current one are no change of name, so none of them
    // may reach the server.
    for (const std::string& name : {std::string(), game.translate("MyFarm"), activePlayer()->displayname}) {
        enter("nameInput", name);
        game.press("onFinishEdit");
    }
    EXPECT_TRUE(game.sent("user/ChangeFarmName").empty());
    // The name has 21 characters and is cut to its first 15, which gives "Buttercup Hollo".
    enter("nameInput", "Buttercup Hollow Farm");
    game.press("onFinishEdit");
    game.press("onPortraitBtn");
    game.screenshot("profile-portraits");
    // Index 6 stands for the picture portrait_6.png and is saved as the text "6". The choice leads
    // back to the profile dialog.
    game.press("onChooseBtn", 6);
    ASSERT_TRUE(game.popup<QVRenameFarmLayer>());
    game.screenshot("profile");
    game.back();
    EXPECT_FALSE(game.popup());

    // Looks at the name and portrait outside the dialog, so it can be used both right after the
    // change and after a restart, when they come from the server's save.
    const auto showsProfile = [&] {
        const auto* portrait = dynamic_cast<Sprite*>(game.find("m_myPortrait"));
        return game.textOf("m_nameTxt") == "Buttercup Hollo" && portrait &&
               portrait->getDisplayFrame() ==
                   QVTextureController::shared()->createSpriteFrameTryFromSheet("portrait_6.png");
    };
    EXPECT_TRUE(showsProfile());

    game.restart();
    EXPECT_TRUE(showsProfile());
    EXPECT_EQ(activePlayer()->displayname, "Buttercup Hollo");
    EXPECT_EQ(activePlayer()->photourl, "6");
}

// The label that an edit box shows: its text, or its placeholder.
const Label* shownText(const Node* box) {
    // A label among the children is taken before the search goes into that child, and branches are
    // followed in order. The result is null for a box without a label, and it belongs to the box.
    for (const Node* child : box->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) return label;
        if (const Label* inner = shownText(child)) return inner;
    }
    return nullptr;
}

TEST_F(Friends, TheEmptiedNameBoxOffersTheCurrentNameInDarkGrey) {
    start();
    game.press("onHeadImgClicked");
    // Typing nothing still sends the backspaces, which empty the box and bring up its placeholder.
    enter("nameInput", "");
    const Label* shown = shownText(game.find("nameInput"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getString(), activePlayer()->displayname);
    EXPECT_EQ(shown->getColor(), (Color3{52, 52, 52}));
    // The same label is read again after the key, now with the colour of typed text. The check
    // relies on the box using one label for both the placeholder and the text.
    game.type("B");
    EXPECT_EQ(shown->getColor(), kInk);
}

// No game runs here. The requests are written out by hand, which shows the server's own rules
// without the checks that the client makes first.
class FriendsOnTheWire : public WireTest {};

TEST_F(FriendsOnTheWire, AGiftAndARequestReachThePlayerOfAFacebookId) {
    logInAs("new");
    WireClient other(server, "device-2");
    other.logIn();
    // The gifts below are addressed to a Facebook id. The server can find a player for it because
    // the second client is bound to that id before they are sent.
    other.run("user/BindFacebookID", {{"fbUid", "fb7"}});
    const Json friends = Json::array({"fb7"});
    client.run("GiftCmd", {{"action", "send"}, {"itemId", 0}, {"uidList", friends}});
    client.run("GiftCmd", {{"action", "request"}, {"itemId", 100003}, {"uidList", friends}});

    const Json gifts = other.run("LoadGame")["gifts"];
    EXPECT_EQ(gifts["giftRecive"].at(0)["gameuid"].toInt(), client.gameuid);
    // The request as received is the base of the answer: the action is set to agree, and the list
    // of receivers to the one who asked.
    Json answer = gifts["giftRequest"].at(0);
    answer.merge({{"action", "agreeRequest"}, {"uidList", Json::array({client.gameuid})}});
    other.run("GiftCmd", answer);
    // Agreeing turns the request into a gift of the same item, waiting for the first player at the
    // next load.
    EXPECT_EQ(client.run("LoadGame")["gifts"]["giftRecive"].at(0)["itemId"].toInt(), 100003);
}

TEST_F(FriendsOnTheWire, TwoPlayersBecomeFriendsAndOnlyTheFirstTimePays) {
    logInAs("new");
    WireClient other(server, "device-2");
    other.logIn();
    const int cash = saved(client.gameuid).count(server::kCash);
    const Json theOther = {{"fgameuid", other.gameuid}};
    // Accepting works even when the other player has not applied.
    EXPECT_EQ(client.run("relation/AcceptLifeFriend", theOther)["retCode"].toInt(), 1);

    // Each round applies, accepts, asks for the reward and ends the friendship again, so the
    // second round starts like the first. Just the first one is marked as new, and the cash after
    // both has grown by one.
    for (const int isNew : {1, 0}) {
        other.run("relation/ApplyLifeFriend", {{"fgameuid", client.gameuid}});
        EXPECT_EQ(client.run("relation/AcceptLifeFriend", theOther)["isNew"].toInt(), isNew);
        // The friendship must hold on both sides, so the one who applied has to find the other in
        // the list too.
        EXPECT_TRUE(other.run("GetFriendList")["lifefriendlist"].find("gameuid", client.gameuid));
        client.run("relation/GetAcceptLifeFriendsReward");
        client.run("relation/RemoveLifeFriend", theOther);
    }
    EXPECT_EQ(saved(client.gameuid).count(server::kCash), cash + 1);

    // Applying by game id, accepting from the requests, and then each can visit the other.
    other.run("relation/ApplyLifeFriend", {{"fgameuid", client.gameuid}});
    EXPECT_TRUE(client.run("GetFriendList")["friendApplylist"].find("gameuid", other.gameuid));
    client.run("relation/AcceptLifeFriend", theOther);
    EXPECT_EQ(client.run("GetFriendInfo", {{"fgameuid", other.gameuid}})["gameuid"].toInt(), other.gameuid);
    EXPECT_EQ(other.run("GetFriendInfo", {{"fgameuid", client.gameuid}})["gameuid"].toInt(), client.gameuid);

    EXPECT_EQ(client.run("user/BindFacebookID", {{"fbUid", "fb7"}})["code"].toInt(), 1);
    // A Facebook id belongs to one farm. The second player is refused and told whose farm holds
    // it.
    const Json taken = other.run("user/BindFacebookID", {{"fbUid", "fb7"}});
    EXPECT_EQ(taken["code"].toInt(), 3);
    EXPECT_EQ(taken["gameuid"].toInt(), client.gameuid);
}

// A neighbour accepts at once, but not into a full list: by game id or from the recommended, the fifty-first friend is
// the last, as on acceptance.
TEST_F(FriendsOnTheWire, ANeighbourIsNoFriendBeyondAFullList) {
    logInAs("new", [](server::Account& account) {
        // Counts on the length of the list itself, so it ends at fifty whatever the new account
        // held before. The ids start far above those of the neighbours and cannot clash with them.
        for (int gameuid = 200001; account["friends"]["lifefriendlist"].size() < 50; ++gameuid)
            account["friends"]["lifefriendlist"].push(gameuid);
    });
    EXPECT_EQ(client.run("relation/ApplyLifeFriend", {{"fgameuid", 4001}})["retCode"].toInt(), 0);
    // The neighbour before this one took the last place, number 51, so this one gets another
    // return code.
    EXPECT_EQ(client.run("relation/ApplyLifeFriend", {{"fgameuid", 4002}})["retCode"].toInt(), 2);
    client.run("relation/AddFriendActivity", {{"action", "addAll"}, {"fgameuids", Json::array({"4003"})}});
    // The account is read after both attempts, since the answer to the second is not looked at.
    // The length and the two missing ids show that neither got in.
    const server::Account account = saved();
    const Json& friends = account["friends"]["lifefriendlist"];
    EXPECT_EQ(friends.size(), 51u);
    for (const int neighbour : {4002, 4003}) EXPECT_EQ(std::ranges::count(friends, neighbour, &Json::toInt), 0);
}

}  // namespace

// The back key and the home button, pressed together on a friend's farm, ask for the own farm once: the loading popup
// that the key brings up cancels the press on the button. Should two answers come all the same, the farm is still
// built once.
TEST_F(Friends, HomeAskedForTwiceOnAFriendsFarmIsBuiltOnce) {
    start();
    const std::size_t homeViews = QVGameController::shared()->getIsoStage()->getViews().size();
    // Leaves Bush's farm on the screen with the records cleared and the replies held, so that the
    // requests counted later are those for the way home, and none is answered before the second
    // one is made.
    const auto visitBush = [&] {
        openBar();
        game.pressText("BUSH");
        ASSERT_TRUE(game.waitUntil([&] { return QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
        game.clearRecords();
        game.holdReplies(true);
    };
    // Lets the replies through and compares two things: how many times the farm was asked for, and
    // whether it has as many views as before the visit. Building it twice would show in the
    // second.
    const auto arriveHome = [&](std::size_t asked) {
        game.holdReplies(false);
        ASSERT_TRUE(game.waitUntil([&] { return !QVGameController::shared()->isVisitFriendHome() && !game.popup(); }));
        game.settle();
        EXPECT_EQ(game.sent("LoadWorld").size(), asked);
        EXPECT_EQ(QVGameController::shared()->getIsoStage()->getViews().size(), homeViews);
    };

    visitBush();
    game.touchLikeAPerson();
    game.touchDown(game.aimAt(game.find("onGoHomeBtn")));
    // The frames between the touches let the key's popup come up while the finger is still on the
    // button.
    game.step(3);
    game.back();
    game.step(3);
    game.touchUp();
    game.touchLikeAPerson(false);
    arriveHome(1);

    visitBush();
    // Calls the controller directly, past the popup that protects the button. Two requests go out
    // and two answers come back, and the number of views must still be that of one farm.
    QVGameController::shared()->loadWorld();
    QVGameController::shared()->loadWorld();
    arriveHome(2);
}
