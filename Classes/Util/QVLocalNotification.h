#pragma once

#include "Prelude.h"

namespace Tolvane {

// Schedules the device notifications that call the player back to the farm, and keeps the push token.
class QVLocalNotification : public Shared<QVLocalNotification> {
public:
    // True when the notification was scheduled: it must be an hour or more ahead, and one of the first six since the
    // last login. The request is counted under its key either way.
    bool send(const std::string& text, int delaySeconds, const std::string& key);
    bool send(const std::string& title, const std::string& text, int delaySeconds, const std::string& id,
              const std::string& extra, const std::string& key);
    // How many requests were made under the key since the app started.
    int getNotifyCount(const std::string& key) const { return m_requestCounts->intValue(key); }
    void resetNotifySendCount() { m_sendCount = 0; }

    // Java is asked only while no token is stored, and again after an update of the app.
    std::string getPushServiceNotifyToken();

private:
    int m_sendCount = 0;
    RefPtr<Dictionary> m_requestCounts = makeRef<Dictionary>();
};

}  // namespace Tolvane
