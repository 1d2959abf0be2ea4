#pragma once

#include <functional>
#include <string>

#include "Answers.h"
#include "Desktop.h"
#include "Java/JavaTable.h"
#include "PlatformScreen.h"
#include "Script.h"

namespace host {

// Stands where the app's Java part would: a table of methods, filled by one function a topic.
struct JavaSide {
    // A payment that a store channel reports to the game's server. It names the product, the amount, or both.
    struct Sale {
        std::string productId;
        std::string currency = {};  // "points" or "coin"
        int amount = 0;
    };

    Desktop& desktop;
    std::string dataDir;  // ends in a slash
    std::string channel;
    std::string language;
    std::string siteUrl = {};   // where the store page and the fan page are
    std::string deviceId = {};  // by which the server knows the player
    std::function<void(const Sale&)> reportSale = {};

    engine::JavaTable methods = {};
    Script script = {};
    Answers answers = {};
    bool isSwitchingAccount = false;  // the store's account screen is open
    engine::RefPtr<PlatformScreen> screen = engine::makeRef<PlatformScreen>();
};

// Puts a sheet over the app, and lets the script press it when it is the script's to press.
void ask(JavaSide& java, const Behaviour& behaviour, PlatformScreen::Sheet sheet);
// In the window, where the player sees it, and to the desktop.
void notify(JavaSide& java, const std::string& text);
// A login's sheet: the service that asks and the account that it would use.
PlatformScreen::Sheet loginSheet(const std::string& service, const std::string& user, std::function<void(bool)> answer);
// What the store's sheet says of a product: its name and its price, as far as the price list knows them.
std::vector<std::string> describeProduct(const std::string& productId);

void defineDevice(JavaSide& java);        // device facts, errands, analytics, notifications and the web view
void definePayments(JavaSide& java);      // Google Play and the game's own payment service
void defineStoreChannel(JavaSide& java);  // the login and payment kit of `java.channel`
void defineSocial(JavaSide& java);        // Facebook and Google+

// Some stores log the player in as soon as the app is up, without being asked.
void announceLaunchToStoreChannel(JavaSide& java);

// Every value that `channel` can have, the default one first.
std::vector<std::string> channelNames();

inline constexpr char kDeviceIdFile[] = "device-id";
inline constexpr char kKeptPurchasesFile[] = "google-play-purchases.json";  // bought and not yet used up
inline constexpr char kStoreTitle[] = "Make-believe store";
inline constexpr char kNoMoneyNotice[] = "Make-believe store: no money was taken.";
inline constexpr char kPaymentFailedNotice[] = "Make-believe store: the payment did not go through.";

}  // namespace host
