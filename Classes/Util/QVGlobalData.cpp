/*
 * Fills the configuration record in three passes, from the device, the window and the shipped
 * settings. The passes write different fields, so none depends on another. initConfig can run
 * again to refresh the record, but it then overwrites everything the passes set, including a
 * channel and uid that a store login has put there.
 */
#include "Util/QVGlobalData.h"

#include "Ext/QVDevice.h"
#include "Scene/Director.h"
#include "Util/QVStaticData.h"
#include "Util/StringUtil.h"

namespace Tolvane {

namespace {

constexpr int kLargeScreenWidth = 1024;
constexpr int kSmallScreenWidth = 480;
constexpr int kDefaultBatchCommands = 5;

// Sorts screens by width alone. At 1024 and up a screen is large and builds its skins at once; at
// 480 and below it also frees popups and textures. A width of 800 falls between: lazy skins, but
// nothing is freed.
void readScreen(QVConfig& config) {
    const Size window = Director::shared()->getWinSize();
    const int width = static_cast<int>(window.width);
    config.winWidth = std::to_string(width);
    config.winHeight = std::to_string(static_cast<int>(window.height));
    config.largeScreen = width >= kLargeScreenWidth;
    config.lazySkin = !config.largeScreen;
    config.cleanPopupsOnClose = width <= kSmallScreenWidth;
    config.clearTextureCache = width <= kSmallScreenWidth;
    config.miniUI = false;
}

void readSettings(QVConfig& config) {
    QVStaticData* settings = QVStaticData::shared();
    config.logStatUrl = settings->stringFromKey("log_stat_url");
    config.actionStatUrl = settings->stringFromKey("action_stat_url");
    config.gameName = settings->stringFromKey("GAME_NAME");
    config.deviceName = settings->stringFromKey("DEVICE_NAME");
    config.openStats = settings->booleanFromKey("openStats");
    // The default of 5 is there so that a missing setting does not leave a batch with room for
    // nothing.
    config.maxBatchCommands = settings->positiveIntFromKey("max_batch_commands", kDefaultBatchCommands);
    config.language = settings->getLanguage();
}

void readDevice(QVConfig& config) {
    config.osVersion = QVDevice::getOSVersion();
    config.deviceUid = "test" + QVDevice::getDeviceUid();  // the server knows every account under this prefix
    config.locale = QVDevice::getLocaleString();
    config.board = QVDevice::getBoard();
    config.product = QVDevice::getProduct();
    config.model = QVGlobalData::replaceString(QVDevice::getModel(), ",", ".");
    config.manufacturer = QVGlobalData::replaceString(QVDevice::getManufacturer(), ",", ".");
    config.channelId = QVDevice::getChannelId();
    config.versionName = QVDevice::getVersionName();
    config.versionCode = QVDevice::getVersionCode();
    config.networkStatus = QVDevice::getNetworkStatus();
}

}  // namespace

// Reports success in every case; whatever the passes read is taken as it is.
bool QVGlobalData::init() {
    initConfig();
    return true;
}

void QVGlobalData::initConfig() {
    readDevice(config);
    readScreen(config);
    readSettings(config);
}

std::string QVGlobalData::replaceString(std::string_view source, std::string_view from, std::string_view to) {
    return StringUtil::replaced(source, from, to);
}

}  // namespace Tolvane
