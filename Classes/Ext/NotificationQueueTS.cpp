#include "Ext/NotificationQueueTS.h"

#include <mutex>

#include "Ext/SafeNotificationCenter.h"
#include "Scene/Scheduler.h"

namespace Tolvane {

namespace {

// Guards the pending list. No observer runs under it, so observers may post.
std::mutex sharedNotificationQueueLock;

}  // namespace

NotificationQueueTS::~NotificationQueueTS() {
    if (SafeNotificationCenter::existing()) postNotifications();
}

bool NotificationQueueTS::init() {
    Scheduler::shared()->schedule(this, &NotificationQueueTS::postNotifications);
    return true;
}

void NotificationQueueTS::postNotification(std::string_view name, Ref* object) {
    const std::scoped_lock lock(sharedNotificationQueueLock);
    m_pending.push_back({std::string(name), object});
}

void NotificationQueueTS::postNotifications() {
    for (Post& post : takePending()) {
        SafeNotificationCenter::shared()->postNotification(post.name, post.object);
        post.object.reset();
    }
}

std::vector<NotificationQueueTS::Post> NotificationQueueTS::takePending() {
    const std::scoped_lock lock(sharedNotificationQueueLock);
    return std::exchange(m_pending, {});
}

}  // namespace Tolvane
