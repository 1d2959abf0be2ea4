/*
 * Draws the loading picture and drives the login as a chain of callbacks. At app start
 * doFirstTimeInit leads to detectNetwork, checkChannelLogin and doLoginNew; the store answers
 * through a notification, the server through the callbacks given in sendLogin. A good reply ends
 * in transition, a failed request in a dialog whose OK goes back to detectNetwork. A one-second
 * tick runs beside the chain and offers a button when it stalls. The store's account is kept
 * outside the scene, in hasStoreAccount and the global config, so that later attempts find it.
 */
#include "View/Layer/QVLoadingScene.h"

#include <algorithm>

#include "Action/SpriteActions.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVTextureController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Http/HttpMessage.h"
#include "Net/QVCustomerService.h"
#include "Net/QVNetDefault.h"
#include "Net/QVNetResult.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Director.h"
#include "Scene/LayerColor.h"
#include "Text/Fonts.h"
#include "Text/Label.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Layer/MapSheets.h"
#include "View/Layer/QVGameScene.h"
#include "View/Node/QVProgressBar.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// Nodes that are looked up again later carry these tags. The login and support buttons share
// kButtonTag, so one takes the other's place.
enum Tag {
    kDotsTag = 1,
    kConnectingTag = 4,
    kLoadingTextTag = 5,
    kHintTag = 100,
    kButtonTag = 101,
    kGameUidTag = 10010
};

constexpr unsigned kLastStartUpFrame = 9;
// The sizes of nearly every text in the dialogs, in points, counting those shrunk to fit. Setting up the font at a
// size is most of the first text measured at it, and would otherwise fall in the first frames of a dialog.
constexpr float kDialogFontSizes[] = {16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 28, 30, 32, 34};
constexpr int kTicksBeforeStoreLogin = 3;
constexpr int kTicksBeforeSupport = 30;
constexpr float kFadeSeconds = 0.2f;

// Every retry passes through the login again, and the store's name must not pile up in front of the user id.
AppStatic<bool> hasStoreAccount;

Size windowSize() {
    return Director::shared()->getWinSize();
}

Sprite* sheetSprite(const std::string& image) {
    return QVTextureController::shared()->createSpriteTryFromSheet(image);
}

QVGameController& controller() {
    return *QVGameController::shared();
}

// These stores cannot log in right at the start.
bool startsLoginLate(std::string_view channel) {
    return channel == "gfan" || channel == "vivo" || channel == "huawei" || channel == "amigo";
}

// Asks the store again, and answers true, unless it has named the player. A login without that name would open the
// device's farm in place of the player's.
bool repeatStoreLogin() {
    // True tells the caller to drop its own request for now, because the store has just been asked
    // instead.
    if (*hasStoreAccount || SNSPlatform::shared()->isLogined()) return false;
    SNSPlatform::shared()->login();
    return true;
}

void storeAccountForRequests() {
    const QVConfig& config = QVGlobalData::shared()->config;
    QVNetDefault::setStringValueForKey(QVNetDefault::kUid, config.deviceUid);
    QVNetDefault::setStringValueForKey(QVNetDefault::kChannelId, config.channelId);
}

void useStoreAccount(const std::string& userId) {
    QVConfig& config = QVGlobalData::shared()->config;
    config.channelId = SNSPlatform::getChannelName();
    // The channel's name in front keeps equal user ids of two stores apart: user 42 of vivo
    // becomes "vivo42".
    config.deviceUid = config.channelId + userId;
    *hasStoreAccount = true;
    // Must follow the two assignments above, as it copies the config into the values stored for
    // requests.
    storeAccountForRequests();
}

}  // namespace

