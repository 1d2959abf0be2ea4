#pragma once

#include "Core/NotificationCenter.h"
#include "Ext/Notifications.h"
#include "Prelude.h"

namespace Tolvane {

// The game's way to the engine's own notification centre, which carries the model's counters, the tutorials'
// messages, store logins and the refreshes of fixed buildings. See Notifier for the rules. Main loop only.
class NotifyUtil : public Shared<NotifyUtil> {
public:
    template <class T, class Function>
    void addObserver(T* observer, Function function, std::string_view name, Ref* sender = nullptr) {
        NotificationCenter::shared()->addObserver(observer, function, name, sender);
    }
    void removeObserver(const Ref* observer, std::string_view name);
    void removeAllObservers(const Ref* observer);

    void postNotification(std::string_view name, Ref* object = nullptr);
    // Posts the text as a String: postText(Notification::kNewbieTutorial, "npcClicked").
    void postText(std::string_view name, std::string text);
};

}  // namespace Tolvane
