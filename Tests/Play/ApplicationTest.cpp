/*
 * Plays the whole game through the fixture's game member and checks how it starts, rests, quits,
 * animates rewards and shows pictures. A test first prepares, starts or launches the game, lets
 * its time pass with wait, and then reads the game's singletons, the screen, or the recorded Java
 * calls and server requests. WebPortrait adds helpers for one path: a bound account, the choice of
 * its web picture, the cache file and the texture made from that file. Its two tests differ in
 * whether the download succeeds.
 */
#include "Account.h"
#include "Controller/CursorController.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVTextureController.h"
#include "Core/Files.h"
#include "Ext/JavaClass.h"
#include "Ext/NativeEntry.h"
#include "Ext/QVUrlImageCache.h"
#include "Ext/SafeNotificationCenter.h"
#include "Input/Input.h"
#include "Java/JavaTable.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Render/Image.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Setting/QVRenameFarmLayer.h"

using namespace Tolvane;
using namespace support;
using namespace testing;

namespace {

using engine::Ref;  // not the matcher

class TheApp : public Scenario {};

TEST_F(TheApp, AsksForTheShortcutOnlyAtItsFirstStart) {
    game.start();
    EXPECT_THAT(game.javaCalls("createShortcut"), SizeIs(1));
    // Without this the call from the first start would still be on record and the second check
    // would count it.
    game.clearRecords();
    game.restart();
    EXPECT_THAT(game.javaCalls("createShortcut"), IsEmpty());
}

TEST_F(TheApp, DescribesTheDeviceAndSpeaksItsLanguage) {
    game.prepare({.language = "de"});
    game.java().defineText(JavaClass::kDeviceUtil, "getModel", "Pad 3,1");
    game.java().defineText(JavaClass::kDevice, "getUid", "42");

    // The Java answers are defined before this look at the config. The comma in "3,1" arrives as a
    // dot, and the uid 42 gets "test" in front.
    EXPECT_EQ(QVGlobalData::shared()->config.model, "Pad 3.1");
    EXPECT_EQ(QVGlobalData::shared()->config.deviceUid, "test42");
    EXPECT_EQ(QVLocalization::shared()->getLanguge(), "de");
}

TEST_F(TheApp, SpeaksChineseWhenItCameFromAChineseStore) {
    game.prepare({.channel = "xiaomi", .language = "de"});
    // The channel outweighs the device's language, which is "de" here.
    EXPECT_EQ(QVLocalization::shared()->getLanguge(), "zh_cn");
}

TEST_F(TheApp, RestsInTheBackground) {
    game.start();
    game.enterBackground();
    EXPECT_FALSE(Director::shared()->isAnimating());
    EXPECT_FALSE(QVAudioEngine::shared()->isBackgroundMusicPlaying());
    // The return matters for the checks above too: a game that never played any music would pass
    // the first pair.
    game.enterForeground();
    EXPECT_TRUE(Director::shared()->isAnimating());
    EXPECT_TRUE(QVAudioEngine::shared()->isBackgroundMusicPlaying());
}

TEST_F(TheApp, QuitsOnAQuickSecondBack) {
    game.start();
    input::backKeyPressed();
    // 1600 ms is too long a pause, so the second press counts as a new first one. The third
    // follows it after 500 + 900 = 1400 ms and quits. The limit therefore lies between 1400 and
    // 1600 ms.
    game.wait(1600ms);
    input::backKeyPressed();
    game.wait(500ms);
    EXPECT_TRUE(game.showsText("twiceToQuit"));
    EXPECT_FALSE(game.hasQuit());
    game.wait(900ms);
    input::backKeyPressed();
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(TheApp, AsksBeforeQuittingWhileCommandsWait) {
    game.start();
    // Held replies keep both commands below unfinished, and that turns quitting into a question.
    game.holdReplies(true);
    for (int count = 0; count < 2; ++count) {
        QVNetCommand* command = QVNetCommand::create();
        command->setCommand("GetFriendList");
        command->send();
    }
    native::postNotification(Notification::kQuitGame);
    game.wait(1s);
    EXPECT_TRUE(game.showsText("surequitGame"));
    EXPECT_FALSE(game.hasQuit());
    game.screenshot("quit-question");

    // The replies are still held, so the player's consent alone is enough to quit.
    QVConfirmLayer::shared()->onOkClick();
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(TheApp, FindsPicturesInSheetsAndAsLooseFiles) {
    game.prepare();
    QVTextureController& pictures = *QVTextureController::shared();
    EXPECT_NE(pictures.createSpriteFromSheet("100021.png"), nullptr);
    // This picture exists only as a loose file, so the strict lookup gives null while the Try
    // variant below finds it. Two of the three calls yield a sprite, yet the count stands at 1.
    EXPECT_EQ(pictures.createSpriteFromSheet("newgrass.png"), nullptr);
    EXPECT_NE(pictures.createSpriteTryFromSheet("newgrass.png"), nullptr);
    EXPECT_EQ(pictures.getSpriteCreateCount(), 1);
}

TEST_F(TheApp, ContainersAreFoundByTagAndReplaceTheirChildren) {
    game.prepare();
    EXPECT_EQ(UIUtil::getContainerByTag(ContainerTag::kPopup), nullptr);
    game.launch();
    game.waitForFarm();
    EXPECT_EQ(UIUtil::getContainerByTag(ContainerTag::kFloor), nullptr);

    Node* cursor = Node::create();
    // Both nodes go in under the same child tag, so the second must push out the first. The final
    // count of 0 proves it: a first node left behind would make it 1.
    for (Node* node : {Node::create(), cursor}) {
        UIUtil::addChildToLayer(ContainerTag::kCursorLayer, node, ContainerTag::kCursor);
    }
    EXPECT_EQ(UIUtil::getContainerByTag(ContainerTag::kCursor), cursor);
    EXPECT_TRUE(UIUtil::skipMoveEvt());
    CursorController::shared()->setMinCursor(cursor);
    CursorController::shared()->removeCursor();
    EXPECT_EQ(UIUtil::getChildCountInLayer(ContainerTag::kCursorLayer), 0);
}

TEST_F(TheApp, ARewardLandsAlsoWithoutItsPicture) {
    game.start();
    game.expectProblem("dragon.png");
    std::vector<Point> landings;
    // Both rewards share this callback, which runs once for a whole reward: two calls with a count
    // of 12 each give two landings, not 24.
    Callback* onLanded =
        Callback::create([&](Ref* icon) { landings.push_back(static_cast<Node*>(icon)->getPosition()); });
    for (const char* image : {"100021.png", "dragon.png"}) {
        UIUtil::playRewardAni({.start = {500, 300}, .ratio = 0.25f, .image = image, .count = 12, .onLanded = onLanded});
    }
    UIUtil::playInputAni({700, 400}, "100021.png", nullptr, 1, 1, 3);
    game.wait(400ms);
    game.screenshot("reward-flight");
    EXPECT_THAT(landings, IsEmpty());

    game.wait(1s);
    // Nothing has landed after 400 ms, everything after 1400 ms. The size is asserted because
    // back() needs an element.
    ASSERT_THAT(landings, SizeIs(2));
    EXPECT_LT(landings.back().distanceTo({256, 888}), 5);
}

// A player who came through Facebook may take that account's picture from the web as the portrait.
class WebPortrait : public Scenario {
protected:
    static void bindFacebook(server::Account& account) {
        account.skipTutorial();
        account.player()["facebookId"] = "fb1000";
    }
    void chooseFacebookPicture() {
        QVUtilies::fbLogin();
        game.show(QVRenameFarmLayer::shared());
        game.press("onPortraitBtn");
        game.press("onChooseBtn", 0);
        game.closePopups();
    }
    int downloads() const {
        return static_cast<int>(std::ranges::count_if(
            game.server().requests(), [](const auto& request) { return request.path.starts_with("/graph/"); }));
    }
    // Derived anew from the active player's picture address at each call, so a player must be
    // loaded.
    static std::string cacheFile() { return QVUrlImageCache::getCachePath(activePlayer()->getFacebookPictureUrl()); }
    const Sprite* portrait() const { return static_cast<const Sprite*>(game.find("m_myPortrait")); }
    // The file is looked for first, so that addImage is not asked for one that has yet to arrive.
    // Comparing pointers works because the cache hands out one texture per path.
    bool showsDownload() const {
        return files::exists(cacheFile()) && portrait()->getTexture() == TextureCache::shared()->addImage(cacheFile());
    }
    // The pixels of the portrait's middle, which nothing else covers; the HUD's buttons pulse beside it.
    std::vector<std::uint8_t> portraitPixels() {
        constexpr int kHalf = 25;
        constexpr int kBytesPerPixel = 4;
        const Image& image = game.drawScreen().image();
        const Point middle = game.pointOf(portrait());
        const int left = static_cast<int>(middle.x) - kHalf;
        // Points count upwards from the bottom, image rows downwards from the top. In an image
        // 1000 high, a middle at y = 900 gives top = 1000 - 900 - 25 = 75, so rows 75 to 124 are
        // read.
        const int top = image.getHeight() - static_cast<int>(middle.y) - kHalf;
        std::vector<std::uint8_t> pixels;
        for (int row = top; row < top + 2 * kHalf; ++row) {
            // Each of the 50 rows adds 50 * 4 = 200 bytes. The square has to lie wholly inside the
            // image.
            const auto line =
                image.getPixels().subspan((row * image.getWidth() + left) * kBytesPerPixel, 2 * kHalf * kBytesPerPixel);
            pixels.insert(pixels.end(), line.begin(), line.end());
        }
        return pixels;
    }
};

TEST_F(WebPortrait, IsDownloadedOnceAndOutlivesTheBackgroundAndALostContext) {
    game.start("new", bindFacebook);
    chooseFacebookPicture();
    ASSERT_TRUE(game.waitUntil([this] { return showsDownload(); }));
    EXPECT_EQ(downloads(), 1);
    game.screenshot("web-portrait");

    const auto before = portraitPixels();
    game.enterBackground();
    game.wait(1s);
    game.enterForeground();
    game.loseGlContext();
    game.wait(1s);
    // Compared inside EXPECT_TRUE, so that a failure does not print the two byte vectors.
    EXPECT_TRUE(portraitPixels() == before);

    game.restart();
    game.closePopups();
    chooseFacebookPicture();
    ASSERT_TRUE(game.waitUntil([this] { return showsDownload(); }));
    // The restarted game takes the picture from its cache file; another download would raise the
    // total to 2.
    EXPECT_EQ(downloads(), 1);
}

TEST_F(WebPortrait, ABrokenDownloadLeavesTheDefaultPictureAndNoFile) {
    game.start("new", bindFacebook);
    game.server().inject({.kind = server::Fault::Kind::GarbleReply, .command = "/graph/"});
    chooseFacebookPicture();
    // A fixed wait instead of waitUntil, because the point is that no picture appears. The count
    // of 1 also shows that the broken download is not repeated in that time.
    game.wait(2s);
    EXPECT_EQ(downloads(), 1);
    EXPECT_FALSE(files::exists(cacheFile()));
    EXPECT_EQ(portrait()->getDisplayFrame(),
              QVTextureController::shared()->createSpriteFrameTryFromSheet("defaultUserImg.png"));
    game.screenshot("web-portrait-broken");
}

}  // namespace