bool QVLoadingScene::init() {
    Scene::init();
    SafeNotificationCenter::shared()->addObserver(this, &QVLoadingScene::onReloadGameNotified,
                                                  Notification::kReloadGame);
    SafeNotificationCenter::shared()->addObserver(this, &QVLoadingScene::onReloginGameNotified,
                                                  Notification::kReloginGame);
    // A scene made after the ninth frame starts neither the picture nor a login from here; it
    // waits for the reload and relogin notifications or for its public methods to be called.
    if (Director::shared()->getTotalFrames() <= kLastStartUpFrame) doFirstTimeInit();
    return true;
}

void QVLoadingScene::onExit() {
    Scene::onExit();
    unscheduleAll();
    // The scene listens at two centres: reload and relogin come through this one, the store's
    // login through NotifyUtil. Both must be left, or a late notification would reach a scene that
    // has gone.
    SafeNotificationCenter::shared()->removeAllObservers(this);
    NotifyUtil::shared()->removeAllObservers(this);
}

void QVLoadingScene::doFirstTimeInit() {
    QVTextureController::sharedTextureController();
    QVLocalization::shared()->Read_localizationxml();
    // loadImgFinish takes its sprites from this sheet, so the frames have to be registered first.
    SpriteFrameCache::shared()->addSpriteFramesWithFile(kSheet, kSheetTexture);
    loadImgFinish();

    // The account and locale are stored before detectNetwork, which may go straight on to send the
    // login.
    storeAccountForRequests();
    QVNetDefault::setStringValueForKey(QVNetDefault::kLocale, QVGlobalData::shared()->config.locale);
    QVNetDefault::setIntValueForKey(QVNetDefault::kAuthCode, 0);
    showProgress(5);
    detectNetwork();

    // Slow work, done while the login is under way.
    for (const auto& [sheet, index] : MapSheet::kQuarterCopies) TextureCache::shared()->setQuarterCopy(sheet, index);
    for (const char* sheet : MapSheet::kAll) QVTextureController::shared()->preloadImage(sheet);
    QVDatabaseDefault::shared();
    QVAudioEngine::shared();
    Fonts::shared()->prepare({}, kDialogFontSizes);
}

// The picture

void QVLoadingScene::loadImgFinish() {
    initLoading(sheetSprite("loading.png"));
}

void QVLoadingScene::initLoading(Sprite* picture) {
    // Without the picture there is no bar and no text either; showProgress and showConnected check
    // for their nodes and so still work.
    if (!picture) return;
    const Size window = windowSize();
    const Size size = picture->getContentSize();
    const float across = window.width / size.width;
    const float down = window.height / size.height;
    // A window wider than the picture is covered, a narrower one shows the whole picture. For a
    // 640 x 960 picture, a 768 x 1024 window gives 1.2 and 1.07 and takes 1.2, cropping the
    // height; a 480 x 800 window gives 0.75 and 0.83 and takes 0.75, leaving white paper above and
    // below.
    m_loadingScale = window.width > size.width ? std::max(across, down) : std::min(across, down);

    LayerColor* paper = LayerColor::create(withAlpha(colors::kWhite));
    addChild(paper);
    picture->setScale(m_loadingScale);
    picture->setPosition(window.center());
    paper->addChild(picture);

    // These three read m_loadingScale, so they come after it is set. Their nodes are children of
    // the scene and not of the scaled picture, and so apply the scale themselves.
    addProgressBar();
    showGameuid();
    showLoadingProgressTip();
}

void QVLoadingScene::addProgressBar() {
    Sprite* track = sheetSprite("progress_bg.png");
    if (!track) return;
    m_progressBar = QVProgressBar::create(this, sheetSprite("progress_bar.png"));
    m_progressBar->setBackground(track);
    m_progressBar->setSpeed(100);
    // The bar is centred by the width of its track.
    addCentred(m_progressBar, track->getContentSize().width, 0.2f);
}

void QVLoadingScene::showProgress(float percent) {
    if (m_progressBar) m_progressBar->progressDirectTo(percent);
}

