/*
 * Turns requests into calls of Java methods, named by class and method as text. Java::call() tells
 * whether the call went through, and Java::ask() brings back an answer that value_or() makes a
 * plain value. Nothing is kept here between calls. Logins, user ids and friend lists are only
 * asked for and arrive later, while a logout is announced from here.
 */
#include "Util/QVUtilies.h"

#include "Ext/JavaClass.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Java/Java.h"

namespace Tolvane {

using namespace JavaClass;

void QVUtilies::sendMessage0(const std::string& code, const std::string& a, const std::string& b,
                             const std::string& c) {
    // The failure is only logged; the caller gets no sign of it.
    if (!Java::call(kDevice, "sendMessage", code, a, b, c)) logDebug("jni: no method");
}

std::string QVUtilies::getMetaDataValue(const std::string& key) {
    // The caller cannot tell a missing method from a value that is empty.
    return Java::ask<std::string>(kDevice, "getMetaDataValue", key).value_or("");
}

std::string QVUtilies::getUserNickName(const std::string& channel, const std::string& uid) {
    return Java::ask<std::string>(kDevice, "getNickName", channel, uid).value_or("");
}

void QVUtilies::fbLogin() {
    Java::call(kFBUtil, "Login");
}

void QVUtilies::fbLogout() {
    // The news is posted without waiting for Java to report, but only if the call went through;
    // otherwise listeners hear nothing.
    if (Java::call(kFBUtil, "Logout")) {
        SafeNotificationCenter::sharedNotificationCenter()->postNotification(Notification::kFBLogoutSuccess);
    }
}

bool QVUtilies::fbIsLogin() {
    return Java::ask<bool>(kFBUtil, "isLogin").value_or(false);
}

void QVUtilies::getFBUserId() {
    Java::call(kFBUtil, "getUserId");
}

void QVUtilies::getFBMeAndFriendList() {
    Java::call(kFBUtil, "getMeAndAppFriendsList");
}

void QVUtilies::getFBAppFriendList(int count) {
    Java::call(kFBUtil, "getFriendsList", count);
}

void QVUtilies::getNoFBAppFriendList(int count) {
    // The answer comes under the same notification as that of getFBAppFriendList(), so its name
    // alone does not tell which list arrived.
    Java::call(kFBUtil, "getNoAPPFriendsList", count);
}

void QVUtilies::postFBSelectedFriendList(const std::vector<std::string>& userIds, const std::string& message) {
    Java::call(kFBUtil, "sendFriendRequest", friendRecords(userIds), message);
}

JavaBeanList QVUtilies::friendRecords(const std::vector<std::string>& userIds) {
    // One column, "Userid", and a row of one value for each id: "17" and "42" become the rows
    // {"17"} and {"42"}. No ids give a list without rows, which postFBSelectedFriendList() still
    // sends.
    JavaBeanList records{kFBFriendPoj, {"Userid"}, {}};
    for (const std::string& id : userIds) records.rows.push_back({id});
    return records;
}

// Java takes the link before the description, here and in the feed dialog.
void QVUtilies::fbPublishStory(const std::string& name, const std::string& caption, const std::string& description,
                               const std::string& link, const std::string& picture, const std::string& reference) {
    Java::call(kFBUtil, "publishStory", name, caption, link, description, picture, reference);
}

void QVUtilies::fbPublishFeedDialog(const std::string& name, const std::string& caption, const std::string& description,
                                    const std::string& link, const std::string& picture, const std::string& reference) {
    Java::call(kFBUtil, "publishFeedDialog", name, caption, link, description, picture, reference);
}

void QVUtilies::fbShare(const std::string& name, const std::string& description, const std::string& link,
                        const std::string& picture) {
    // The link follows the description here, unlike in the story and the feed dialog, and no
    // caption or reference goes along.
    Java::call(kFBUtil, "publishShareDialog", name, description, link, picture);
}

void QVUtilies::fbShare(const std::string& link) {
    // The empty texts fill up the four arguments that the Java method is called with.
    fbShare("", "", link, "");
}

void QVUtilies::fbShowFansWall(const std::string& url) {
    Java::call(kFBUtil, "showFansWall", url);
}

void QVUtilies::fbShowFansWall() {
    Java::call(kFBUtil, "showFansWall");
}

void QVUtilies::gpLogin() {
    Java::call(kGooglePlusUtil, "GooglePlusLogin");
}

void QVUtilies::gpLogout() {
    if (Java::call(kGooglePlusUtil, "GooglePlusLogout")) {
        SafeNotificationCenter::sharedNotificationCenter()->postNotification(Notification::kGPLogoutSuccess);
    }
}

bool QVUtilies::gpIsLogin() {
    return Java::ask<bool>(kGooglePlusUtil, "GooglePlusIsLogin").value_or(false);
}

void QVUtilies::getGPUserId() {
    Java::call(kGooglePlusUtil, "GooglePlusGetUserId");
}

std::string QVUtilies::getPushServiceNotifyToken() {
    return Java::ask<std::string>(kNotifyUtil, "getParseNotifyToken").value_or("");
}

void QVUtilies::sendLocalNotification(const std::string& title, const std::string& text, int delaySeconds,
                                      const std::string& id, const std::string& extra, const std::string& /*key*/) {
    // The key stays behind, as it serves QVLocalNotification's counts. The hour's notice and the
    // limit of six are checked in its send(), not here, so a direct call is bound by neither.
    Java::call(kNotifyUtil, "sendNotify", title, text, id, extra, delaySeconds);
}

void QVUtilies::callStaticVoidMethod(const std::string& classPath, const std::string& method) {
    // Fits Java methods without arguments; a failed call goes unreported.
    Java::call(classPath, method);
}

void QVUtilies::openAndroidWifiSetting() {
    callStaticVoidMethod(kDeviceUtil, "openWifiSetting");
}

void QVUtilies::openAndroidAccountSetting() {
    callStaticVoidMethod(kDeviceUtil, "openAddAccountSetting");
}

}  // namespace Tolvane
