/*
 * Rewrites the remaining rest on each game tick and closes the dialog when none is left; every
 * close takes it out of the tick queue.
 */
#include "View/Dlg/Peddler/PeddlersRestUI.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPeddlersManager.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"

namespace Tolvane {

void PeddlersRestUI::bind(LayoutBindings& layout) {
    layout.member("timeInfoLb", m_timeLabel);
    layout.button("onClosedClick", this, &PeddlersRestUI::onCloseButtonClick);
}

void PeddlersRestUI::onActive() {
    QVGameController::shared()->addGameTickQueue(getClassName(), this);
    // Fills in the time without waiting for the first tick. This may close the dialog at once, so
    // it must come after the queueing: onClose() then finds the entry to remove.
    onGameTick();
}

void PeddlersRestUI::onGameTick() {
    const int secondsLeft = QVPeddlersManager::shared()->getRestSecondsLeft();
    if (secondsLeft <= 0) return close();
    m_timeLabel->setString(localized("peddlersRestTimeText", CommUtil::getClockTimeString(secondsLeft)));
}

void PeddlersRestUI::onClose() {
    QVGameController::shared()->removeGameTickQueue(getClassName());
}

}  // namespace Tolvane