void QVLoadingScene::showGameuid() {
    const int gameUid = QVStaticData::shared()->getGameuid();
    // Zero means that no id is known yet. This is called once with the picture and again after the
    // login reply; the tag check keeps the second call from adding a second line.
    if (gameUid != 0 && !getChildByTag(kGameUidTag)) addLine(fmt::format("ID: {}", gameUid), 0.16f, kGameUidTag);
}

void QVLoadingScene::showLoadingTip() {
    addLine(localized(fmt::format("LoadingMsg{}", Random::between(11, 27))), 0.25f, kHintTag);
}

void QVLoadingScene::addLine(const std::string& text, float heightShare, int tag) {
    Label* label = Label::create(text, kGameFont, 25);
    UIUtil::standardLabelTTF(label, kGameFont, kInk);
    label->setTag(tag);
    // The width is read after the styling, so that the text is centred at its final size.
    addCentred(label, label->getContentSize().width, heightShare);
}

// Hangs the node from a height given as a share of the window's.
void QVLoadingScene::addCentred(Node* node, float width, float heightShare) {
    node->setScale(m_loadingScale);
    node->setAnchorPoint({0, 1});
    // The anchor is the top left corner, so the centring is done by hand from the unscaled width.
    // A node 400 wide at scale 1.2 in a window of 640 starts at (640 - 480) / 2 = 80.
    node->setPosition((windowSize().width - width * m_loadingScale) / 2, windowSize().height * heightShare);
    addChild(node);
}

void QVLoadingScene::showLoadingProgressTip() {
    Sprite* connecting = sheetSprite("conneting.png");
    Sprite* loading = sheetSprite("loadingTXT.png");
    Sprite* dots = sheetSprite("shengluo1.png");
    if (!connecting || !loading || !dots) return;

    // The two words end at about the same place, where the dots begin.
    const Point middle{windowSize().width * 0.45f, windowSize().height * 0.23f};
    const Point half = connecting->getContentSize().center() * m_loadingScale;
    connecting->setPosition(middle);
    // Offsets use the full scale although the sprites are drawn at 0.8 of it. At scale 1, with
    // words 200 and 100 wide, this one is centred 50 to the right and ends at 90; the other ends
    // at 80, and the dots begin at 90.
    loading->setPosition(middle + Point{half.x - loading->getContentSize().width * m_loadingScale / 2, 0});
    loading->setVisible(false);
    dots->setAnchorPoint({0, 0});
    dots->setPosition(middle + Point{half.x * 0.9f, -half.y / 2});

    const auto frame = [](const char* image) { return SpriteFrameCache::shared()->requireFrame(image); };
    dots->runAction(act::repeatForever(
        act::animate({frame("shengluo1.png"), frame("shengluo2.png"), frame("shengluo3.png")}, 0.3f)));

    for (const auto& [sprite, tag] :
         {std::pair{dots, kDotsTag}, {connecting, kConnectingTag}, {loading, kLoadingTextTag}}) {
        sprite->setScale(m_loadingScale * 0.8f);
        addChild(sprite, 0, tag);
    }
}

void QVLoadingScene::showConnected() {
    if (Node* connecting = getChildByTag(kConnectingTag)) connecting->setVisible(false);
    if (Node* loading = getChildByTag(kLoadingTextTag)) loading->setVisible(true);
    // Runs on while the request is under way and stops short of the end: the reply sets 95 and the
    // transition 100.
    if (m_progressBar) m_progressBar->progressTo(90);
}

