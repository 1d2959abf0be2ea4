#include "Ext/NotificationQueueTS.h"

#include <mutex>

#include "Ext/SafeNotificationCenter.h"
#include "Scene/Scheduler.h"

namespace Tolvane {

namespace {

// Guards the pending list. No observer runs under it, so observers may post.
std::mutex sharedNotificationQueueLock;
// The queue as other threads may see it, under the same lock; existing() would race with its creation.
NotificationQueueTS* openQueue = nullptr;

void setOpenQueue(NotificationQueueTS* queue) {
    const std::scoped_lock lock(sharedNotificationQueueLock);
    openQueue = queue;
}

}  // namespace

NotificationQueueTS::~NotificationQueueTS() {
    setOpenQueue(nullptr);
    if (SafeNotificationCenter::existing()) postNotifications();
}

bool NotificationQueueTS::init() {
    Scheduler::shared()->schedule(this, &NotificationQueueTS::postNotifications);
    setOpenQueue(this);
    return true;
}

void NotificationQueueTS::postNotification(std::string_view name, Ref* object) {
    const std::scoped_lock lock(sharedNotificationQueueLock);
    m_pending.push_back({std::string(name), object});
}

void NotificationQueueTS::postIfOpen(std::string_view name, Ref* object) {
    const std::scoped_lock lock(sharedNotificationQueueLock);
    if (openQueue) openQueue->m_pending.push_back({std::string(name), object});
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
