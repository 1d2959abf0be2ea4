#include "Ext/QVDevice.h"

#include "Ext/JavaClass.h"
#include "Java/Java.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Director.h"

namespace Tolvane {

using namespace JavaClass;

std::string QVDevice::getDeviceUid() {
    return _getStrFromJava(kDevice, "getUid");
}

std::string QVDevice::getLanguage() {
    const std::string language = _getStrFromJava(kDevice, "getLanguage");
    return language.empty() || language == "unknown" ? "en" : language;
}

std::string QVDevice::getLocaleString() {
    return _getStrFromJava(kDeviceUtil, "getLocale");
}

std::string QVDevice::getOSVersion() {
    return "Android-" + _getStrFromJava(kDeviceUtil, "getOSVersion");
}

std::string QVDevice::getDeviceModel() {
    return _getStrFromJava(kEngineHelper, "getDeviceModel");
}

std::string QVDevice::getModel() {
    return _getStrFromJava(kDeviceUtil, "getModel");
}

std::string QVDevice::getManufacturer() {
    return _getStrFromJava(kDeviceUtil, "getManufacturer");
}

std::string QVDevice::getBrand() {
    return _getStrFromJava(kDeviceUtil, "getBrand");
}

std::string QVDevice::getProduct() {
    return _getStrFromJava(kDeviceUtil, "getProduct");
}

std::string QVDevice::getBoard() {
    return _getStrFromJava(kDeviceUtil, "getBoard");
}

std::string QVDevice::getID() {
    return _getStrFromJava(kDeviceUtil, "getID");
}

float QVDevice::getScaledTouchSlop() {
    return Java::ask<float>(kDeviceUtil, "getScaledTouchSlop").value_or(0.0f);
}

bool QVDevice::isNetworkAvaible() {
    return Java::ask<bool>(kDeviceUtil, "isNetworkAvailable").value_or(true);
}

std::string QVDevice::getNetworkStatus() {
    return _getStrFromJava(kCppCallJava, "getNetworkStatus");
}

std::string QVDevice::getVersionName() {
    return _getStrFromJava(kDevice, "getVersionName");
}

int QVDevice::getVersionCode() {
    return Java::ask<int>(kDevice, "getVersionCode").value_or(-1);
}

std::string QVDevice::getChannelId() {
    return _getStrFromJava(kCppCallJava, "getChannelId");
}

std::string QVDevice::getPayCmd() {
    return _getStrFromJava(kCppCallJava, "getPayCmd");
}

std::string QVDevice::getMarketUrl() {
    return _getStrFromJava(kCppCallJava, "getMarketUrl");
}

std::string QVDevice::getFansUrl() {
    return _getStrFromJava(kCppCallJava, "getFansUrl");
}

std::string QVDevice::getReferrer() {
    return _getStrFromJava(kDeviceUtil, "getReferrer");
}

bool QVDevice::isBackgroundToForeground() {
    return Java::ask<bool>(kDeviceUtil, "isBackgroundToForeground").value_or(true);
}

void QVDevice::exitGame() {
    if (SNSPlatform::shared()->isChannelLogout()) {
        Java::call(kDeviceUtil, "exitGame");
    } else {
        Director::shared()->end();
    }
}

void QVDevice::rateApp() {
    Java::call(kCppCallJava, "gotoMarket", "");
}

void QVDevice::createShortcut() {
    Java::call(kDeviceUtil, "createShortcut");
}

void QVDevice::openURL(const std::string& url) {
    Java::call(kCommonUtil, "openUrl", url);
}

void QVDevice::sendMail(const std::string& address, const std::string& subject, const std::string& body) {
    Java::call(kCppCallJava, "sendMail", address, subject, body);
}

std::string QVDevice::clipboardGetText() {
    return _getStrFromJava(kDevice, "clipboardGetText");
}

void QVDevice::clipboardSetText(const std::string& text) {
    Java::call(kDevice, "clipboardSetText", text);
}

void QVDevice::onUMEvent(const std::string& event, const std::string& label) {
    Java::call(kDeviceUtil, "onUMEvent", event, label);
}

void QVDevice::mobileAppTrackPurchase(const std::string& amount, const std::string& currency) {
    Java::call(kDeviceUtil, "mobileAppTrackPurchase", amount, currency);
}

void QVDevice::mobileAppTrackAction(const std::string& action) {
    Java::call(kDeviceUtil, "mobileAppTrackAction", action);
}

void QVDevice::kochavaTrackPurchase(const std::string& amount, const std::string& currency) {
    Java::call(kDeviceUtil, "kochavaTrackPurchase", amount, currency);
}

void QVDevice::kochavaTrackAction(const std::string& action) {
    Java::call(kDeviceUtil, "kochavaTrackAction", action);
}

std::string QVDevice::_getStrFromJava(const char* classPath, const char* method) {
    return Java::ask<std::string>(classPath, method).value_or("");
}

}  // namespace Tolvane
