// The controller's life, its dialogs and the version check.

#include "Controller/QVGameController.h"

#include <algorithm>

#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Ext/SafeNotificationCenter.h"
#include "Map/QVTileManager.h"
#include "Model/QVPlayer.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Notice/QVVersionUpdateLayer.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameUILayer.h"

namespace Tolvane {

// Both are defaulted here, where QVPlayer is a complete type; the header only forward-declares it.
QVGameController::QVGameController() = default;
QVGameController::~QVGameController() = default;

bool QVGameController::init() {
    QVTileManager::shared()->initGrids();
    // Followed from init() on, unlike the notifications in registerForNotify(), which wait until
    // that method is called.
    NotifyUtil::shared()->addObserver(this, &QVGameController::forgetAccount, Notification::kSessionReplaced);
    return true;
}

// Held as a weak pointer, like the UI layer and the viewport, so the controller does not keep the
// scene alive; users must check for null.
void QVGameController::setIsoStage(QVGameIsoStageLayer* stage) {
    m_stage = stage;
}

void QVGameController::setUILayer(QVGameUILayer* layer) {
    m_uiLayer = layer;
}

void QVGameController::setMapViewport(QVViewport* viewport) {
    m_viewport = viewport;
}

// A strong reference, unlike the scene's parts. It also decides whose farm is shown:
// isVisitFriendHome() is true exactly while a neighbor is set, so null means the own farm.
void QVGameController::setNeighbor(QVPlayer* neighbor) {
    m_neighbor = neighbor;
}

void QVGameController::registerForNotify() {
    SafeNotificationCenter* center = SafeNotificationCenter::shared();
    center->addObserver(this, &QVGameController::onReloadGameNotified, Notification::kReloadGame);
    center->addObserver(this, &QVGameController::onReloginGameNotified, Notification::kReloginGame);
    center->addObserver(this, &QVGameController::shakeChest, Notification::kUserShake);
}

void QVGameController::showLoadingScreen() {
    // Behind other popups it might get its turn only after the farm has loaded, and then nothing would close it.
    QVPopupManager::shared()->showPopup(loadScreen::shared(), nullptr, nullptr, QVPopupManager::Place::Front);
}

// Building a farm may have brought up a dialog in its place, which must stay.
void QVGameController::closeLoadingScreen() {
    QVPopupManager* popups = QVPopupManager::shared();
    if (dynamic_cast<loadScreen*>(popups->getCurrentPopup())) popups->closePopup();
}

void QVGameController::showServerErrorPopup(const std::string& info, Callback* onOk, Callback* onCancel,
                                            const std::string& okText, const std::string& cancelText,
                                            std::string_view type, Callback* onClose) {
    QVConfirmLayer::ask({info, okText, cancelText, onOk, onCancel, onClose}, type,
                        UIUtil::getContainerByTag(ContainerTag::kPopup));
}

void QVGameController::updateVersion() {
    const std::string newest = QVStaticData::shared()->getNewVersion();
    // An empty text means that no version was announced. An equal version is not below, so it
    // opens no dialog either.
    if (!newest.empty() && isVersionBelow(QVDevice::getVersionName(), newest)) QVVersionUpdateLayer::shared()->open();
}

void QVGameController::versionUpdateCallback() {
    // The address from a "badversion" login reply wins; without one the market page is opened.
    // This has to come before exitGame().
    QVDevice::openURL(updateUrl.empty() ? QVDevice::getMarketUrl() : updateUrl);
    QVDevice::exitGame();
}

// Walks both versions from the left and lets the first differing part decide. For "1.9" and "1.10"
// the first parts are equal, then 9 is less than 10, so the result is true; as plain text "9"
// would come after "10".
bool QVGameController::isVersionBelow(std::string_view version, std::string_view other) {
    std::vector<std::string> ours = splitText(version, '.');
    std::vector<std::string> theirs = splitText(other, '.');
    // The shorter version is padded with "0" parts, so "2.1" and "2.1.0" count as equal and both
    // indexes below stay in range.
    const std::size_t length = std::max(ours.size(), theirs.size());
    ours.resize(length, "0");
    theirs.resize(length, "0");
    for (std::size_t i = 0; i < length; ++i) {
        const std::optional<int> ourNumber = parseInt(ours[i]);
        const std::optional<int> theirNumber = parseInt(theirs[i]);
        // Numbers are compared only if both parts parse; otherwise both are compared as text.
        const auto order = ourNumber && theirNumber ? *ourNumber <=> *theirNumber : ours[i] <=> theirs[i];
        if (std::is_neq(order)) return std::is_lt(order);
    }
    return false;
}

}  // namespace Tolvane
