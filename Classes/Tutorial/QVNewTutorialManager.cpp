#include "Tutorial/QVNewTutorialManager.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVNextDayLoginManager.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPeddlersManager.h"
#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Ext/Notifications.h"
#include "Ext/QVDevice.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVBushNpc.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTANewManager.h"
#include "Tutorial/QVTAction.h"
#include "Util/OrderUtil.h"
#include "Util/QVStaticData.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/QVIsoTruck.h"

namespace Tolvane {
namespace {

constexpr int kEndsTutorial = 2;  // as "isInit", it tells the server that the tutorial is over

bool asksThePlayer(std::string_view action) {
    return action.starts_with("showArrow") || action == "justWait:null" || action.starts_with("setTwink:ShopUI");
}

void armMysteryBox() {
    QVNextDayLoginManager::shared()->setData();
    QVNextDayLoginManager::shared()->start();
}

void callFirstVisitor() {
    QVNetCommand::create(OrderCommand::kAddNew)
        ->add("isInit", kEndsTutorial)
        ->add("ordertype", OrderKind::kNpc)
        ->add("itemindex", kVisitorOrderId)
        ->send();
    gameSession()->initNpcList();
    QVNpcManager::shared()->addNpc(true, true);
}

}  // namespace

QVNewTutorialManager::QVNewTutorialManager() : Shared(newbieScript(), Notification::kNewbieTutorial) {}

void QVNewTutorialManager::stop() {
    ScriptRunner::stop();
    QVTANewManager::stop();
    m_reportedSteps.clear();
}

QVNewbieNpc* QVNewTutorialManager::getNewbieNpc() {
    return dynamic_cast<QVNewbieNpc*>(QVTAction::firstViewOf(kGuideItemId));
}

QVBushNpc* QVNewTutorialManager::getBushNpc() {
    return dynamic_cast<QVBushNpc*>(QVTAction::firstViewOf(kBushItemId));
}

QVIsoPlayerNpc* QVNewTutorialManager::getPeddler() {
    return dynamic_cast<QVIsoPlayerNpc*>(QVTAction::firstViewOf(kPeddlerItemId));
}

// Resuming

void QVNewTutorialManager::updateStateArr() {
    if (gameSession()->peddlerGuide) return finishUpTo("donkeyGuide");
    // These two stages of the visit are the names of steps too.
    const char* stage = QVGameController::shared()->isVisitFriendHome() ? BushVisit::kArrived : BushVisit::kBackHome;
    if (QVStaticData::shared()->getVisitBush() == stage) return finishUpTo(stage);
    if (!gameSession()->guideInfo1.empty()) restoreFromRecord(gameSession()->guideInfo1);
}

void QVNewTutorialManager::restoreFromRecord(const std::string& record) {
    bool hasGoneOn = false;
    for (const std::string& entry : splitText(record, ',')) {
        const std::vector<std::string> fields = splitText(entry, ':');
        if (fields.size() < 2) continue;
        const std::string& message = fields[0];
        // The device saw the farewell, and the server, which still counts the tutorial on, never heard of it: the
        // connection was lost, or the app killed, before the command that tells it went out.
        if (message == "SecondOrderFinished" && QVStaticData::shared()->getVisitBush() == BushVisit::kFinished) {
            return endTutorial();
        }
        const int step = getToturialIndexByName(message);
        if (step == kNoStep) continue;
        restoreStep(step, toInt(fields[1]));
        hasGoneOn = true;
    }
    // No lesson finishes the welcome, which greets a new farm and says that its wheat is ripe: one who comes back
    // to a farm that has gone on from there is not welcomed again.
    if (hasGoneOn) finishStep(getToturialIndexByName("closeIntroTip:introTip_bgIntro"));
    // The level-up dialog and the truck's first arrival, which these steps wait for, do not come again.
    if (activePlayer()->level >= QVIsoTruck::kUnlockLevel) {
        finishSteps(getToturialIndexByName("closeIntroTip:npcTip_waitLevel4"), getToturialIndexByName("TruckCome"));
    }
}

void QVNewTutorialManager::restoreStep(int step, int count) {
    const TutorialStep& row = m_script[step];
    if (getCount(step) == 0) setCount(step, std::min(count, row.count));
    if (row.message == QVIsoPasture::kSpeedUpStep) QVIsoPasture::setTutorialSpeedUps(count);
    if (count < row.count || !row.relation) return;
    finishRelateSteps1(step, row.relation->before);
    finishRelateSteps2(step, row.relation->after);
}

// Running

void QVNewTutorialManager::doNextAction(std::string_view action) {
    QVTANewManager::shared()->performAction(action);
}

bool QVNewTutorialManager::countsItself(const TutorialStep& step) const {
    if (step.action == "truckAction:addTruck" && QVNpcManager::shared()->hasTruck()) return true;
    return ScriptRunner::countsItself(step) || step.verb() == "clickBtn" || step.verb() == "settingFin";
}

void QVNewTutorialManager::receiveMsg(const std::string& message) {
    if (message == "npcClicked") return replayAni();
    if (message == "npcExit") return finishTutorial();
    if (message == "donkeyUiClosed") {
        gameSession()->peddlerGuide = 0;
        return stop();
    }

    if (message == "closeIntroTip:introTip_goFriendHome") QVStaticData::shared()->setVisitBush(BushVisit::kInvited);
    if (message == "closeIntroTip:introTip_invistFriend") armMysteryBox();
    if (message == "closeIntroTip:tutorial_donkeyGuideTip") QVPeddlersManager::shared()->onClick(getPeddler());
    countMessage(message);
}

void QVNewTutorialManager::countMessage(const std::string& message) {
    const int step = getToturialIndexByName(message);
    if (step == kNoStep) return;
    reportIfFurthest("tutorial2", step);
    if (std::ranges::find(m_reportedSteps, step) == m_reportedSteps.end()) {
        m_reportedSteps.push_back(step);
        report("tutorial3", step);
    }
    msgHandler(step);
}

void QVNewTutorialManager::reportMilestone(int step) {
    QVGameController::shared()->statLogInfo("Milestone,Guide,{},{}", labelOf(step), m_script[step].message);
}

void QVNewTutorialManager::replayAni() {
    const int current = getCurrentStep();
    if (!asksThePlayer(m_script[current].action)) return;
    const int first = std::max(0, current - m_script[current].relation.value_or(TutorialStep::Reach{}).before);
    for (int step = current; step >= first; --step) {
        if (m_script[step].verb() != "showAniDlg") continue;
        QVPopupManager::shared()->closeAll();
        // The steps after it stay finished, so the tutorial comes back to where it is now.
        return setCount(step, 0);
    }
}

void QVNewTutorialManager::finishTutorial() {
    QVDevice::mobileAppTrackAction("guideFinished");
    QVDevice::kochavaTrackAction("guideFinished");
    endTutorial();
}

void QVNewTutorialManager::endTutorial() {
    gameSession()->useGuide1 = 0;
    stop();
    QVStaticData::shared()->setVisitBush(BushVisit::kFinished);
    callFirstVisitor();
}

}  // namespace Tolvane
