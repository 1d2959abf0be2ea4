/*
 * Checks the calls between the game and its Java side, using a simulated Java that records what it
 * is asked and answers as the script says. Native helpers such as `QVUtilies` and
 * `QVLocalNotification` turn their arguments into Java calls, and results that come later are
 * posted through the notification center. Tests therefore listen first, trigger the call, let game
 * time pass and then read the posts or the recorded calls. The two `SysUtilies` tests cover plain
 * text and array helpers.
 */
#include "Ext/JavaClass.h"
#include "Ext/NativeEntry.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Ext/WebView.h"
#include "Java/JavaTable.h"
#include "Scene/GLView.h"
#include "Script.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVUtilies.h"
#include "Util/SysUtilies.h"

namespace {

using namespace support;
using namespace Tolvane;
using testing::ElementsAre;
using Texts = GameDriver::Texts;

class JavaBridge : public Scenario {
protected:
    void SetUp() override { game.prepare(); }

    // Collects the objects that are posted under the name.
    std::vector<RefPtr<Ref>>& listenTo(const char* name) {
        // A `std::map` keeps its elements in place, so this reference stays valid for the observer
        // and the caller when further names are added. The list grows as posts arrive, even after
        // the method has returned.
        std::vector<RefPtr<Ref>>& posts = m_posts[name];
        SafeNotificationCenter::shared()->addObserver(
            m_observer.get(), [&posts](Ref* object) { posts.emplace_back(object); }, name);
        return posts;
    }

private:
    std::map<std::string, std::vector<RefPtr<Ref>>> m_posts;
    RefPtr<Ref> m_observer = makeRef<Ref>();
};

TEST_F(JavaBridge, MissingMethodsGiveTheirFallbacks) {
    // With no backend at all each getter falls back to a value of its own: the network counts as
    // available and the device as newly installed.
    Java::setBackend(nullptr);
    const auto& logouts = listenTo(Notification::kFBLogoutSuccess);
    QVUtilies::fbLogout();
    EXPECT_TRUE(logouts.empty());
    EXPECT_EQ(QVDevice::getLanguage(), "en");
    EXPECT_EQ(QVDevice::getVersionCode(), -1);
    EXPECT_TRUE(QVDevice::isNetworkAvaible());
    EXPECT_FALSE(QVUtilies::fbIsLogin());
    EXPECT_TRUE(SysUtilies::isNewInstallDevice());
}

TEST_F(JavaBridge, PostsAreReorderedForJava) {
    QVUtilies::fbPublishStory("A", "B", "C", "D", "E", "F");
    QVUtilies::fbPublishFeedDialog("A", "B", "C", "D", "E");
    QVUtilies::fbShare("link");
    // The third and fourth arguments change places on their way to Java. The feed dialog also gets
    // an empty sixth text, and a share has its link in third place.
    EXPECT_THAT(game.javaCalls("publishStory"), ElementsAre(Texts{"A", "B", "D", "C", "E", "F"}));
    EXPECT_THAT(game.javaCalls("publishFeedDialog"), ElementsAre(Texts{"A", "B", "D", "C", "E", ""}));
    EXPECT_THAT(game.javaCalls("publishShareDialog"), ElementsAre(Texts{"", "", "link", ""}));
}

TEST_F(JavaBridge, AFacebookLoginAnswersLaterAndCanFail) {
    const auto& logins = listenTo(Notification::kFBLoginSuccess);
    const auto& profiles = listenTo(Notification::kFBConnectResult);
    game.script().facebookLogin.outcome = host::Outcome::Fail;
    QVUtilies::fbLogin();
    game.settle();
    EXPECT_FALSE(QVUtilies::fbIsLogin());

    // Assigning a new value resets the other fields too, so the failure set above is gone and only
    // the delay remains.
    game.script().facebookLogin = {.delayFrames = 60};
    QVUtilies::fbLogin();
    game.wait(1s);
    // After one second only the failed login has answered, since the second one is still under
    // way.
    EXPECT_EQ(logins.size(), 1u);
    game.wait(2s);
    ASSERT_EQ(logins.size(), 2u);
    // Failure and success are posted under the same name, so a listener has to look at the posted
    // value.
    EXPECT_FALSE(dynamic_cast<Boolean&>(*logins[0]).value());
    EXPECT_TRUE(dynamic_cast<Boolean&>(*logins[1]).value());
    EXPECT_TRUE(QVUtilies::fbIsLogin());
    const auto& profile = dynamic_cast<QVFacebookRequestResult&>(*profiles.at(0));
    EXPECT_EQ(profile.getUserID(), game.script().facebookUser.uid);
    EXPECT_EQ(profile.getFriendList().at(1).getUserName(), game.script().facebookPlayers[1].name);
}

TEST_F(JavaBridge, OnlyWebAddressesReachTheBrowser) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://velmoria.example/"}) QVDevice::openURL(url);
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://velmoria.example/"));
}

