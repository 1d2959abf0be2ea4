/*
 * Claims the compensation from the server, credits it locally at once, ends the compensation step
 * and closes.
 */
#include "View/Dlg/Compensate/QVCompensateLayer.h"

#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"

namespace Tolvane {

void QVCompensateLayer::bind(LayoutBindings& layout) {
    layout.button("onConfirmButtonClick", this, &QVCompensateLayer::onConfirmButtonClick);
}

void QVCompensateLayer::onConfirmButtonClick() {
    QVNetCommand::create("reward/GetCompensateReward")->add("act", "farmsize")->send();
    // A negative amount adds cash. The exchange also zeroes the stored amount, so a second press
    // would credit nothing.
    activePlayer()->updateCashAndCoin(-std::exchange(QVGameController::shared()->farmlandCompensate, 0), 0);
    QVActivityManager::shared()->finish(QVActivityManager::kCompensationStep);
    close();
}

}  // namespace Tolvane
