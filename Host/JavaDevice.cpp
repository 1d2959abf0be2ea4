#include <fmt/format.h>
#include <sys/utsname.h>

#include "Core/Log.h"
#include "Ext/JavaClass.h"
#include "JavaSide.h"
#include "Scene/Director.h"

namespace host {
namespace {

using namespace Tolvane::JavaClass;
using engine::logDebug;
using Text = const std::string&;

constexpr char kVersionName[] = "1.0.0";
constexpr int kVersionCode = 100;
constexpr float kTouchSlop = 8.0f;
constexpr int kDotsPerInch = 160;

// "de" is "de_DE", "zh_tw" is "zh_TW".
std::string localeOf(const std::string& language) {
    // These three do not follow the rule below, which would make "en_EN" of "en" and "zh_cn_ZH_CN"
    // of "zh_cn".
    if (language == "en") return "en_US";
    if (language == "zh_cn") return "zh_CN";
    if (language == "zh_tw") return "zh_TW";
    std::string locale = language + '_';
    // The inner cast is needed because toupper() is undefined for negative values, which a plain
    // char can hold.
    for (const char letter : language) locale += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return locale;
}

// Addresses can come from the server, and the desktop would open any kind of file or program. The browser opens
// beside the window, or not at all, so the window says which, in the game's words: the address, with the player's
// id in it, is for the log alone.
void openWebPage(JavaSide& java, Text url) {
    // The comparison is exact, so an address with its scheme in capitals is refused as well. A
    // refusal goes to the log only, without a notice in the window.
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        return logDebug("not opened, as it is no web address: {}", url);
    }
    const bool opened = java.desktop.openInBrowser(url);
    logDebug("{} in a browser: {}", opened ? "opened" : "no browser to open", url);
    // Comes after the attempt, since its result picks the words.
    notify(java, opened ? gameWord("pageOpenedInBrowser", "The page was opened in your browser.")
                        : gameWord("noBrowserFound", "No web browser was found to open the page."));
}

void defineMachineFacts(JavaSide& java) {
    // Zeroed, so that the fields read as empty strings if uname() fails; its result is not
    // checked.
    utsname machine = {};
    uname(&machine);

    engine::JavaTable& methods = java.methods;
    methods.defineText(kDevice, "getUid", java.deviceId);
    methods.defineText(kDevice, "getLanguage", java.language);
    // Worked out once, here: a later change of java.language reaches neither this answer nor the
    // one above.
    methods.defineText(kDeviceUtil, "getLocale", localeOf(java.language));
    // The system's own fields fill in for the phone's: the kernel release is the OS version, the
    // system name both manufacturer and brand, and the hardware type the board.
    methods.defineText(kDeviceUtil, "getOSVersion", machine.release);
    methods.defineText(kDeviceUtil, "getID", machine.version);
    methods.defineText(kDeviceUtil, "getManufacturer", machine.sysname);
    methods.defineText(kDeviceUtil, "getBrand", machine.sysname);
    methods.defineText(kDeviceUtil, "getBoard", machine.machine);
    methods.defineText(kDeviceUtil, "getModel", "Desktop");
    methods.defineText(kDeviceUtil, "getProduct", "Desktop");
    methods.defineText(kEngineHelper, "getDeviceModel", "Desktop");
    methods.define(kEngineHelper, "getDPI", [] { return kDotsPerInch; });
    methods.define(kDeviceUtil, "getScaledTouchSlop", [] { return kTouchSlop; });
    // Read at each call, so that a script can take the network away and give it back during the
    // game. getNetworkStatus below goes by the same flag, so the two agree.
    methods.define(kDeviceUtil, "isNetworkAvailable", [&java] { return java.script.online; });
    methods.define(kCppCallJava, "getNetworkStatus",
                   [&java] { return std::string(java.script.online ? "wifi" : "none"); });
}

void defineAppFacts(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    methods.defineText(kDevice, "getVersionName", kVersionName);
    methods.define(kDevice, "getVersionCode", [] { return kVersionCode; });
    // Only this one key is known; others get an empty string.
    methods.define(kDevice, "getMetaDataValue",
                   [&java](Text key) { return key == "SNS_CHANNEL" ? java.channel : std::string(); });
    methods.defineText(kCppCallJava, "getChannelId", java.channel);
    // Put together at each call from the current siteUrl, unlike the channel above, which is fixed
    // once defined.
    methods.define(kCppCallJava, "getMarketUrl", [&java] { return java.siteUrl + "/store"; });
    methods.define(kCppCallJava, "getFansUrl", [&java] { return java.siteUrl + "/fans"; });
    methods.defineText(kDeviceUtil, "getReferrer", "");
    methods.defineText(kNotifyUtil, "getParseNotifyToken", "desktop");
}

void defineErrands(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    // Ends the game through the director.
    methods.define(kDeviceUtil, "exitGame", [] { engine::Director::shared()->end(); });
    methods.define(kDeviceUtil, "createShortcut", [] { logDebug("a phone would get a home-screen shortcut now"); });
    methods.define(kDevice, "clipboardGetText", [&java] { return java.desktop.clipboard(); });
    methods.define(kDevice, "clipboardSetText", [&java](Text text) { java.desktop.setClipboard(text); });
    // Every page, whether the game names it or the site address does, goes through openWebPage()
    // and so through its check of the scheme.
    methods.define(kCommonUtil, "openUrl", [&java](Text url) { openWebPage(java, url); });
    // The argument is ignored: the store page is opened whatever the game asks for, the same
    // address that getMarketUrl gives.
    methods.define(kCppCallJava, "gotoMarket", [&java](Text) { openWebPage(java, java.siteUrl + "/store"); });
    methods.define(kFBUtil, "showFansWall", [&java](Text url) { openWebPage(java, url); });

    // The browser takes the web view's place, so there is nothing to put on the screen, hide or remove.
    methods.define(kMain, "updateURL", [&java](Text url) { openWebPage(java, url); });
}

void defineReports(JavaSide& java) {
    engine::JavaTable& methods = java.methods;
    methods.define(kDeviceUtil, "onUMEvent",
                   [](Text event, Text label) { logDebug("analytics: {} {}", event, label); });
    // Defines a TrackAction and a TrackPurchase method for each name, such as
    // "mobileAppTrackAction". The lambdas capture the name by value, because the loop variable is
    // gone by the time they are called.
    for (const std::string tracker : {"mobileApp", "kochava"}) {
        methods.define(kDeviceUtil, tracker + "TrackAction",
                       [tracker](Text action) { logDebug("{} tracker: {}", tracker, action); });
        methods.define(kDeviceUtil, tracker + "TrackPurchase", [tracker](Text amount, Text currency) {
            logDebug("{} tracker: purchase of {} {}", tracker, amount, currency);
        });
    }
    // Nothing is scheduled; the delay is only logged. The two unnamed texts are unused but must
    // stay, as they hold their places in the call's argument list.
    methods.define(kNotifyUtil, "sendNotify", [](Text title, Text text, Text, Text, int delaySeconds) {
        logDebug("notification in {} s: {}: {}", delaySeconds, title, text);
    });
}

}  // namespace

// The four groups define different methods, so their order does not matter. The language, device
// id and channel must be set in java beforehand, because their values are stored here.
void defineDevice(JavaSide& java) {
    defineMachineFacts(java);
    defineAppFacts(java);
    defineErrands(java);
    defineReports(java);
}

}  // namespace host
