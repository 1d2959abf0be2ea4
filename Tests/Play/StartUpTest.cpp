/*
 * Launches the game under different conditions and checks what the loading scene shows, what it
 * sends and whether the player ends up on the farm or out of the game. The failure tests first
 * prepare the game and set the fault on the server, the network or the store script, and only then
 * launch, because the login goes out during the launch. They then wait for a dialog, press a
 * button in it and look at the requests recorded and at the user id, which a retry must not
 * change.
 */
#include "Ext/QVViewport.h"
#include "Scene/Director.h"
#include "Script.h"
#include "Support/Scenario.h"
#include "Util/QVGlobalData.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameScene.h"
#include "View/Layer/QVLoadingScene.h"
#include "View/Node/QVProgressBar.h"

namespace {

using namespace support;
using namespace Tolvane;
using server::Fault;
using testing::ElementsAre;
using testing::EndsWith;

class StartUp : public Scenario {
protected:
    // Null when another kind of scene is running, since the cast then fails, so it is of use only
    // between the launch and the fade to the farm.
    static QVLoadingScene* loadingScene() {
        return dynamic_cast<QVLoadingScene*>(Director::shared()->getRunningScene());
    }
    // Dereferences the existing game scene unchecked, so call it after waitForFarm().
    static QVGameIsoStageLayer& stage() { return *QVGameScene::existing()->getStageLayer(); }

    // For starts that end in a dialog instead of the farm. It launches at once, so prepare() and
    // any fault must come before it.
    void launchInto(const std::string& message) {
        game.launch();
        game.waitUntil([&] { return game.showsText(message); });
        game.settle();
    }
};

TEST_F(StartUp, LoadsLogsInAndFadesToTheFarm) {
    game.prepare();
    // With the reply to the login withheld, the bar cannot finish, and its resting place can be
    // checked.
    game.holdReplies(true);
    game.launch();
    // The reference keeps the bar alive, because it is read again after the change of scene has
    // begun.
    const RefPtr<QVProgressBar> bar = loadingScene()->getProgressBar();
    // One step adds 3.33, so the bar should stand at about 8.33.
    EXPECT_NEAR(bar->getPercentage(), 5 + 100.f / 30, 0.01) << "one frame on its way from 5";
    game.wait(1s);
    // The bar waits at 90 for the login; it reaches 100 only after the replies are let go below.
    EXPECT_EQ(bar->getPercentage(), 90);
    EXPECT_FALSE(game.showsText("ID: "));

    game.holdReplies(false);
    game.waitUntil([] { return Director::shared()->isInTransition(); });
    EXPECT_EQ(bar->getPercentage(), 100);
    game.step(3);
    game.screenshot("start-fade");
    game.waitForFarm();
    EXPECT_EQ(stage().getScale(), 1);
    EXPECT_EQ(stage().getPosition(), Point(-2699, -1601));
    EXPECT_FALSE(stage().getViews().empty());
    EXPECT_EQ(UIUtil::getContainerByTag(ContainerTag::kBuilding), stage().getBuildingLayer());
    game.screenshot("start-farm");

    // Read before the quit, to compare with the next launch. Replies are held there, so the ID it
    // shows must come from what the game kept on the device.
    const int gameUid = QVStaticData::shared()->getGameuid();
    game.quit();
    game.holdReplies(true);
    game.launch();
    game.wait(700ms);
    EXPECT_TRUE(game.showsText("ID: " + std::to_string(gameUid)));
    game.screenshot("start-loading");
}

TEST_F(StartUp, TheZoomLimitsFollowTheWindow) {
    struct Case {
        Size window;
        float least;
        float most;
    };
    // The window is chosen at the start, so each round ends with a quit and the next one starts
    // the game anew.
    for (const Case& screen : {Case{{1280, 720}, 0.3375f, 1.999f}, Case{{480, 320}, 0.234f, 0.75f}}) {
        game.start({.window = screen.window});
        const QVViewport& camera = *QVGameScene::existing()->getmapViewLayer();
        EXPECT_NEAR(camera.getZoomLimitationMin(), screen.least, 0.001);
        EXPECT_NEAR(camera.getZoomLimitationMax(), screen.most, 0.001);
        game.screenshot(fmt::format("start-farm-{}", screen.window.width));
        game.quit();
    }
}

TEST_F(StartUp, WithoutANetworkThePlayerCanOnlyLeave) {
    game.prepare();
    // The device itself reports no network here, so the game does not even try to log in. With a
    // network but no server, as in the next test, the dialog offers a retry instead.
    game.script().online = false;
    launchInto("network_error");
    game.screenshot("start-offline");
    game.pressText("exit_game");
    EXPECT_TRUE(game.hasQuit());
    EXPECT_TRUE(game.sent("LoginNew").empty());
}

TEST_F(StartUp, GetsInOnceTheServerIsUp) {
    game.prepare({.window = {480, 320}});
    game.server().stop();
    launchInto("server_error");
    game.screenshot("start-server-down");
    game.server().start();
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_FALSE(game.popup());
}

TEST_F(StartUp, ARetryAfterMaintenanceLogsInAsTheSameUser) {
    game.prepare({.channel = "meizu"});
    game.server().inject({.kind = Fault::Kind::Refuse, .command = "LoginNew", .errorCode = 31});
    launchInto("StopServer");
    const std::string userId = QVGlobalData::shared()->config.deviceUid;
    EXPECT_THAT(userId, testing::StartsWith("meizu"));
    // Longer than the 32 ticks after which a hanging login offers support: a login that was
    // answered, even with a refusal, must have ended that count.
    game.wait(35s);
    EXPECT_FALSE(game.showsText("Connection Report"));

    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(QVGlobalData::shared()->config.deviceUid, userId);
}

TEST_F(StartUp, AnOutdatedGameSendsThePlayerToTheUpdate) {
    game.prepare();
    game.server().inject({.kind = Fault::Kind::BadVersion, .url = "https://velmoria.example/update"});
    launchInto("needNewVersions");
    game.pressText("ok");
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://velmoria.example/update"));
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(StartUp, AHangingLoginOffersSupportOnThe32ndTick) {
    game.prepare();
    game.holdReplies(true);
    game.launch();
    // The ampersand and the space must be escaped in the address, as a%26b%20c; a bare ampersand
    // would cut the id short and begin another parameter.
    QVGlobalData::shared()->config.deviceUid = "a&b c";
    // The ticks are a second apart, so 31.5 s lies before the 32nd and the further second passes
    // it.
    game.wait(31500ms);
    EXPECT_FALSE(game.showsText("Connection Report"));
    game.wait(1s);
    game.screenshot("start-hanging");
    // The second tap must open nothing more: exactly one address is expected.
    for (int presses = 0; presses < 2; ++presses) game.tap(Point{512, 77});
    EXPECT_THAT(game.openedUrls(), ElementsAre(EndsWith("/open.php?appid=velmoria-google&userid=a%26b%20c")));
}

TEST_F(StartUp, ALateStoreIsAskedAfterFourSecondsAndAgainByTheButton) {
    game.prepare({.channel = "amigo"});
    game.script().channelLogin.outcome = host::Outcome::Fail;
    game.launch();
    game.wait(3500ms);
    EXPECT_FALSE(game.showsText("登录游戏"));
    game.wait(2s);
    // By 5.5 s the store has been asked and has failed. No user is known, so no login may go to
    // the server.
    EXPECT_TRUE(game.sent("LoginNew").empty());

    game.script().channelLogin.outcome = host::Outcome::Succeed;
    game.pressText("登录游戏");
    game.waitForFarm();
    EXPECT_THAT(QVGlobalData::shared()->config.deviceUid, testing::StartsWith("amigo"));
}

TEST_F(StartUp, AFailedCheckOfTheStoresLoginIsRepeatedAndOpensNoOtherFarm) {
    game.prepare({.channel = "xiaomi"});
    // The injected faults name no command, so they meet the first request of the launch, which for
    // this store is the check of its session and not LoginNew.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { game.server().stop(); }, "refresh_game"},
        {[&] { game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = 29}); }, "refresh_game"},
        {[&] { game.server().inject({.kind = Fault::Kind::GarbleReply}); }, "ok"},
    };
    for (const auto& [fail, button] : failures) {
        fail();
        launchInto("server_error");
        game.server().start();
        game.pressText(button);
        game.waitForFarm();
        // A retry that made up a user of its own would get past the dialog too, but onto another
        // farm.
        EXPECT_EQ(QVGlobalData::shared()->config.deviceUid, "xiaomiplayer1");
    }
}

