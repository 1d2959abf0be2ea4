// Logging in, and reading the two parts of the login reply.

#include "Controller/PetManger.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGameObjectManager.h"
#include "Controller/QVPayController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/Notifications.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVHttpClient.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetController.h"
#include "Net/QVNetDefault.h"
#include "Render/Gpu.h"
#include "SNS/SNSPlatform.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVGlobalDefine.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

namespace {

// Builds the login request from the stored account, the app and the device, and spreads the reply
// over the player, the session, the stored ids and the config. A reply carries a "login" part,
// which is read first, and a "loadgame" part with the farm. readFirstLogin reads such a reply and
// names the step that failed, while relogin empties the farm, asks again and ends in
// onReloginNewSuccess or onReloginNewFail. Both paths share the two parse methods, and
// m_isFirstLoading decides whether the farm's objects are put on the map here.
constexpr int kLowEnergy = 3;
constexpr int kLastBeginnerLevel = 4;
constexpr int kBeginnerReminderDelay = kSecondsPerDay;
constexpr int kFacebookRewardCash = 10;

void reportStep(const char* step) {
    QVDevice::onUMEvent("statlog", step);
}

// Adds nothing when all three ids are missing. As soon as one is known all three go, so a gameuid
// of 77 alone travels with an empty fbUid and an empty snsUid.
void addStoredAccount(QVNetCommand& command) {
    const QVStaticData& stored = *QVStaticData::shared();
    if (stored.getFacebookUid().empty() && stored.getGameuid() == 0 && stored.getGooglePlayUid().empty()) return;
    command.add("fbUid", stored.getFacebookUid())
        ->add("snsUid", stored.getGooglePlayUid())
        ->add("gameuid", stored.getGameuid());
}

// What the game is and speaks.
void addAppFacts(QVNetCommand& command) {
    const QVConfig& config = QVGlobalData::shared()->config;
    command.add("token", QVLocalNotification::shared()->getPushServiceNotifyToken())
        ->add("os", QVGlobalData::getPlatform())
        ->add("snsname", "")
        ->add("ChannelId", config.channelId)
        ->add("GameVersion", config.versionName)
        ->add("local", config.locale)
        ->add("language", QVStaticData::shared()->getLanguage());
}

// What it runs on, and how it is paid.
void addDeviceFacts(QVNetCommand& command) {
    const QVConfig& config = QVGlobalData::shared()->config;
    command.add("OS_VERSION", config.osVersion)
        ->add("PRODUCT_BRAND", config.manufacturer)
        ->add("PRODUCT_NAME", config.model)
        ->add("payIcon", SNSPlatform::shared()->getPayIcon());
}

void remindWhenEnergyIsFull() {
    const int energy = activePlayer()->visit_energy;
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(activePlayer()->level);
    // Past this line at least one point of energy is missing, so the delay is never zero. With a
    // level's most of 18, an energy of 2 gives 16 periods, while an energy of 4 gives no reminder
    // at all.
    if (!level || energy > kLowEnergy || energy >= level->maxVisitEnergy) return;
    // The server's figures may be absurd; a delay past what a notification can hold is the longest one.
    const std::int64_t delay = (std::int64_t{level->maxVisitEnergy} - energy) * QVPlayer::kSecondsPerEnergy;
    QVLocalNotification::shared()->send(
        localized("notifytip02"), static_cast<int>(std::min<std::int64_t>(delay, std::numeric_limits<int>::max())),
        "notifytip02");
}

void rewardFacebookBinding() {
    QVPlayer* player = activePlayer();
    // socialxpgood is the mark that the reward was given. It is set below without waiting for the
    // reply, so a second call does not pay again while the mark stands.
    if (!QVUtilies::fbIsLogin() || player->socialxpgood != 0) return;
    // The amounts are costs, as payFor passes prices here, so the minus sign makes this a credit:
    // -10 gives the player 10 cash.
    player->updateCashAndCoin(-kFacebookRewardCash, 0);
    player->socialxpgood = 1;
    QVNetCommand::create(Command::kFacebookReward)->send();
}

}  // namespace

