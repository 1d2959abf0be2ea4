/*
 * Turns device-wide input into actions, and keeps the record that lets touch be switched off and
 * on for many layers at once. init() hooks it to the back key, the accelerometer and the quit
 * notification. Touch layers sit in two lists, which disabling leaves untouched so that enabling
 * can replay them to the dispatcher. Back presses go down a chain of cases that ends in quitting,
 * and exitGame() decides whether a question comes first.
 */
#include "Controller/QVInputController.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Input/Broadcaster.h"
#include "Input/TouchDispatcher.h"
#include "Net/QVNetController.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

// The same span as kQuitHintSeconds in other units, so change both together.
constexpr std::uint32_t kSecondPressMillis = 1500;
constexpr float kQuitHintSeconds = 1.5f;

// The squared length of a reading, in g; a device at rest has 1.
constexpr float kCalmBelow = 1.2f;
// Readings from 1.2 to 2 neither count as strong nor end a shake, so a short dip between two jolts
// does not reset the count.
constexpr float kStrongAbove = 2;
constexpr int kStrongReadingsOfAShake = 6;
constexpr float kTiltUnit = 0.4f;

}  // namespace

bool QVInputController::init() {
    KeypadDispatcher::shared()->addHandler(this);
    AccelerometerDispatcher::shared()->addHandler(this);
    SafeNotificationCenter::shared()->addObserver(
        this, [this] { exitGame(true); }, Notification::kQuitGame);
    return true;
}

void QVInputController::addStandardTouchEnabledLayer(Layer* layer) {
    // A layer that is already listed is left alone, so one removal is enough to let go of it.
    if (std::ranges::find(m_standardLayers, layer, &RefPtr<Layer>::get) != m_standardLayers.end()) return;
    m_standardLayers.emplace_back(layer);
    layer->setTouchEnabled(true);
}

void QVInputController::removeStandardTouchEnabledLayer(Layer* layer) {
    // Touch goes off before the erase, because the list may hold the last reference to the layer.
    if (TouchDispatcher::shared()->hasHandler(layer)) layer->setTouchEnabled(false);
    std::erase(m_standardLayers, layer);
}

void QVInputController::addTargetedTouchEnabledLayer(Layer* layer, int priority, bool swallows) {
    m_targetedLayers.push_back({layer, priority, swallows});
    TouchDispatcher::shared()->addSingleTouchHandler(layer, priority, swallows);
}

void QVInputController::removeTargetedTouchEnabledLayer(Layer* layer) {
    const auto found =
        std::ranges::find_if(m_targetedLayers, [layer](const auto& each) { return each.layer == layer; });
    if (found == m_targetedLayers.end()) return;
    // The entry may be the layer's last owner, so the dispatcher lets go of the layer first.
    TouchDispatcher::shared()->removeHandler(layer);
    m_targetedLayers.erase(found);
}

void QVInputController::removeDelegate(Layer* layer) {
    // The first removal may drop the last listed reference, and the second still needs the layer.
    const RefPtr<Layer> held(layer);
    removeStandardTouchEnabledLayer(layer);
    removeTargetedTouchEnabledLayer(layer);
}

void QVInputController::enableTouchForAllLayer() {
    for (Layer* layer : m_standardLayers) layer->setTouchEnabled(true);
    for (const auto& [layer, priority, swallows] : m_targetedLayers) {
        // Registers the layer anew with the priority and swallowing it was added with, which is
        // why the list stores them.
        TouchDispatcher::shared()->addSingleTouchHandler(layer.get(), priority, swallows);
    }
}

void QVInputController::disableTouchForAllLayer() {
    for (Layer* layer : m_standardLayers) layer->setTouchEnabled(false);
    for (const TargetedLayer& each : m_targetedLayers) TouchDispatcher::shared()->removeHandler(each.layer.get());
}

void QVInputController::removeAll() {
    m_standardLayers.clear();
    m_targetedLayers.clear();
}

// Back closes what is open before it speaks of quitting: a lifted object is put down, a shop item carried over the
// map goes back unbought, a tool carried from the tool menu is let go as when its touch is cancelled, and the strips
// that do not close on back by their own flag (the tool menu, the shop, the friend bar) are closed like a dialog.
bool QVInputController::isToolCarried() {
    const Node* cursors = UIUtil::getContainerByTag(ContainerTag::kCursorLayer);
    return cursors && cursors->getChildByTag(ContainerTag::kCursor);
}

// The first case that fits takes the press, so the order is the priority: with an object lifted
// over an open popup, this press only puts the object down.
void QVInputController::keyBackClicked() {
    const QVPopup* popup = QVPopupManager::shared()->getCurrentPopup();
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    if (stage && stage->getIsMoving()) {
        stage->forceStopMoveEntity();
    } else if (stage && stage->putBackShopItem()) {
        // The condition has already put the item back, so the press is used up.
        return;
    } else if (isToolCarried()) {
        TouchDispatcher::shared()->cancel();
    } else if (popup && (popup->getCloseOnKeyBackPressed() || !popup->isModal())) {
        // A modal popup without the back flag does not get here; the press goes on to the cases
        // below.
        QVPopupManager::shared()->closePopup();
    } else if (QVGameController::shared()->isVisitFriendHome()) {
        QVGameController::shared()->loadWorld();
    } else {
        quitOnSecondPress();
    }
}

void QVInputController::quitOnSecondPress() {
    const std::uint32_t now = CommUtil::getNowTime();
    // Each press is stored, even a late one, which then counts as a first press. Presses at 10000
    // and 11600 are 1600 ms apart and show the hint again; one more at 12500 is 900 ms after the
    // last and quits.
    const std::optional<std::uint32_t> before = std::exchange(m_lastBackMillis, now);
    // The unsigned difference survives a wrap of the counter: from 4294967000 to 200 is 496.
    if (before && now - *before < kSecondPressMillis) {
        exitGame(true);
    } else {
        QVShowScrollingText::create(localized("twiceToQuit"), {}, kQuitHintSeconds);
    }
}

void QVInputController::exitGame(bool ask) {
    // The dialog's OK comes back through quitGameCB() with `ask` false, so the question is not
    // repeated.
    if (!ask || QVNetController::shared()->requestQueueIsEmpty()) return QVDevice::exitGame();
    QVConfirmLayer::ask(
        {.info = localized("surequitGame"), .onOk = Callback::create(this, &QVInputController::quitGameCB)},
        QVConfirmLayer::QUIT_GAME);
}

// Counts strong readings until a calm one, which resets the count whether or not it was enough. A
// reading of (1.5, 0, 0) has strength 2.25 and counts; after five of those a calm reading posts
// nothing, after six it posts the shake.
void QVInputController::onAcceleration(const Acceleration& reading) {
    const float strength = reading.x * reading.x + reading.y * reading.y + reading.z * reading.z;
    if (strength > kStrongAbove) {
        ++m_shakeCount;
    } else if (strength < kCalmBelow && std::exchange(m_shakeCount, 0) >= kStrongReadingsOfAShake) {
        // The tilt comes from the calm reading that ended the shake, cut towards zero: x = 0.9
        // gives 2, and x = -0.3 gives 0.
        const int tilt = static_cast<int>(reading.x / kTiltUnit);
        SafeNotificationCenter::shared()->postNotification(Notification::kUserShake, Integer::create(tilt));
    }
}

}  // namespace Tolvane