// Neither store names the player a second time for a retry. The first does so once, unasked, at launch; the second is
// asked once, by the tick, a few seconds after the start.
class StoreAtStartUp : public StartUp, public testing::WithParamInterface<const char*> {};

TEST_P(StoreAtStartUp, ARetryAfterAFailedLoginKeepsThePlayerThatTheStoreNamed) {
    const std::string channel = GetParam();
    game.prepare({.channel = channel});
    game.server().inject({.kind = Fault::Kind::HttpError, .command = "LoginNew", .errorCode = 500});
    launchInto("server_error");
    game.pressText("ok");
    game.waitForFarm();
    // One login that failed and one retry.
    EXPECT_EQ(game.sent("LoginNew").size(), 2u);
    EXPECT_EQ(QVGlobalData::shared()->config.deviceUid, channel + "player1");
}

INSTANTIATE_TEST_SUITE_P(StartUp, StoreAtStartUp, testing::Values("kuaiyong", "huawei"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StartUp, AnExpiredSessionDuringTheLoginLogsInAgain) {
    game.prepare();
    game.server().inject({.kind = Fault::Kind::Refuse, .command = "LoginNew", .errorCode = 29});
    launchInto("server_error");
    game.pressText("refresh_game");
    game.waitForFarm();
    EXPECT_EQ(game.sent("LoginNew").size(), 2u);
}

TEST_F(StartUp, ALaterLoadingSceneOnlyAnswersReloads) {
    game.start();
    QVLoadingScene* later = QVLoadingScene::create();
    EXPECT_FALSE(later->getProgressBar()) << "only the first loading scene does the first-time work";
    // Drops the requests of the first start, so that the counts below belong to the reload alone.
    game.clearRecords();
    later->onReloadGameNotified();
    game.settle();
    EXPECT_EQ(game.sent("LoadGame").size(), 1u);
    EXPECT_TRUE(game.sent("LoginNew").empty());
    EXPECT_EQ(Director::shared()->getRunningScene(), QVGameScene::scene());
}

}  // namespace