TEST_F(JavaBridge, SixNotificationsAnHourAheadAreScheduledALoginAndAllAreCounted) {
    QVLocalNotification* notifications = QVLocalNotification::shared();
    // An hour is the shortest time ahead: 3599 seconds are refused and 3600 are accepted.
    EXPECT_FALSE(notifications->send("too soon", 3599, "crop"));
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(notifications->send("ripe", 3600, "crop"));
    EXPECT_FALSE(notifications->send("one too many", 7200, "crop"));
    // Resetting opens the limit of six again but leaves the counts for each kind as they are.
    notifications->resetNotifySendCount();
    EXPECT_TRUE(notifications->send("title", "text", 7200, "id", "extra", "train"));

    // Refused notifications count as well: one too soon, six sent and one too many make 8. Java
    // saw only seven calls, the six and the one for the train.
    EXPECT_EQ(notifications->getNotifyCount("crop"), 8);
    EXPECT_EQ(notifications->getNotifyCount("pig"), 0);
    const std::vector<Texts> calls = game.javaCalls("sendNotify");
    ASSERT_EQ(calls.size(), 7u);
    // Without an id of its own, a notification gets one made from the present game time.
    EXPECT_EQ(calls.front()[2], "Darlo_FARM_NotifyId" + std::to_string(game.now()));
    // The seconds move to the end, and the kind, "train", is not passed to Java.
    EXPECT_EQ(calls.back(), (Texts{"title", "text", "id", "extra", "7200"}));
}

TEST_F(JavaBridge, ThePushTokenIsKeptUntilTheAppIsUpdated) {
    const auto tokenWhenJavaHas = [this](const char* token) {
        game.java().defineText(JavaClass::kNotifyUtil, "getParseNotifyToken", token);
        return QVLocalNotification::shared()->getPushServiceNotifyToken();
    };
    // An empty answer is not kept, so Java is asked again the next time.
    EXPECT_EQ(tokenWhenJavaHas(""), "");
    EXPECT_EQ(tokenWhenJavaHas("first"), "first");
    // The kept token hides Java's newer one until the version code changes.
    EXPECT_EQ(tokenWhenJavaHas("second"), "first");
    ++QVGlobalData::shared()->config.versionCode;
    EXPECT_EQ(tokenWhenJavaHas("second"), "second");
}

TEST_F(JavaBridge, TheWebViewIsPlacedInPixelsFromTheTopAndGoesWithItsNode) {
    GLView::shared()->setDesignResolutionSize({960, 640});
    // The surface is twice the design size in both directions, so each design unit becomes two
    // pixels.
    native::surfaceResized(1920, 1280);
    RefPtr<Node> parent = Node::create();
    WebView::create({100, 300}, {400, 300}, parent)->setVisible(false);
    WebView::create({100, 300}, {400, 300}, parent, {10, 20});
    // Java counts y from the top, so the first view is at (640 - 300 - 300) * 2 = 80. Given an
    // offset, the second one does not take off its height: x is (100 + 10) * 2 = 220 and y is (640
    // - 300 - 20) * 2 = 640.
    EXPECT_THAT(game.javaCalls("displayWebView"),
                ElementsAre(Texts{"200", "80", "800", "600"}, Texts{"220", "640", "800", "600"}));
    EXPECT_THAT(game.javaCalls("setWebViewVisible"), ElementsAre(Texts{"4"}));

    // The test holds no view itself; dropping the parent and running a frame has to remove both.
    parent.reset();
    game.step();
    EXPECT_EQ(game.javaCalls("removeWebView").size(), 2u);
}

TEST(SysUtilies, ChecksAndConvertsTexts) {
    // A bar is accepted before the @ and a dash only after it. The next list adds a dot right
    // before the @, an ending of one letter and a missing ending to what is refused.
    for (const char* address : {"a@b.de", "old.mac_donald@big-farm.example.org", "a|b@farm.org"}) {
        EXPECT_TRUE(SysUtilies::isEmailFormat(address)) << address;
    }
    for (const char* address : {"", "old-mac@farm.org", "mac.@farm.org", "mac@farm.o", "mac@farm"}) {
        EXPECT_FALSE(SysUtilies::isEmailFormat(address)) << address;
    }
    // A full date with its year passes, whatever the name suggests.
    EXPECT_TRUE(SysUtilies::isDateFormatMMDD("2025-06-02"));
    EXPECT_TRUE(SysUtilies::isFormatLegel("cow_1", 1));
    EXPECT_FALSE(SysUtilies::isFormatLegel("cow_1", 2));
    // The first two letters and the last ending stay. Each other letter becomes one star, so the
    // lengths remain visible: four for "rmer" and seven for "example".
    EXPECT_EQ(SysUtilies::mailFilter("farmer@example.org"), "fa****@*******.org");
    EXPECT_EQ(SysUtilies::Base64Encode("farm"), "ZmFybQ==");
}

TEST(SysUtilies, ConvertedTextsMoveToTheEndOfTheirArray) {
    Array* array = Array::createWithTexts({"1", "2"});
    Dictionary* nested = Dictionary::create();
    nested->setText("coin", "30");
    array->add(nested);
    SysUtilies::transNetArray(array);
    // Each text is taken out and its number appended, so the dictionary moves from index 2 to 0
    // and the numbers follow at 1 and 2. Indices from before the call are no longer valid.
    EXPECT_EQ(array->at(0), nested);
    EXPECT_EQ(array->get<Integer>(2)->value(), 2);
    EXPECT_EQ(nested->get<Integer>("coin")->value(), 30);
    // A range beyond the end is cut off there: from index 1 only two elements are left.
    EXPECT_EQ(SysUtilies::subArray(array, 1, 9)->count(), 2);
}

TEST_F(JavaBridge, AnOldStyleLabelShrinksAndThenWraps) {
    Label* label = Label::create("", "SecOrigBB.ttf", 40, {200, 0});
    SysUtilies::setLabelString(label, "Golden wheat field");
    // The font shrinks from 40 until the text fits the width of 200, but not below 18. A text too
    // long even then stays at 18 and is wrapped, aligned to the left.
    EXPECT_THAT(label->getFontSize(), testing::AllOf(testing::Gt(18), testing::Lt(40)));
    SysUtilies::setLabelString(label, "A golden wheat field that goes on and on beyond the hills");
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Left);
}

}  // namespace
