#pragma once

#include "Core/NotificationCenter.h"
#include "Ext/Notifications.h"
#include "Prelude.h"

namespace Tolvane {

// Carries the news of the game flow, the network, the popups and the Java side; see Notifier for the operations.
// Main loop only: other threads post through NotificationQueueTS.
class SafeNotificationCenter : public Shared<SafeNotificationCenter, Notifier> {
public:
    static SafeNotificationCenter* sharedNotificationCenter() { return shared(); }
    static void purgeNotificationCenter() { purge(); }
};

}  // namespace Tolvane