void QVGameController::sendResendable(QVNetCommand* command, Callback* onSuccess, Callback* onFail) {
    command->setCanResend(true);
    command->setSuccessCallback(onSuccess);
    command->setFailCallback(onFail);
    command->send();
}

void QVGameController::doLoginNew(Callback* onSuccess, Callback* onFail) {
    // Both lists count as not loaded from the moment of asking, whatever becomes of the login.
    m_isFriendListLoaded = false;
    m_isRecommendListLoaded = false;
    QVNetCommand* login = QVNetCommand::create(Command::kLogin);
    // Raised before the command goes out and lowered first thing in onReloginNewSuccess.
    // onReloginNewFail leaves it raised, as it logs in again at once.
    QVNetController::shared()->setReloginInProgress(true);
    addStoredAccount(*login);
    login->add("deviceId", QVDevice::getDeviceUid());
    addAppFacts(*login);
    QVStaticData* stored = QVStaticData::shared();
    // The two languages are joined with nothing between them, so a stored "en" on a device set to
    // "de" is reported as "ende".
    QVDevice::onUMEvent("lang", stored->getLanguage() + QVDevice::getLanguage());
    addDeviceFacts(*login);
    // Without the extension the key is left out rather than sent empty, and the login code below
    // is treated alike.
    if (Gpu::hasExtension("GL_IMG_texture_compression_pvrtc")) login->add("OpenGL", "PVRTC");
    if (!stored->getLoginCode().empty()) login->add("loginCode", stored->getLoginCode());
    login->add("osType", QVGlobalData::getPlatform())->add("snsType", 1);
    sendResendable(login, onSuccess, onFail);
}

// The login carries whatever push token was there when it was built; this sends the same app and
// device facts again with the token as it is now.
void QVGameController::onSendToken() {
    QVNetCommand* update = QVNetCommand::create("UpdateToken");
    addAppFacts(*update);
    addDeviceFacts(*update);
    update->send();
    // One update is enough, so the observer goes once it has been sent.
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kPushTokenReceived);
}

void QVGameController::doLoginSuccess(QVNetResult* result) {
    if (result) parseLoginSuccessData(result->getResultData());
}

void QVGameController::parseLoginSuccessData(const Dictionary* login) {
    if (!login) return;
    QVLocalNotification::shared()->resetNotifySendCount();
    // relogin stores 0 under this key before it asks, and the new session's code takes its place
    // here.
    QVNetDefault::setIntValueForKey(QVNetDefault::kAuthCode, login->intValue("authcode"));
    QVNetDefault::setStringValueForKey(QVNetDefault::kGameUid, login->text("gameuid"));
    // The player and the session must have the new data before the calls below: the reminder reads
    // the player's energy and level, and the score upload sends the level.
    activePlayer()->setData(login);
    gameSession()->setLoginData(login);
    remindWhenEnergyIsFull();
    applyServerSwitches(login);
    statLogInfo("Milestone,Loading,LoginCommand.onSuccess,{}", login->intValue("isnew"));
    SNSPlatform::shared()->uploadScore(activePlayer()->level);
    SNSPlatform::shared()->getChannalGameFriend();
}

// Gives null on success, otherwise the name of the first step that failed. Nothing is undone on
// failure: when "app_loginnewfail3" is returned, the login part has already reached the player,
// the session and the stored ids.
const char* QVGameController::readFirstLogin(const Dictionary& reply) {
    if (reply.get<String>("error")) return "app_loginnewfail1";
    const Dictionary* login = reply.dictionary("login");
    if (!login) return "app_loginnewfail2";
    // The id is kept in two places: as a number here, where addStoredAccount finds it for the next
    // login, and as text in QVNetDefault by parseLoginSuccessData.
    QVStaticData::shared()->setGameuid(login->intValue("gameuid"));
    if (const Dictionary* versions = login->dictionary("verInfo")) {
        QVStaticData::shared()->setNewVersion(versions->text("newVersion"));
    }
    parseLoginSuccessData(login);

    const Dictionary* farm = reply.dictionary("loadgame");
    if (!farm) return "app_loginnewfail3";
    parseLoadGameSuccessData(farm);
    parseNewspaperListData(farm);
    return nullptr;
}

