// The work of every frame and every second, and the moves to and from the background.

#include <algorithm>

#include "Controller/QVAudioEngine.h"
#include "Controller/QVChestManager.h"
#include "Controller/QVGameController.h"
#include "Core/Clock.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/CommUtil.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

namespace {

constexpr int kLongestBirdPause = 20;
constexpr int kDefaultBackgroundSeconds = 120;
constexpr int kDaysToUnlockShaking = 7;

// A tick may close its own popup or another, so each is looked up when its turn comes.
template <class Kind>
void tickEach(const Dictionary& queue, void (Kind::*tick)()) {
    for (const std::string& name : queue.keys()) {
        if (const RefPtr<Kind> popup = queue.get<Kind>(name)) (popup.get()->*tick)();
    }
}

// What is left of the last period is not carried over. Energy comes back up to the level's most and no further, as
// the server has it: a farm left alone for a day would otherwise show 40/18. Bought energy may lie above it and stays.
void refillEnergy() {
    QVPlayer* player = activePlayer();
    const int now = CommUtil::getCurrentTime();
    if (player->energyTime == 0) player->energyTime = now;
    // In 64 bits, as the server may send any time.
    const std::int64_t periods = (std::int64_t{now} - player->energyTime) / QVPlayer::kSecondsPerEnergy;
    if (periods < 1) return;
    QVNetCommand::create(Command::kEnergy)->add("action", "refresh")->send();
    player->energyTime = now;
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(player->level);
    const std::int64_t room = level ? std::max(0, level->maxVisitEnergy - player->visit_energy) : periods;
    if (const std::int64_t credit = std::min(periods, room); credit > 0) {
        player->updatePlayerData(PlayerValue::kVisitEnergy, static_cast<int>(credit));
    }
}

}  // namespace

void QVGameController::doOnEnterFrame() {
    tickEach<GameUIFactory>(m_enterFrameQueue, &GameUIFactory::onEnterFrame);
    if (gameSession()->isUserGuideStarted()) QVTutorialManager::shared()->onGameTick();
    if (gameSession()->isNewbieGuideStarted()) QVNewTutorialManager::shared()->onGameTick();
    if (QVTAConfig::shared()->isSet("Gui")) Gui::shared()->doOnGameTick();
    if (QVTAConfig::shared()->isSet("ClickTips")) ClickTips::shared()->doOnGameTick();
}

void QVGameController::doOnGameTick() {
    tickEach<QVPopup>(m_gameTickQueue, &QVPopup::onGameTick);
    onGameTickSound();
    refillEnergy();
}

void QVGameController::onGameTickSound() {
    if (m_ticksUntilBirdSong-- > 0) return;
    // The draw is a 31-bit integer scaled in single precision, so the very top of its range rounds to 1 and the
    // pause to kLongestBirdPause + 1.
    const float draw = static_cast<float>(Random::next()) * 0x1p-31f;
    m_ticksUntilBirdSong = 1 + static_cast<int>(static_cast<float>(kLongestBirdPause) * draw);
    QVAudioEngine::shared()->playEffect("BirdSing");
}

void QVGameController::runEnterBackGround() {
    SafeNotificationCenter::shared()->postNotification(Notification::kRunBackground, this);
    m_backgroundTime = Clock::now();
    m_isInForeground = false;
}

void QVGameController::runEnterForeGround() {
    SafeNotificationCenter::shared()->postNotification(Notification::kRunForeground, this);
    const int limit = QVStaticData::shared()->positiveIntFromKey("max_seconds_inbackground", kDefaultBackgroundSeconds);
    if (Clock::now() - m_backgroundTime > limit) m_backgroundTime = 0;
    m_isInForeground = true;
}

bool QVGameController::takeClockSync() {
    return std::exchange(m_needsFirstClockSync, false) || std::exchange(m_isInForeground, false);
}

// It takes two shakes, so that a jolt does nothing.
void QVGameController::shakeChest() {
    if (gameSession()->sevenDayGet != kDaysToUnlockShaking) return;
    m_shakenOnce = !m_shakenOnce;
    if (!m_shakenOnce) QVChestManager::shared()->shakeOnclick();
}

}  // namespace Tolvane
