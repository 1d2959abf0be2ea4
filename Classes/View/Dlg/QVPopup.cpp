/*
 * Puts a popup's layout into its container and takes it out again, keeping the layout so that a
 * later show need not read the file. showPopup() detaches what the last show left, attaches the
 * kept layout or reads it, and then runs the hooks. m_node holds the layout, while m_attached
 * points weakly to the container's child, which for a modal popup is the backdrop around the
 * layout. On a modal close the backdrop stays behind to fade, and the layout is free for the next
 * show.
 */
#include "View/Dlg/QVPopup.h"

#include "Action/Actions.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVTextureController.h"
#include "Ext/LayoutLoading.h"
#include "Ext/NotificationQueueTS.h"
#include "Ext/SafeNotificationCenter.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"

namespace Tolvane {
namespace {

// A layout that is read for this show fades a darker backdrop in; see loadLayoutFile().
constexpr std::uint8_t kBackdropOpacity = 125;

const char* openingSound(bool modal, int tag) {
    if (modal) return tag == PopupTag::kChest ? "ChestOpen" : "PopUpOpen";
    return tag == PopupTag::kToolMenu || tag == PopupTag::kSpareToolMenu ? "ClickTip" : "nonModelPopupOpen";
}

}  // namespace

AppStatic<float> QVPopup::m_sPopupScale{1};

QVPopup::QVPopup(std::string_view layoutFile, std::string_view className, int popupTag)
    : m_layoutFile(layoutFile), m_className(className), m_popupTag(popupTag) {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kModalTouchPriority);
    setRunning(true);
    SafeNotificationCenter::shared()->addObserver(this, &QVPopup::onCCBReloadNotified, Notification::kPopupReloadCCBI);
}

QVPopup::~QVPopup() = default;

void QVPopup::showPopup() {
    // Keeps the popup alive to the end of the show, even if a hook lets go of it.
    const RefPtr<QVPopup> self = this;
    if (!m_container) return;
    removeFromContainer();
    // Both are checked, because preload() sets m_layoutLoaded even when the read gave no node, and
    // cleanAll() drops the node without clearing the flag. In both cases the file is read again.
    if (m_layoutLoaded && m_node) {
        attachKeptLayout();
        m_node->setScale(*m_sPopupScale);
    } else {
        readCcbiFile();
        if (!m_node) return;
        m_node->setScale(*m_sPopupScale);
        initialize();
    }
    onActive();
    announceShow();
}

void QVPopup::attachKeptLayout() {
    m_node->removeFromParent();
    // A modal layout gets a new backdrop at each show, since close() leaves the last one to fade
    // out by itself.
    m_attached = m_modal ? createBackdrop(m_node, kBackdropOpacity) : m_node.get();
    m_container->addChild(m_attached, m_popupTag, m_popupTag);
}

void QVPopup::readCcbiFile() {
    if (!m_container) return;
    m_node = loadCCBFile(m_layoutFile, m_container, this, m_popupTag, m_modal);
    m_layoutLoaded = true;
    if (!m_node) return;
    m_node->setAnchorPoint({});
    // With a backdrop, the container's child is the layout's parent. Removing only the layout
    // later would leave the backdrop on screen.
    m_attached = m_modal ? m_node->getParent() : m_node.get();
}

Node* QVPopup::loadCCBFile(std::string_view file, Node* parent, Ref* owner, int tag, bool backdrop) {
    return loadLayoutFile(file, parent, owner, tag, tag, backdrop);
}

void QVPopup::announceShow() {
    QVAudioEngine::shared()->playEffect(openingSound(m_modal, m_popupTag));
    // The HUD hides when it hears this, and it should stay under the loading popup.
    if (m_modal && m_popupTag != PopupTag::kLoadScreen) {
        NotificationQueueTS::shared()->postNotification(Notification::kModelPopupOpened, this);
    }
}