// The fallback stands in for a missing dictionary. When there is one, the answer of intValue
// decides, whether or not the key is in it.
int QVGameController::getFlagValue(const Dictionary* login, std::string_view key, int fallback) {
    return login ? login->intValue(key) : fallback;
}

void QVGameController::applyServerSwitches(const Dictionary* login) {
    // Only the value 1 counts as on. The switches work in one direction, so a later login that
    // sends 0 does not take back here what an earlier one has set.
    const auto isOn = [login](const char* key) { return getFlagValue(login, key, 0) == 1; };
    QVConfig& config = QVGlobalData::shared()->config;
    if (isOn("useDarloPay")) QVPayController::shared()->swithToDarloPay();
    if (isOn("checkPackage")) gameSession()->checkPackage = 1;
    if (isOn("useFreshConnection")) QVHttpClient::getInstance()->setUsePersistConnection(false);
    if (isOn("disableLazyInit")) config.lazySkin = false;
    if (isOn("disableClearTextureCache")) config.clearTextureCache = false;
    // A limit of zero or below leaves the present one in place.
    if (const int limit = getFlagValue(login, "fbFriendsLimit", 0); limit > 0) {
        FriendSelectUI::shared()->friendLimit = limit;
    }
}

void QVGameController::doLoadGame(Callback* onSuccess, Callback* onFail) {
    QVNetCommand* load = QVNetCommand::create(Command::kLoadGame)
                             ->add("payIcon", SNSPlatform::shared()->getPayIcon())
                             ->add("GameVersion", QVGlobalData::shared()->config.versionName);
    sendResendable(load, onSuccess, onFail);
}

void QVGameController::doLoadGameSuccess(QVNetResult* result) {
    // The result data as a whole is the farm here, while in a login reply the farm lies under
    // "loadgame".
    if (result) parseLoadGameSuccessData(result->getResultData());
}

void QVGameController::parseLoadGameSuccessData(const Dictionary* data) {
    if (!data) return;
    // The rates, the upgrades and the well's config are optional, and what is missing leaves the
    // present values alone.
    if (Ref* rates = data->object("zooRate")) PetManger::shared()->initRate(rates);
    if (Ref* upgrades = data->object("zooUpdate")) PetManger::shared()->initUpdate(upgrades);
    if (Dictionary* config = data->dictionary("wishingWellCfg")) setWishWellDic(config);
    // The buildings must be with the player before addPlayerMapObjects puts that player's objects
    // on the map.
    activePlayer()->initBuildings(data);
    gameSession()->setLoadGameData(data);

    // The first farm is built by the game scene, which does not exist yet.
    if (m_isFirstLoading) {
        greetFirstWorld(*data);
    } else {
        addPlayerMapObjects(activePlayer());
    }
    // Cleared only after a farm has been read, so a first login that fails earlier leaves the next
    // one still counted as the first.
    m_isFirstLoading = false;
    QVGlobalDefine::shared()->setCurTimeSecond(CommUtil::getCurrentTime());
}

void QVGameController::greetFirstWorld(const Dictionary& data) {
    const QVPlayer& player = *activePlayer();
    const int isNew = gameSession()->isnew;
    // A player flagged with 1 as new gets no compensation, whatever the reply says.
    farmlandCompensate = isNew == 1 ? 0 : data.intValue("farmlandCompensate");
    statLogInfo("UserInfo,{},{},{},{},{}", isNew, player.exp, player.level, player.points, player.coin);
    // The level bound is inclusive: at level 4 the reminder is still set, at level 5 only for a
    // player flagged as new. The delay is one day.
    if (!isVisitFriendHome() && (isNew || player.level <= kLastBeginnerLevel)) {
        QVLocalNotification::shared()->send(localized("notifytip01"), kBeginnerReminderDelay, "notifytip01");
    }
}