void QVLoadingScene::addButton(const std::string& title, void (QVLoadingScene::*onClick)()) {
    removeChildByTag(kButtonTag);
    QVTextureController& pictures = *QVTextureController::shared();
    ControlButton* button = ControlButton::create(pictures.createScale9Sprite("greenNormalBtn.png"));
    // The grey picture shows once onReportClick has disabled the button.
    button->setBackgroundSprite(pictures.createScale9Sprite("grayNormalBtn.png"), ControlState::Disabled);
    button->setTitle(title);
    button->getTitleLabel()->setFontSize(26);
    UIUtil::standardLabelTTF(button->getTitleLabel());
    button->setPreferredSize({280, 66});
    button->setPosition(windowSize().width * 0.5f, windowSize().height * 0.1f);
    button->setScale(m_loadingScale);
    button->addHandler(this, onClick);
    addChild(button, 0, kButtonTag);
}

// The login

void QVLoadingScene::detectNetwork() {
    if (QVDevice::isNetworkAvaible()) return checkChannelLogin();
    // OK quits the game here, unlike in the other network dialogs, where it tries again.
    showServerErrorPopup({"network_error", "exit_game", ""}, Callback::create(this, &QVLoadingScene::quitGame));
}

// A retry after a failed login passes here again. A store that has named the player is not asked again: some name
// the player only once, unasked, at launch, and waiting for them would never end.
void QVLoadingScene::checkChannelLogin() {
    const std::string channel = SNSPlatform::getChannelName();
    if (SNSPlatform::shared()->isLogined() || *hasStoreAccount) {
        // Here the uid in the config serves as the user id and gets the channel's name in front.
        // The flag keeps a retry from adding the name a second time.
        if (channel == "meizu" && !*hasStoreAccount) useStoreAccount(QVGlobalData::shared()->config.deviceUid);
        return doLoginNew();
    }
    // The observer is in place before the store is asked, so that an answer given at once is not
    // missed.
    NotifyUtil::shared()->addObserver(this, &QVLoadingScene::channelLoginSucc, Notification::kChannelLoginSucc);
    if (startsLoginLate(channel)) {
        startTick();
    } else {
        SNSPlatform::shared()->login();
    }
}

void QVLoadingScene::channelLoginSucc(String* userId) {
    // A refused login changes nothing: the scene goes on waiting for another answer from the
    // store.
    if (!userId || textOf(userId) == "FAIL") return;
    useStoreAccount(textOf(userId));
    doLoginNew();
}

void QVLoadingScene::doLoginNew() {
    sendLogin();
    controller().statAction("app_loginnew");
    showConnected();
}

void QVLoadingScene::doReloginNew() {
    controller().statAction("app_reloginnew");
    sendLogin();
}

void QVLoadingScene::sendLogin() {
    // The tick starts with the request, so that the support button turns up even if neither
    // callback is ever called.
    startTick();
    controller().doLoginNew(Callback::create(this, &QVLoadingScene::onLoginNewSuccess),
                            Callback::create(this, &QVLoadingScene::onCmdFailed));
}

// A reply that makes no sense is only reported; the player gets the support button when the tick has run out.
void QVLoadingScene::onLoginNewSuccess(QVNetResult* result) {
    showProgress(95);
    if (!result) return controller().statAction("app_loginnewfail0");

    const Dictionary& data = result->reply();
    // Checked before the reply is read as a login. The update address is handed to the controller
    // first, because its callback runs when the player presses OK.
    if (data.text("error") == "badversion") {
        controller().updateUrl = data.text("UpdateUrl");
        return showServerErrorPopup({"needNewVersions", "ok", "cancel"},
                                    Callback::create(&controller(), &QVGameController::versionUpdateCallback));
    }
    const char* failure = controller().readFirstLogin(data);
    // Comes before the failure check, so that a player whose login failed can still see an id if
    // one is known.
    showGameuid();
    // The failure is passed as an argument, not as the format, so braces in it would do no harm.
    if (failure) return controller().statAction("{}", failure);
    transition();
    controller().statAction("app_loginnewsucc");
}

