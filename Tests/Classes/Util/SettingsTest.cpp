/*
 * Checks settings, sound and the notification queue, whose shared objects act on their first use
 * as well as on later calls. The settings tests therefore write their data files or the window
 * size before they ask for the object concerned. GameSound listens for started sounds and collects
 * the file names, so tests can compare what was really played. The queue test runs the scheduler
 * by hand to show at which moment a notification is delivered.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Controller/QVAudioEngine.h"
#include "Ext/NotificationQueueTS.h"
#include "Ext/SafeNotificationCenter.h"
#include "Scene/GLView.h"
#include "Scene/Scheduler.h"
#include "Support/DataFolder.h"
#include "Support/ProblemLog.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVStaticData.h"

using namespace Tolvane;
using namespace testing;

namespace {

using engine::Ref;  // not the matcher

class StoredSettings : public Test {
protected:
    support::DataFolder data;
};

TEST_F(StoredSettings, ShippedValuesAreConvertedAndMissingOnesAreEmpty) {
    data.put("farm_static_data.plist", R"(<plist><dict><key>no</key><string>no</string>
        <key>area</key><string>{{1, 2}, {3.5, 4}}</string></dict></plist>)");
    const QVStaticData& settings = *QVStaticData::shared();

    // The text is not read as a word: "no" counts as true here.
    EXPECT_TRUE(settings.booleanFromKey("no"));
    EXPECT_EQ(settings.rectFromKey("area"), Rect(1, 2, 3.5, 4));
    // A text that holds a rectangle is no point, so the result is the zero point.
    EXPECT_EQ(settings.pointFromKey("area"), Point());
    EXPECT_EQ(settings.stringFromKey("gateway"), "");
    EXPECT_EQ(QVGlobalData::shared()->config.maxBatchCommands, 5);
}

TEST_F(StoredSettings, AMalformedFileIsNamedAndUserSettingsStillOutliveARestart) {
    data.put("farm_static_data.plist", "<plist><dict>");
    // The log must be listening before the first use of QVStaticData, because that is when the
    // broken file is read.
    const support::ProblemLog problems;
    QVStaticData::shared()->setGameuid(42);
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("farm_static_data.plist")));

    // Dropping the shared objects acts as a restart: the next call builds a new one, which can
    // know the id only from what was saved.
    purgeAllShared();
    EXPECT_EQ(QVStaticData::shared()->getGameuid(), 42);
    EXPECT_EQ(QVStaticData::shared()->getMusicVolume(), 1);
}

TEST_F(StoredSettings, TheScreensWidthDecidesHowThriftyTheGameIs) {
    // The pairs around 480 and 1024 pin both limits. Below 1024 skins load lazily, and up to 480
    // popups and textures are cleaned up as well.
    const std::tuple<int, bool, bool> cases[] = {
        {480, true, true}, {481, true, false}, {1023, true, false}, {1024, false, false}};
    for (const auto& [width, isLazy, cleans] : cases) {
        GLView::shared()->setFrameSize({width, 320});
        QVGlobalData::shared()->initConfig();
        const QVConfig& config = QVGlobalData::shared()->config;
        EXPECT_EQ(std::tie(config.lazySkin, config.cleanPopupsOnClose, config.clearTextureCache),
                  std::tie(isLazy, cleans, cleans))
            << width;
    }
}

// Records the file behind each sound that starts, in order.
class GameSound : public StoredSettings {
protected:
    // The observer is added before the audio engine is first used, since the engine starts the
    // music while it is being created.
    GameSound() {
        NotifyUtil::shared()->addObserver(
            listener.get(), [this](Ref* file) { heard.push_back(textOf(file)); }, AudioEngine::kSoundStarted);
    }

    RefPtr<Ref> listener = makeRef<Ref>();
    std::vector<std::string> heard;
};

TEST_F(GameSound, LogicalNamesNeedFullVolumeAndPlainEffectsAny) {
    QVAudioEngine& audio = *QVAudioEngine::shared();
    // The logical name leads to CowMoo.ogg. A plain file name works with its ending but not
    // without it, as "PigCall" shows.
    EXPECT_TRUE(audio.playSound("Cow_hungry_12"));
    EXPECT_TRUE(audio.playSound("PigCall.ogg"));
    EXPECT_FALSE(audio.playSound("PigCall"));

    audio.setEffectsVolume(0.5f);
    // The engine applies a factor of 0.3 to effects: 0.5 becomes 0.15.
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.15f);
    EXPECT_FALSE(audio.playSound("COW_MOO"));
    EXPECT_NE(audio.playEffect("FarmPlant"), 0);
    audio.setEffectsVolume(0);
    EXPECT_EQ(audio.playEffect("FarmPlant"), 0);
    // The music comes first although no line here asks for it, and the refused sounds leave no
    // trace.
    EXPECT_THAT(heard, ElementsAre("ingame_music_01.ogg", "CowMoo.ogg", "PigCall.ogg", "FarmPlant.ogg"));
}

TEST_F(GameSound, MusicThatWasOffStartsOnceWhenTurnedOn) {
    // The volume is stored before the engine exists, so the engine starts up silent.
    QVStaticData::shared()->setMusicVolume(0);
    QVAudioEngine& audio = *QVAudioEngine::shared();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // The first 1 starts the music. Turning it off and on again must not start the file a second
    // time, so it is heard once.
    for (const float volume : {1, 0, 1}) audio.setBackgroundMusicVolume(volume);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_THAT(heard, ElementsAre("ingame_music_01.ogg"));
    EXPECT_EQ(QVStaticData::shared()->getMusicVolume(), 1);
}

TEST_F(GameSound, UnderALimitTheOldestEffectGoesHoweverOftenItPlayed) {
    QVAudioEngine& audio = *QVAudioEngine::shared();
    audio.setEffectLimitSize(2);
    // The order of first loading decides. Playing PigCall again does not renew it, so SheepBaa
    // pushes it out and CowMoo stays.
    for (const char* name : {"PigCall", "CowMoo", "PigCall", "SheepBaa"}) audio.playEffect(name);
    EXPECT_FALSE(audio.isEffectLoaded("PigCall.ogg"));
    EXPECT_TRUE(audio.isEffectLoaded("CowMoo.ogg"));
}

TEST_F(GameSound, WhatOpeningADialogOrAMenuPlaysIsLoadedBeforeItIsHeard) {
    // Nothing is played here: creating the engine has to load these effects by itself.
    for (const char* file : {"FarmPlant.ogg", "PopUpOpen.ogg", "nonModelPopupOpen.ogg", "ClickTip.ogg"}) {
        EXPECT_TRUE(QVAudioEngine::shared()->isEffectLoaded(file)) << file;
    }
}

TEST_F(GameSound, AMissingFileIsLoggedOnce) {
    const support::ProblemLog problems;
    QVAudioEngine::shared()->playEffect("Dragon");
    // The failure is remembered, so the second request stays quiet.
    QVAudioEngine::shared()->playEffect("Dragon");
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("Dragon.ogg")));
}

TEST(NotificationQueue, DeliversInOrderOnTheMainLoopAndRepostsAFrameLater) {
    NotificationQueueTS* queue = NotificationQueueTS::shared();
    const auto observer = makeRef<Ref>();
    std::vector<std::string> heard;
    const auto onNews = [&](Ref* text) {
        heard.push_back(textOf(text));
        // Only the first delivery posts again, otherwise the handler would keep the queue filled
        // for ever.
        if (heard.size() == 1) queue->postNotification("news", makeRef<String>("again"));
    };
    SafeNotificationCenter::shared()->addObserver(observer.get(), onNews, "news");

    // Joining the thread makes sure that "far" is queued before "near", so the expected order is
    // fixed.
    std::thread([queue] { queue->postNotification("news", makeRef<String>("far")); }).join();
    queue->postNotification("news", makeRef<String>("near"));
    EXPECT_THAT(heard, IsEmpty());
    // Posting only stores the notification, and the update delivers it. What a handler posts
    // meanwhile is left for the next round, so "again" is still missing.
    Scheduler::shared()->update(0.1f);
    EXPECT_THAT(heard, ElementsAre("far", "near"));
    // Purging hands out what is still waiting instead of dropping it.
    NotificationQueueTS::purge();
    EXPECT_THAT(heard, ElementsAre("far", "near", "again"));
}

}  // namespace
