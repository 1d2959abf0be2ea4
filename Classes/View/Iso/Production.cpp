/*
 * Gathers the side effects of producing things: analytics, tutorial steps, merchants' tasks,
 * reminders and the cash for a speed-up. The functions that take a command only add to it and
 * leave the sending to the caller.
 */
#include "View/Iso/Production.h"

#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalNotification.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane::Production {

void reportEvent(const char* newPlayerEvent, const char* oldPlayerEvent, const std::string& label) {
    QVDevice::onUMEvent(gameSession()->isnew ? newPlayerEvent : oldPlayerEvent, label);
}

void reportTutorialStep(QVNetCommand* command, const char* step) {
    if (!gameSession()->useGuide1) return;
    command->add("guideKey1", step);
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, step);
}

QVNetCommand* countForMerchants(QVNetCommand* command, int itemId) {
    // The id is captured by value, since the callback runs long after this call has returned. A
    // command that fails counts nothing.
    command->setSuccessCallback(Callback::create([itemId] { gameSession()->countMerchantGoods(itemId); }));
    return command;
}

void remindOnce(const std::string& key, const std::string& text, int delaySeconds) {
    QVLocalNotification* notifications = QVLocalNotification::shared();
    // The first request under a key stands; a later one with another text or delay is dropped.
    if (notifications->getNotifyCount(key) == 0) notifications->send(text, delaySeconds, key);
}

void payForSpeedUp(QVIsoEntity& view, int cash, const std::string& subject) {
    activePlayer()->updateCashAndCoin(cash, 0);
    flyInput(view, ItemId::kCash, cash);
    QVDevice::onUMEvent("goumai2", "cd-" + subject);
}

}  // namespace Tolvane::Production