void QVLoadingScene::onCmdFailed(QVNetResult* result) {
    if (!result) return;
    Callback* retry = Callback::create(this, &QVLoadingScene::detectNetwork);
    if (result->getErrorCode() == kNetMaintenance && controller().getIsFirstLoading()) {
        showServerErrorPopup({"StopServer", "refresh_game", "cancel"}, retry);
        // During maintenance the support button should not turn up behind the dialog. After other
        // failures the tick runs on; a retry that gets as far as sendLogin starts it again.
        stopTick();
    } else {
        showServerErrorPopup({"server_error", "ok", "cancel"}, retry);
    }
}

void QVLoadingScene::showServerErrorPopup(const ServerError& error, Callback* onOk) {
    const std::string message = localized(error.message);
    logDebug("showServerErrorPopup {}", message);
    QVConfirmLayer::ask(
        {.info = message, .okText = localized(error.okTitle), .cancelText = localized(error.cancelTitle), .onOk = onOk},
        QVConfirmLayer::SERVER_ERROR, this);
}

void QVLoadingScene::onReloadGameNotified() {
    if (repeatStoreLogin()) return;
    controller().doLoadGame(Callback::create(this, &QVLoadingScene::ReLoadGameSuccess),
                            Callback::create(this, &QVLoadingScene::onCmdFailed));
}

void QVLoadingScene::onReloginGameNotified() {
    if (repeatStoreLogin()) return;
    doReloginNew();
}

void QVLoadingScene::ReLoadGameSuccess(QVNetResult* result) {
    controller().readNewspaperList(result);
    controller().doLoadGameSuccess(result);
    transition();
}

void QVLoadingScene::LoadGameSuccess(QVNetResult* result) {
    ReLoadGameSuccess(result);
    controller().statAction("app_loadgamesucc");
}

void QVLoadingScene::transition() {
    showProgress(100);
    Director::shared()->replaceScene(QVGameScene::scene(), kFadeSeconds);
    // Dialogs that are still open, such as a server error, must not stay over the game scene.
    QVPopupManager::shared()->closeAll();
}

// The tick and its buttons

void QVLoadingScene::startTick() {
    Scheduler::shared()->schedule(this, &QVLoadingScene::onGameTick, 1);
}

void QVLoadingScene::stopTick() {
    // m_tickCount keeps its value, so a later startTick goes on counting from there.
    unschedule(&QVLoadingScene::onGameTick);
}

void QVLoadingScene::onGameTick() {
    const std::string channel = SNSPlatform::getChannelName();
    // The count is tested before it is raised and starts at 0, so 3 is met on the fourth tick,
    // about four seconds in. The flag limits this to once per scene and is set for each late
    // store, though only amigo gets a button.
    if (startsLoginLate(channel) && m_tickCount == kTicksBeforeStoreLogin && !m_loginButtonShown) {
        m_loginButtonShown = true;
        // Waiting for the store is not timed: the tick stays off until sendLogin starts it again,
        // with the count begun anew.
        stopTick();
        m_tickCount = 0;
        if (channel == "amigo") addButton("登录游戏", &QVLoadingScene::onLoginClick);
        SNSPlatform::shared()->login();
    }
    // First true at 31, which is the 32nd tick when counting from 0.
    if (m_tickCount > kTicksBeforeSupport) {
        addButton("Connection Report", &QVLoadingScene::onReportClick);
        stopTick();
    }
    ++m_tickCount;
}

void QVLoadingScene::onLoginClick() {
    SNSPlatform::shared()->login();
}

void QVLoadingScene::onReportClick() {
    controller().statAction("login_delay gameuid:{}", QVNetDefault::getStringValueForKey(QVNetDefault::kGameUid));
    // The click came from this button, so the tag finds it. Disabling it keeps the support page
    // from being opened twice; a button added later is enabled again.
    getChildByTag<ControlButton>(kButtonTag)->setEnabled(false);
    QVCustomerService::openSupportPage(QVGlobalData::shared()->config.deviceUid);
}

void QVLoadingScene::quitGame() {
    QVDevice::exitGame();
}

}  // namespace Tolvane
