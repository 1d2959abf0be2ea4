/*
 * Writes the manager's remaining service time into a label of the dialog that owns it and passes
 * its ticks on to update(). bind() must come before start(), which uses the label unchecked.
 */
#include "View/Dlg/Peddler/ServiceCountdown.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPeddlersManager.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"

namespace Tolvane {

void ServiceCountdown::bind(LayoutBindings& layout, std::string_view labelName) {
    layout.member(labelName, m_label);
}

void ServiceCountdown::start(QVPopup& dialog) {
    m_label->setString("");
    QVGameController::shared()->addGameTickQueue(m_tickName, &dialog);
    // Comes after the queueing, because it may call stop() at once.
    update();
}

void ServiceCountdown::update() {
    const int secondsLeft = QVPeddlersManager::shared()->getServiceSecondsLeft();
    // Zero is still shown. A negative count ends the ticking and leaves the last text, which is
    // empty if the time was up at the start.
    if (secondsLeft < 0) return stop();
    show(CommUtil::getClockTime(secondsLeft));
}

void ServiceCountdown::show(const std::string& timeLeft) {
    if (m_label) m_label->setString(localized("peddlersBackCntText", timeLeft));
}

void ServiceCountdown::stop() const {
    QVGameController::shared()->removeGameTickQueue(m_tickName);
}

}  // namespace Tolvane
