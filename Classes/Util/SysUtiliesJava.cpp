/*
 * Passes each call on to a Java method that is picked by a class constant and a name in a string.
 * Actions go through Java::call and return nothing; questions go through Java::ask, whose optional
 * answer is replaced by a default when there is none. The C++ compiler does not compare the names
 * and argument lists with the Java side, so a change to either has to be made on both.
 */
#include "Ext/JavaClass.h"
#include "Java/Java.h"
#include "Util/QVUtilies.h"
#include "Util/SysUtilies.h"

namespace Tolvane {

using namespace JavaClass;

void SysUtilies::finishGame() {
    Java::call(kOldJni, "finishGame");
}

void SysUtilies::writeAndroidDebugLog(const std::string& text) {
    Java::call(kOldJni, "writeLog", text);
}

void SysUtilies::doLoginFor360() {
    Java::call(kOldJni, "doLoginFor360");
}

void SysUtilies::showHelpView() {
    Java::call(kOldJni, "showHelpView");
}

void SysUtilies::showNewsView(const std::string& url) {
    Java::call(kOldJni, "showNewsView", url);
}

void SysUtilies::showContactUsView(const std::string& text) {
    Java::call(kOldJni, "showContactUsView", text);
}

std::string SysUtilies::getMD5String(const std::string& text) {
    // No answer and an empty answer look the same to the caller.
    return Java::ask<std::string>(kOldJni, "getMD5String", text).value_or("");
}

void SysUtilies::pushNotice(int id, int delay, const std::string& text) {
    // The string picks the Java method, not the C++ name: pushNotice reaches pushNotification, and
    // cancelNotice reaches cancelNotification.
    Java::call(kOldJni, "pushNotification", id, delay, text);
}

void SysUtilies::cancelNotice(int id) {
    Java::call(kOldJni, "cancelNotification", id);
}

std::string SysUtilies::clipboardGetText() {
    return Java::ask<std::string>(kOldJni, "clipboardGetText").value_or("");
}

void SysUtilies::clipboardSetText(const std::string& text) {
    Java::call(kOldJni, "clipboardSetText", text);
}

void SysUtilies::postFeed_email(const std::string& subject, const std::string& body) {
    Java::call(kOldJni, "postFeed_email", subject, body);
}

void SysUtilies::fbLogin() {
    Java::call(kOldFBUtil, "Login");
}

void SysUtilies::getFBFriendList() {
    Java::call(kOldFBUtil, "getFriendsList");
}

void SysUtilies::fbShowFansWall() {
    Java::call(kOldFBUtil, "showFansWall");
}

void SysUtilies::postFBSelectedFriendList(const std::vector<std::string>& userIds, const std::string& message) {
    // Java gets what friendRecords makes of the ids, not the vector itself.
    Java::call(kOldFBUtil, "sendFriendRequest", QVUtilies::friendRecords(userIds), message);
}

std::string SysUtilies::getNewsUrlVerCode(const std::string& text) {
    return Java::ask<std::string>(kCppCallJava, "getNewsUrlVerCode", text).value_or("");
}

bool SysUtilies::isPublish_360() {
    // False needs an explicit false from Java; a missing answer counts as true.
    return Java::ask<bool>(kCppCallJava, "isPublish_360").value_or(true);
}

std::string SysUtilies::getPublish_Region() {
    return Java::ask<std::string>(kCppCallJava, "getPublishRegion").value_or("");
}

bool SysUtilies::isNewInstallDevice() {
    // As with isPublish_360, a missing answer counts as true, so the device then passes for a new
    // one.
    return Java::ask<bool>(kCppCallJava, "isNewInstallDevice").value_or(true);
}

std::string SysUtilies::getServerCV() {
    return Java::ask<std::string>(kMain, "getServerCV").value_or("");
}

}  // namespace Tolvane
