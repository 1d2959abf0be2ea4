/*
 * Turns a request into a device notification in two steps: the short send() adds the game's name
 * and an id, and the full one counts it, checks it and passes it to QVUtilies. The limit on sends
 * starts afresh when resetNotifySendCount() is called. The push token is kept apart from this, in
 * the user settings beside the app version it was fetched under.
 */
#include "Util/QVLocalNotification.h"

#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/TimeUnits.h"

namespace Tolvane {
namespace {

constexpr int kMaxSendsPerLogin = 6;
constexpr int kMinDelaySeconds = kSecondsPerHour;
constexpr char kTokenSetting[] = "farmPSNT";
constexpr char kTokenVersionSetting[] = "farmversioncode";

}  // namespace

bool QVLocalNotification::send(const std::string& text, int delaySeconds, const std::string& key) {
    const std::string id = "Darlo_FARM_NotifyId" + std::to_string(CommUtil::getCurrentTime());
    return send(localized("gameName"), text, delaySeconds, id, "", key);
}

bool QVLocalNotification::send(const std::string& title, const std::string& text, int delaySeconds,
                               const std::string& id, const std::string& extra, const std::string& key) {
    m_requestCounts->setInt(key, getNotifyCount(key) + 1);
    // m_sendCount grows only past this check, so a refused request uses up none of the six.
    if (m_sendCount >= kMaxSendsPerLogin || delaySeconds < kMinDelaySeconds) return false;
    QVUtilies::sendLocalNotification(title, text, delaySeconds, id, extra, key);
    ++m_sendCount;
    return true;
}

std::string QVLocalNotification::getPushServiceNotifyToken() {
    QVStaticData* settings = QVStaticData::shared();
    const int versionCode = QVGlobalData::shared()->config.versionCode;
    std::string token = settings->getString(kTokenSetting);
    if (token.empty() || settings->getInt(kTokenVersionSetting) < versionCode) {
        token = QVUtilies::getPushServiceNotifyToken();
        // An empty answer is stored too, and makes the next call ask Java again.
        settings->setString(kTokenSetting, token);
        settings->setInt(kTokenVersionSetting, versionCode);
    }
    return token;
}

}  // namespace Tolvane