void QVPopup::showAt(Point position) {
    showPopup();
    // Comes after the show, which may be what reads the layout.
    if (m_node) m_node->setPosition(position);
}

void QVPopup::preload() {
    if (m_node || m_layoutFile.empty()) return;
    m_node = readCCBFile(m_layoutFile, this);
    // showPopup() finds the kept layout later and skips initialize(), so it has to run here. No
    // container is needed yet.
    if (m_node) initialize();
    m_layoutLoaded = true;
}

void QVPopup::close() {
    // A hook that shows another popup makes the manager close this one again. The close under way will do.
    if (std::exchange(m_isClosing, true)) return;
    // onClose() or the callback may let go of the popup; the pool keeps it valid for the rest of
    // this method.
    pool::add(this);

    if (m_node) CommUtil::recStopAction(m_node);
    onClose();
    if (m_modal) {
        // Must come before cleanAll(): it takes the layout out of the backdrop, so that dropping
        // m_node can free it.
        fadeOutBackdrop();
        QVAudioEngine::shared()->playEffect("PopUpClose");
        if (m_onClose) m_onClose->execute();
        cleanAll();
    } else {
        removeFromContainer();
    }

    // Cleared before the notification: an observer may show this popup again and close it, and
    // that close would otherwise be ignored.
    m_isClosing = false;
    SafeNotificationCenter::shared()->postNotification(
        m_modal ? Notification::kModelPopupClosed : Notification::kPopupClosed, this);
}

void QVPopup::fadeOutBackdrop() {
    // m_attached is emptied first, so a new show during the fade leaves this backdrop alone
    // instead of removing it.
    const RefPtr<Node> backdrop = std::exchange(m_attached, nullptr).lock();
    if (!backdrop) return;
    // The layout disappears at once and only the darkness fades. m_node still holds the layout,
    // which now has no parent and can go into a new backdrop.
    backdrop->removeAllChildren();
    backdrop->setTag(kNoTag);  // the tag is free for the next popup
    backdrop->stopAllActions();
    backdrop->runAction(act::sequence({act::fadeTo(kBackdropFadeSeconds, 0), act::removeSelf()}));
}

void QVPopup::hidePopup() {
    if (!m_modal && m_node) m_node->setVisible(false);
}

void QVPopup::removeFromContainer() {
    if (const RefPtr<Node> attached = std::exchange(m_attached, nullptr).lock()) attached->removeFromParent();
}

void QVPopup::onReloadCCB() {
    m_layoutLoaded = false;
    // m_attached is kept, so a layout that is on screen can still be taken down by the next close
    // or show.
    m_node.reset();
    dispose();
}

void QVPopup::cleanAll() {
    if (!m_cleansOnClose || !QVGlobalData::shared()->config.cleanPopupsOnClose) return;
    // purgePopup() may release the popup, which is still in use by close().
    pool::add(this);
    m_node.reset();
    purgePopup();
    // Comes last, as the layout's textures can only become unused once it is dropped.
    QVTextureController::shared()->removeUnusedTextureCache();
}

void QVPopup::setCCBFileName(std::string_view file) {
    m_layoutFile = file;
    logDebug("popup layout: {}", file);
}

void QVPopup::setParentContainer(Node* container) {
    if (container) m_container = container;
}

void QVPopup::setPopupScale(float scale) {
    *m_sPopupScale = scale;
}

void QVPopup::setScale(float scale) {
    if (m_node) m_node->setScale(scale);
    Layer::setScale(scale);
}

void QVPopup::setPosition(Point position) {
    if (m_node) m_node->setPosition(position);
    Layer::setPosition(position);
}

void QVPopup::onEnter() {
    Layer::onEnter();
    if (m_modal) setTouchEnabled(true);
}

void QVPopup::onExit() {
    Layer::onExit();
    if (m_modal) setTouchEnabled(false);
    // The popup has to count as running off the stage too, so leaving it must not end that.
    setRunning(true);
}

}  // namespace Tolvane
