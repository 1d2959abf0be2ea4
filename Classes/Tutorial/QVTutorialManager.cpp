/*
 * Plays the feature guides, which share one script, one guide to a start. updateStateArr() skips
 * to the first guide whose flag is set; when a guide's last message comes, receiveMsg() clears its
 * flag, so that the next start does not choose it again, and stops the run.
 */
#include "Tutorial/QVTutorialManager.h"

#include "Controller/QVGameController.h"
#include "Ext/Notifications.h"
#include "Model/QVGameSession.h"
#include "Tutorial/QVTAManager.h"

namespace Tolvane {
namespace {

struct Guide {
    int QVGameSession::*flag;
    std::string_view header;  // the name of its first step
    std::string_view lastMessage;
};

// In the order of precedence.
constexpr Guide kGuides[] = {
    {&QVGameSession::workshopAnimalGuide, "workshopAnimalGuide", "farmlandAnimalClicked"},
    {&QVGameSession::trainGuide, "trainGuide", "moveNpc:exitScence3finished"},
    {&QVGameSession::trainGuide2, "trainGuide2", "moveNpc:exitScence4finished"},
};

}  // namespace

QVTutorialManager::QVTutorialManager() : Shared(featureGuideScript(), Notification::kFeatureGuide) {}

void QVTutorialManager::stop() {
    ScriptRunner::stop();
    QVTAManager::stop();
}

void QVTutorialManager::updateStateArr() {
    for (const Guide& guide : kGuides) {
        // The header row is finished too: if trainGuide is the first flag set, steps 0 to 4 are
        // done and step 5 comes first.
        if (gameSession()->*guide.flag) return finishUpTo(guide.header);
    }
}

void QVTutorialManager::receiveMsg(const std::string& message) {
    for (const Guide& guide : kGuides) {
        // Checked before any step is counted, or the run would go on into the rows of the next
        // guide.
        if (message != guide.lastMessage) continue;
        gameSession()->*guide.flag = 0;
        return stop();
    }
    const int step = getToturialIndexByName(message);
    if (step == kNoStep) return;
    reportIfFurthest("tutorial", step);
    msgHandler(step);
}

void QVTutorialManager::doNextAction(std::string_view action) {
    QVTAManager::shared()->performAction(action);
}

void QVTutorialManager::reportMilestone(int step) {
    QVGameController::shared()->statLogInfo("Milestone,Guide,{},{}", labelOf(step), m_script[step].action);
}

}  // namespace Tolvane
