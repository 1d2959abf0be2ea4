#pragma once

#include "Ext/Notifications.h"
#include "Prelude.h"

namespace Tolvane {

// Takes posts from any thread and delivers them through SafeNotificationCenter, in order, in the main loop's next
// frame. The application creates it at launch, before another thread can ask for it.
class NotificationQueueTS : public Shared<NotificationQueueTS> {
public:
    // Delivers what is still pending.
    ~NotificationQueueTS() override;
    bool init() override;

    // The object is held until it has been delivered. Off the main loop, make it with makeRef(), not create().
    void postNotification(std::string_view name, Ref* object = nullptr);
    // The same for a thread that cannot know whether the app has launched yet; if not, the post is dropped.
    static void postIfOpen(std::string_view name, Ref* object);
    // The flush of each frame. What is posted meanwhile waits for the next.
    void postNotifications();

private:
    struct Post {
        std::string name;
        RefPtr<Ref> object;
    };

    std::vector<Post> takePending();

    std::vector<Post> m_pending;
};

}  // namespace Tolvane
