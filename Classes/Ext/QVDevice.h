#pragma once

#include "Prelude.h"

namespace Tolvane {

// Asks the Java side for facts about the device and the app, and hands it analytics and small errands. Where Java
// lacks the method, an errand does nothing and a text is empty. Main loop only.
class QVDevice {
public:
    QVDevice() = delete;

    // The device.
    static std::string getDeviceUid();
    static std::string getLanguage();  // "en" when Java does not know
    static std::string getLocaleString();
    static std::string getOSVersion();  // "Android-" and the version
    static std::string getDeviceModel();
    static std::string getModel();
    static std::string getManufacturer();
    static std::string getBrand();
    static std::string getProduct();
    static std::string getBoard();
    static std::string getID();
    static float getScaledTouchSlop();  // pixels; 0 when unknown
    static bool isNetworkAvaible();     // true when unknown
    static std::string getNetworkStatus();

    // The app.
    static std::string getVersionName();
    static int getVersionCode();  // -1 when unknown
    static std::string getChannelId();
    static std::string getPayCmd();  // the server command that verifies a Google Play payment
    static std::string getMarketUrl();
    static std::string getFansUrl();
    static std::string getReferrer();
    static bool isBackgroundToForeground();  // true when unknown

    // Errands.
    static void exitGame();  // through the store channel's own exit flow, where it has one
    static void rateApp();   // opens the store page
    static void createShortcut();
    static void openURL(const std::string& url);
    static void sendMail(const std::string& address, const std::string& subject, const std::string& body);
    static std::string clipboardGetText();
    static void clipboardSetText(const std::string& text);

    // Analytics and the two install trackers.
    static void onUMEvent(const std::string& event, const std::string& label);
    static void mobileAppTrackPurchase(const std::string& amount, const std::string& currency);
    static void mobileAppTrackAction(const std::string& action);
    static void kochavaTrackPurchase(const std::string& amount, const std::string& currency);
    static void kochavaTrackAction(const std::string& action);

private:
    static std::string _getStrFromJava(const char* classPath, const char* method);
};

}  // namespace Tolvane
