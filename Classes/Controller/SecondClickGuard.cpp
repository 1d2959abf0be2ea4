#include "Controller/SecondClickGuard.h"

#include "Controller/QVPopupManager.h"
#include "Input/TouchDispatcher.h"
#include "Util/CommUtil.h"
#include "View/Dlg/QVPopup.h"

namespace Tolvane {
namespace {

QVPopup* modalDialog() {
    QVPopup* current = QVPopupManager::shared()->getCurrentPopup();
    return current && current->isModal() ? current : nullptr;
}

}  // namespace

void SecondClickGuard::listen() {
    TouchDispatcher::shared()->addSingleTouchHandler(this, kTouchPriority, false);
}

bool SecondClickGuard::onTouchBegan(Touch* touch) {
    const bool isSecond = m_touchesDown == 0 && isTheSecondOfAClickThatClosedADialog(*touch);
    ++m_touchesDown;
    m_dialogAtBegin = modalDialog();
    m_beganOnDialog = m_dialogAtBegin.get() != nullptr;
    if (isSecond) {
        m_lastClick->liftedAt = CommUtil::millisecondNow();  // a third click as quick is of the same burst
        TouchDispatcher::shared()->cancel();
    }
    return true;
}

void SecondClickGuard::onTouchEnded(Touch* touch) {
    m_touchesDown = std::max(0, m_touchesDown - 1);
    if (m_beganOnDialog) {
        m_lastClick = Click{m_dialogAtBegin, touch->getLocation(), CommUtil::millisecondNow()};
    } else {
        m_lastClick.reset();
    }
    m_beganOnDialog = false;
}

void SecondClickGuard::onTouchCancelled(Touch*) {
    m_touchesDown = std::max(0, m_touchesDown - 1);
    m_beganOnDialog = false;
}

// The dialog that the last click began on has closed or given way to another since, and this touch comes down where
// that click was lifted, as soon as the second of a double click does.
bool SecondClickGuard::isTheSecondOfAClickThatClosedADialog(const Touch& touch) const {
    if (!m_lastClick) return false;
    const QVPopup* dialog = m_lastClick->dialog.get();  // none once it is gone
    const bool isGone = !dialog || dialog != modalDialog();
    return isGone && CommUtil::millisecondNow() - m_lastClick->liftedAt < kSecondClickMillis &&
           m_lastClick->location.distanceTo(touch.getLocation()) < kSecondClickRadius;
}

}  // namespace Tolvane
