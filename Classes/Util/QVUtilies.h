#pragma once

#include "Prelude.h"

namespace engine {
struct JavaBeanList;
}

namespace Tolvane {

// Carries Facebook, Google+, notifications and the store channels' requests to the Java side. The answers come back
// through NativeEntry.h, as the notifications named here. Where Java lacks the method, a request does nothing and a
// question is answered with false or an empty text. Main loop only.
class QVUtilies {
public:
    QVUtilies() = delete;

    // Store channels.
    static void sendMessage0(const std::string& code, const std::string& a = "", const std::string& b = "",
                             const std::string& c = "");
    static std::string getMetaDataValue(const std::string& key);  // of the app's manifest
    static std::string getUserNickName(const std::string& channel, const std::string& uid);

    // The Facebook session.
    static void fbLogin();   // "MFBLoginSucess"
    static void fbLogout();  // "MFBLogoutSucess", at once
    static bool fbIsLogin();
    static void getFBUserId();  // "MFBGetUserId"

    // Facebook friends.
    static void getFBMeAndFriendList();           // "MFBFBConnectResult"
    static void getFBAppFriendList(int count);    // those who play: "MFBFriendsList"
    static void getNoFBAppFriendList(int count);  // those who do not: "MFBFriendsList"
    static void postFBSelectedFriendList(const std::vector<std::string>& userIds, const std::string& message);
    static JavaBeanList friendRecords(const std::vector<std::string>& userIds);

    // Facebook posts.
    static void fbPublishStory(const std::string& name, const std::string& caption, const std::string& description,
                               const std::string& link, const std::string& picture, const std::string& reference = "");
    static void fbPublishFeedDialog(const std::string& name, const std::string& caption, const std::string& description,
                                    const std::string& link, const std::string& picture,
                                    const std::string& reference = "");
    static void fbShare(const std::string& name, const std::string& description, const std::string& link,
                        const std::string& picture);  // "MFBShareSuccess"
    static void fbShare(const std::string& link);
    static void fbShowFansWall(const std::string& url);
    static void fbShowFansWall();

    // The Google+ session.
    static void gpLogin();   // "MGPLoginSucess"
    static void gpLogout();  // "MGPLogoutSucess", at once
    static bool gpIsLogin();
    static void getGPUserId();  // "MGPGetUserId"

    // Device notifications; QVLocalNotification decides which are sent.
    static std::string getPushServiceNotifyToken();
    static void sendLocalNotification(const std::string& title, const std::string& text, int delaySeconds,
                                      const std::string& id, const std::string& extra, const std::string& key);

    // Odds and ends.
    static void callStaticVoidMethod(const std::string& classPath, const std::string& method);
    static void openAndroidWifiSetting();
    static void openAndroidAccountSetting();
    static void initCrashReport() {}
};

}  // namespace Tolvane
