/*
 * Hands removals and posts straight to the shared notification centre and keeps no list of its
 * own, so observers registered there directly are reached as well.
 */
#include "Util/NotifyUtil.h"

namespace Tolvane {

void NotifyUtil::removeObserver(const Ref* observer, std::string_view name) {
    NotificationCenter::shared()->removeObserver(observer, name);
}

void NotifyUtil::removeAllObservers(const Ref* observer) {
    NotificationCenter::shared()->removeAllObservers(observer);
}

void NotifyUtil::postNotification(std::string_view name, Ref* object) {
    NotificationCenter::shared()->postNotification(name, object);
}

void NotifyUtil::postText(std::string_view name, std::string text) {
    postNotification(name, makeRef<String>(std::move(text)));
}

}  // namespace Tolvane