void QVGameController::relogin(bool showLoading) {
    // Counted up before anything else and handed to forFarmAsked with both callbacks, which ties
    // their replies to this request.
    const int request = ++m_farmsAsked;
    leaveFarm(showLoading);
    QVGameObjectManager::shared()->reset();
    // The login brings the server's figures, to which a reward that is still in the air must not be added.
    for (const int layer : {ContainerTag::kLoot, ContainerTag::kLoot2}) UIUtil::removeChildren(layer);
    QVNetDefault::setIntValueForKey(QVNetDefault::kAuthCode, 0);
    reportStep("app_reloginnew");
    // What still waits belongs to the ended session, and would hold the login back for good.
    QVNetController::shared()->clearSendQueue();
    // The HUD outlives a login, and the gift bag of the ended one may be sold out on the farm that comes.
    Gui::shared()->showBuyGiftBagBtn(false);
    // The login must go out after the queue has been cleared, or it could be thrown away with the
    // commands of the ended session.
    doLoginNew(forFarmAsked(request, &QVGameController::onReloginNewSuccess),
               forFarmAsked(request, &QVGameController::onReloginNewFail));
    Gui::shared()->updateGohomeBtn();
}

void QVGameController::forgetAccount() {
    m_friendMessages.clear();
    m_thiefMessage.reset();
}

void QVGameController::onReloginNewSuccess(QVNetResult* result) {
    QVNetController::shared()->setReloginInProgress(false);
    if (!result) return abandonRelogin("app_loginnewfail0");
    const Dictionary& data = result->reply();
    // This test has to come before the general one, which would catch "badversion" too and offer
    // another try where only an update helps.
    if (data.text("error") == "badversion") return demandUpdate(data.text("UpdateUrl"));
    if (data.get<String>("error")) return abandonRelogin("app_loginnewfail1");

    const Dictionary* login = data.dictionary("login");
    if (!login) return abandonRelogin("app_loginnewfail2");
    QVStaticData::shared()->setGameuid(login->intValue("gameuid"));
    parseLoginSuccessData(login);

    const Dictionary* game = data.dictionary("loadgame");
    if (!game) return abandonRelogin("app_loginnewfail3");
    parseLoadGameSuccessData(game);
    parseNewspaperListData(game);

    reportStep("app_reloginnewsucc");
    // Posted once both parts have been read, so that listeners find the new player and the new
    // farm.
    SafeNotificationCenter::shared()->postNotification(Notification::kReloginSuccess, result);
    closeLoadingScreen();
    QVActivityManager::shared()->guideActivity();
    // Comes after the login data has been taken in, so the reward is weighed against the player as
    // the reply left it.
    rewardFacebookBinding();
}

void QVGameController::demandUpdate(const std::string& url) {
    // Kept in a member before the dialog opens, because its callback runs later and is given no
    // address of its own.
    updateUrl = url;
    showServerErrorPopup(localized("needNewVersions"), Callback::create(this, &QVGameController::versionUpdateCallback),
                         nullptr, localized("ok"), localized("cancel"), QVConfirmLayer::SERVER_ERROR, nullptr);
}

// The map is empty by now, so the player needs the dialog whose OK tries again.
void QVGameController::abandonRelogin(const char* reason) {
    reportStep(reason);
    QVNetCommand::showSeverErrPopup();
}

void QVGameController::onReloginNewFail(QVNetResult*) {
    // Starts over instead of sending the same command again, so the request gets a new number and
    // the queue is cleared once more.
    relogin(true);
}

void QVGameController::onReloginGameNotified() {
    relogin(true);
}

// The reload follows a command that was lost or never sent, whose coins, experience, goods or order may already be on
// screen. Going home brings back the map alone, so the figures shown would be ones that the server does not hold; the
// login's reply is the one that brings the player, the package and the orders as the server has them.
void QVGameController::onReloadGameNotified() {
    relogin(true);
}

}  // namespace Tolvane
