#include "Controller/QVPopupManager.h"

#include "Action/Actions.h"
#include "Controller/SecondClickGuard.h"
#include "Ext/SafeNotificationCenter.h"
#include "Input/TouchDispatcher.h"
#include "Model/QVGameSession.h"
#include "Scene/Director.h"
#include "Tutorial/QVTAManager.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/QVCellBase.h"
#include "View/Dlg/QVPopup.h"

namespace Tolvane {
namespace {

constexpr Size kDesignSize{1024, 768};
constexpr float kOpenSeconds = 0.2f;
constexpr float kOpenStartScale = 0.5f;
constexpr int kOpenEffectTag = 1010;

Point cornerWhenCentred(Size window, float scale) {
    return window.center() - (kDesignSize * scale).center();
}

void collectFadingNodes(Node* node, bool withCells, std::vector<RefPtr<Node>>& nodes) {
    if (!withCells && dynamic_cast<QVCellBase*>(node)) return;
    nodes.emplace_back(node);
    for (Node* child : node->getChildren()) collectFadingNodes(child, withCells, nodes);
}

}  // namespace

QVPopupManager::QVPopupManager() {
    const Size window = Director::shared()->getWinSize();
    QVPopup::setPopupScale(calcScale(window));
    m_targetPoint = cornerWhenCentred(window, m_popupScale);
    m_startPoint = cornerWhenCentred(window, kOpenStartScale);
    for (const char* name : {Notification::kModelPopupClosed, Notification::kPopupClosed}) {
        SafeNotificationCenter::shared()->addObserver(this, &QVPopupManager::onClosePopupNotify, name);
    }
    m_secondClickGuard = makeRef<SecondClickGuard>();
    m_secondClickGuard->listen();
    setRunning(true);
}

QVPopupManager::~QVPopupManager() = default;

float QVPopupManager::calcScale(Size window) {
    // The dialogs are as wide as the design; a window taller than it is wide would push their sides and buttons out
    // of sight if they were fitted to its height.
    m_popupScale = window.width / kDesignSize.width;
    return m_popupScale;
}

void QVPopupManager::showPopup(QVPopup* popup, Callback* onClose, Node* container, Place place) {
    if (gameSession()->isUserGuideStarted()) QVTAManager::shared()->removeArrow();
    if (!container) UIUtil::removeChildFromLayer(ContainerTag::kCursorLayer, ContainerTag::kCursor);
    if (popup && popup == m_current) return popup->onShowWhileCurrent();

    addToQueue(popup, onClose, container, place);
    if (!m_current) {
        showNext();
    } else if (m_current != QVConfirmLayer::unansweredError()) {
        m_current->close();
    }
}

void QVPopupManager::pushAndShowPopup(QVPopup* popup, Callback* onClose, Node* container) {
    const RefPtr<QVPopup> previous = m_current;
    if (!previous) return showPopup(popup, onClose, container);

    // It is coming back, so a small screen must not purge it: its cells still ask for it by shared().
    const bool cleansOnClose = previous->getAllowCleanOnClose();
    previous->setAllowCleanOnClose(false);
    showPopup(popup, onClose, container);
    previous->setAllowCleanOnClose(cleansOnClose);
    if (previous != m_current) enqueuePopup(previous);
}

void QVPopupManager::showPopupAt(QVPopup* popup, Point position, Callback* onClose) {
    showPopup(popup, onClose);
    if (m_current) m_current->setPosition(position);
}

void QVPopupManager::enqueuePopup(QVPopup* popup, Node* container) {
    addToQueue(popup, nullptr, container, Place::Back);
    if (!m_current) showNext();
}

void QVPopupManager::closePopup() {
    if (m_current) m_current->close();
}

void QVPopupManager::setDefaultPosition() {
    if (m_current) m_current->setPosition(m_targetPoint);
}

void QVPopupManager::addToQueue(QVPopup* popup, Callback* onClose, Node* container, Place place) {
    if (!popup) return;
    popup->setParentContainer(container ? container : UIUtil::getContainerByTag(ContainerTag::kPopup));
    if (onClose) popup->setOnCloseCallback(onClose);
    m_queue.emplace(place == Place::Back ? m_queue.end() : m_queue.begin(), popup);
}

RefPtr<QVPopup> QVPopupManager::popQueue() {
    if (m_queue.empty()) return nullptr;
    RefPtr<QVPopup> front = m_queue.front();
    m_queue.erase(m_queue.begin());
    return front;
}

void QVPopupManager::showNext() {
    if (const RefPtr<QVPopup> next = popQueue()) showInternal(next);
}

void QVPopupManager::showInternal(QVPopup* popup) {
    m_current = popup;
    popup->setScale(m_popupScale);
    popup->showPopup();
    // While it filled itself in it may have closed, or given way to another popup.
    if (m_current != popup || popup->getParent()) return;

    // A finger that is down as a dialog comes up was put down on what lies beneath it, before the dialog was there to
    // be seen: its press ends as cancelled, so that its lift neither works a button nor taps the map behind the
    // dialog, which would open something else in the dialog's place and close it unread.
    if (popup->isModal()) TouchDispatcher::shared()->cancel();
    if (popup->isModal() && popup->getNode()) {
        if (popup->getOpenEffect()) {
            playOpenEffect(popup->getNode());
        } else {
            setDefaultPosition();
        }
    }
    addChild(popup);
}

void QVPopupManager::playOpenEffect(Node* layout) {
    setNodeOpacity(layout);
    layout->setScale(kOpenStartScale);
    layout->setPosition(m_startPoint);
    Action* grow = act::spawn({act::scaleTo(kOpenSeconds, m_popupScale), act::moveTo(kOpenSeconds, m_targetPoint)});
    layout->runAction(act::sequence({grow, act::call(this, &QVPopupManager::onPopupShow)}), kOpenEffectTag);
}

// One action of the manager's fades all the nodes. An action on each would be stopped when a list reloads its cells
// meanwhile, and leave them half transparent.
void QVPopupManager::setNodeOpacity(Node* layout) {
    std::vector<RefPtr<Node>> nodes;
    collectFadingNodes(layout, m_current->getCellOpacity(), nodes);
    act::Step fade = [nodes = std::move(nodes)](float progress) {
        for (Node* node : nodes) node->setOpacity(static_cast<std::uint8_t>(255 * progress));
    };
    fade(0);
    runAction(act::tween(kOpenSeconds, [fade](Node&) { return fade; }));
}

void QVPopupManager::onPopupShow() {
    if (m_current) m_current->onShowCompleted();
}

void QVPopupManager::onClosePopupNotify(QVPopup* popup) {
    if (!popup || popup != m_current) return;
    popup->removeFromParent();
    m_current.reset();
    showNext();
}

}  // namespace Tolvane
