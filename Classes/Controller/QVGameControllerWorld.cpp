// Going home and visiting a friend.

#include "Controller/PetManger.h"
#include "Controller/QVExpanedWallController.h"
#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Controller/QVIsoInitManager.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPeddlersManager.h"
#include "Controller/QVTextureController.h"
#include "Ext/QVViewport.h"
#include "Ext/SafeNotificationCenter.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTANewManager.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVGlobalDefine.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

constexpr int kSlowVisitSeconds = 5;
constexpr GridPoint kMiddleOfBushFarm{9, 11};

void dropTexturesOfLastFarm() {
    if (QVGlobalData::shared()->config.clearTextureCache) QVTextureController::shared()->removeUnusedTextureCache();
}

}  // namespace

void QVGameController::loadWorld(bool, bool) {
    const int request = ++m_farmsAsked;
    leaveFarm(true);
    doLoadWorld(forFarmAsked(request, &QVGameController::doLoadWorldSuccess), nullptr);
    Gui::shared()->updateGohomeBtn();
}

void QVGameController::doLoadWorld(Callback* onSuccess, Callback* onFail) {
    sendResendable(QVNetCommand::create("LoadWorld"), onSuccess, onFail);
}

void QVGameController::doLoadWorldSuccess(QVNetResult* result) {
    QVGlobalDefine::shared()->setCurTimeSecond(CommUtil::getCurrentTime());
    const Dictionary* world = result->getResultData();
    if (!world) return QVNetCommand::showSeverErrPopup();

    // The way home may have been asked twice, by the back key and the button, and the second answer would build the
    // farm again over that of the first.
    leaveFarm(false);
    activePlayer()->initBuildings(world);
    gameSession()->loadGuides(*world);
    addPlayerMapObjects(activePlayer());
    if (gameSession()->useGuide1) {
        QVNewTutorialManager::shared()->start();
    } else {
        QVNewTutorialManager::shared()->stop();
    }
    closeLoadingScreen();
    gameSession()->completeTasksDoneAway();
    dropTexturesOfLastFarm();
}

void QVGameController::goHomeBack(QVNetResult* result) {
    doLoadGameSuccess(result);
    closeLoadingScreen();
}

void QVGameController::reloginGoHomeBack(QVNetResult* result) {
    goHomeBack(result);
    SafeNotificationCenter::shared()->postNotification(Notification::kReloginSuccess, result);
}

// A friend from the store channel has no game uid.
bool QVGameController::isFarmOnScreen(const QVPlayer& player) const {
    if (player.gameuid == 0) return m_neighbor && m_neighbor->uid == player.uid;
    return player.gameuid == (m_neighbor ? m_neighbor.get() : activePlayer())->gameuid;
}

bool QVGameController::canVisit(int gameUid) const {
    return gameUid != activePlayer()->gameuid && !(m_neighbor && m_neighbor->gameuid == gameUid);
}

void QVGameController::visitNeighbor(int friendGameUid, const std::string& friendUid, bool openTradeOnArrival) {
    showLoadingScreen();
    m_visitStartTime = CommUtil::getCurrentTime();
    m_openTradeOnArrival = openTradeOnArrival;
    marketNeedsRefresh = openTradeOnArrival;
    m_isLoadingWorld = true;
    const int request = ++m_farmsAsked;
    sendResendable(QVNetCommand::create("GetFriendInfo")->add("fgameuid", friendGameUid)->add("fuid", friendUid),
                   forFarmAsked(request, &QVGameController::_visitNeighborCB),
                   forFarmAsked(request, &QVGameController::_visitNeighborFailedCB));
}

// Each of these answers builds a farm on the map that its request emptied. One that comes after the player asked for
// another farm would build on that one's map: a friend's farm under the player's own after a login again, which then
// stays a visit, or a second copy of every view.
Callback* QVGameController::forFarmAsked(int request, void (QVGameController::*answer)(QVNetResult*)) {
    return Callback::create(this, [this, request, answer](Ref* result) {
        if (request == m_farmsAsked) (this->*answer)(dynamic_cast<QVNetResult*>(result));
    });
}

void QVGameController::_visitNeighborCB(QVNetResult* result) {
    QVGameSession* session = gameSession();
    session->publicMerchants(MissionId::kVisitFriend);
    if (session->useGuide1) QVTANewManager::shared()->removeArrow();
    _clearCurData();
    if (CommUtil::getCurrentTime() - m_visitStartTime > kSlowVisitSeconds) statLog("toolang");
    m_isLoadingWorld = false;
    const Dictionary* farm = result->getResultData();
    if (!farm) return QVNetCommand::showSeverErrPopup();

    m_neighbor = QVPlayer::create();
    m_neighbor->setData(farm);
    session->setChannalFriendProperty(m_neighbor);
    if (m_neighbor->isNPC() && QVStaticData::shared()->getVisitBush() == BushVisit::kInvited) arriveAtBushForTutorial();
    m_neighbor->initBuildings(farm);
    if (const Dictionary* stall = farm->dictionary("tradelist")) session->initTradeList(stall);
    session->loadTrain(*farm);

    addPlayerMapObjects(m_neighbor);
    Gui::shared()->updateGohomeBtn();
    closeLoadingScreen();
    if (m_openTradeOnArrival) TradePopup::shared()->open();
    dropTexturesOfLastFarm();
}

void QVGameController::arriveAtBushForTutorial() {
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "enterBushHome");
    QVStaticData::shared()->setVisitBush(BushVisit::kArrived);
    QVTAConfig::shared()->setAction("Gui,0");
    m_viewport->scrollTo(UIUtil::moveToCenterPostion(QVMap::gridToOpengl(kMiddleOfBushFarm)));
    m_viewport->zoomToSmooth(QVViewport::getResolutionRate(), 0);
}

void QVGameController::_visitNeighborFailedCB(QVNetResult* result) {
    m_isLoadingWorld = false;
    // A refusal by the server keeps the command's own dialog. Otherwise the farm on screen is still good.
    if (result->getErrorCode() >= kNetSuccess) return;
    showServerErrorPopup(localized("server_error"), nullptr, nullptr, localized("ok"), localized("cancel"),
                         QVConfirmLayer::SERVER_ERROR, nullptr);
}

void QVGameController::leaveFarm(bool showLoading) {
    if (showLoading) showLoadingScreen();
    _clearCurData();
    PetManger::shared()->clearMyPetData();
    // A visit that ended without an answer has left it set.
    m_isLoadingWorld = false;
}

void QVGameController::_clearCurData() {
    if (m_viewport) {
        m_viewport->unscheduleAll();
        // The first truck's drive and the neighbour's walk hold the camera until they arrive, which they never do
        // once their map is gone.
        m_viewport->setMovable(true);
        m_viewport->setTouchable(true);
    }
    QVIsoInitManager::shared()->clear();
    if (m_stage) m_stage->dispose();
    m_pendingPurchases.clear();
    activePlayer()->dispose();
    m_neighbor.reset();
    gameSession()->removeNeighborData();
    _stopManagers();
}

void QVGameController::_stopManagers() {
    PetManger::shared()->stop();
    QVNpcManager::shared()->stop();
    QVPeddlersManager::shared()->stop();
    QVExpanedWallController::shared()->dispose();
    QVIsoDecLinkController::shared()->stop();
    if (gameSession()->isUserGuideStarted()) QVTutorialManager::shared()->stop();
    if (gameSession()->isNewbieGuideStarted()) QVNewTutorialManager::shared()->stop();
}

}  // namespace Tolvane
