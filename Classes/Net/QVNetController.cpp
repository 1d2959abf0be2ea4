/*
 * Decides when each command goes out and what its answer leads to. A command is transmitted at
 * once when nothing is queued or outstanding; otherwise it waits, and the waiting ones leave as a
 * batch after a reply has been handled. Completed requests come back through
 * onHttpRequestCompleted(), which leads to the command's own handling, another transmission, or a
 * dialog that reloads or logs in again. The queue, the current gateway address and the flags for
 * loading and relogin are shared by all these paths.
 */
#include "Net/QVNetController.h"

#include <curl/curl.h>

#include "Core/Clock.h"
#include "Ext/Notifications.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Net/Commands.h"
#include "Net/QVHttpClient.h"
#include "Net/QVNetCommandBatch.h"
#include "Net/QVNetDefault.h"
#include "Net/WireFormat.h"
#include "Scene/Director.h"
#include "Scene/Scene.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/StringUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"

namespace Tolvane {

namespace {

// User settings, so that a change of gateway outlasts a restart.
constexpr char kUseBackupServer[] = "useBackupServer";
constexpr char kGatewayUrl[] = "gateway_url";
// No usable URL is as short as this.
constexpr std::size_t kShortUrl = 10;
// Compared with the age of a reply when it is handled; the transfer's real time-outs come from the
// static data in init().
constexpr int kLongestTransferSeconds = 30;

void post(std::string_view name, Ref* object) {
    SafeNotificationCenter::shared()->postNotification(name, object);
}

RefPtr<Dictionary> errorReply(QV_NET_ERROR code, std::string message) {
    RefPtr<Dictionary> reply = makeRef<Dictionary>();
    reply->setInt("errorCode", code);
    reply->setText("errorMsg", std::move(message));
    return reply;
}

// A body that cannot be read becomes a reply with an error code and no "response", so it reaches
// the command's fail callback like an error from the server.
RefPtr<Dictionary> parseResponseData(std::string_view body) {
    const RefPtr<Dictionary> reply = WireFormat::read(body);
    return reply ? reply : errorReply(kNetInvalidReply, "Invalid Response data!");
}

// The notice is an extra: the failed command is still handled in the usual way afterwards.
void checkHttpStatusCode(int status) {
    if (status >= 500 && status <= 504) post(Notification::kServiceUnavailable, Integer::create(status));
}

// Only these failures lead to a resend. CURLE_OPERATION_TIMEDOUT also covers a transfer that ran
// out of time after connecting, so the server may already have received the command.
bool isConnectError(const HttpResponse& response) {
    return response.curlCode == CURLE_COULDNT_RESOLVE_HOST || response.curlCode == CURLE_COULDNT_CONNECT ||
           response.curlCode == CURLE_OPERATION_TIMEDOUT ||
           (response.status == HttpResponse::kNoStatus && response.errorText == "connect() timed out!");
}

// A URL without a scheme is taken as http.
bool namesForeignScheme(const std::string& url) {
    const std::size_t end = url.find(":/");
    if (end == std::string::npos || url.find('/') < end) return false;
    const std::string scheme = StringUtil::lowered(url.substr(0, end));
    return scheme != "http" && scheme != "https";
}

// Every request is made by sendRequest(), which gives it its command.
QVNetCommand* getNetCommand(const HttpResponse& response) {
    return static_cast<QVNetCommand*>(static_cast<const QVHttpResponse&>(response).getRequest()->getUserData());
}

bool isRequestOutstanding() {
    return QVHttpClient::getInstance()->getRequestQueueSize() > 0;
}

}  // namespace

QVNetController::QVNetController() = default;

QVNetController::~QVNetController() = default;

bool QVNetController::init() {
    setupGateway();
    SafeNotificationCenter* centre = SafeNotificationCenter::shared();
    centre->addObserver(this, &QVNetController::runInBackground, Notification::kRunBackground);
    centre->addObserver(this, &QVNetController::onGameLoadedNotify, Notification::kGameLoaded);
    const QVStaticData* settings = QVStaticData::shared();
    QVHttpClient::getInstance()->setTimeouts(settings->intFromKey("connect_timeout"),
                                             settings->intFromKey("send_timeout"));
    return true;
}

void QVNetController::onGameLoadedNotify() {
    // From now on dialogs use their default container, and a missing network leads to a reload
    // instead of a login.
    m_gameLoaded = true;
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kGameLoaded);
}

void QVNetController::send(QVNetCommand* command) {
    if (!command) return;
    // With no answer to come, a login would wait for ever behind the commands of the session that it ends.
    const bool loginWouldStall = command->getCommand() == Command::kLogin && !isRequestOutstanding();
    // The exchange stands first so that the flag is always used up. Behind the other condition it
    // could be skipped, and would then clear the queue at a later send.
    if (std::exchange(m_clearSendQueue, false) || loginWouldStall) clearSendQueue();

    // The first send skips the test of the queue. After that, one waiting command is enough to
    // make new ones line up behind it, which keeps their order.
    if (std::exchange(m_firstSend, false) || requestQueueIsEmpty()) {
        doSend(command);
    } else {
        m_sendQueue.emplace_back(command);
    }
}

void QVNetController::clearSendQueue() {
    // The queue is emptied before the commands are released at the end of the scope, so code that
    // runs in their destruction finds it already empty. Their callbacks are not called.
    const auto dropped = std::exchange(m_sendQueue, {});
}

int QVNetController::getQueueSize() const {
    return static_cast<int>(m_sendQueue.size());
}

bool QVNetController::requestQueueIsEmpty() const {
    // A request stops counting as outstanding once its callback begins, so a command sent from a
    // reply's callback can go out at once if nothing waits.
    return m_sendQueue.empty() && !isRequestOutstanding();
}

void QVNetController::doSend(QVNetCommand* command) {
    setCmdSendInfo(command);
    // Written only for the first transmission. A resend posts the same text, with its original
    // time and authkey.
    if (command->getCmdMsg().empty()) command->setCmdMsg(command->asJson());
    sendRequest(command);
}

void QVNetController::setCmdSendInfo(QVNetCommand* command) {
    command->incrementSendCount(1);
    command->setTimeSended(static_cast<int>(Clock::now()));
    // Each transmission takes a new number: a command "a" may go out as "a7" and be resent as
    // "a8".
    command->setTag(command->getCommand() + std::to_string(m_sequenceNumber++));
    command->setErrCode(kNetSuccess);
    command->setTimeStamp(static_cast<int>(CommUtil::getNowTime()));
}

void QVNetController::sendRequest(QVNetCommand* command) {
    const RefPtr<QVHttpRequest> request = makeRef<QVHttpRequest>();
    request->method = HttpRequest::Method::Post;
    // Read at each transmission, so a resend after a change of gateway goes to the new address.
    request->url = m_urlPath;
    request->body = command->getCmdMsg();
    request->tag = command->getTag();
    // The request holds the command from here on, which keeps it alive after it has left the queue
    // and leads the answer back to it.
    request->setUserData(command);
    request->setCallback(this, &QVNetController::onHttpRequestCompleted);
    QVHttpClient::getInstance()->send(request);
}

void QVNetController::doSendBatch() {
    if (m_sendQueue.empty()) return;
    QVNetCommandBatch* batch = QVNetCommandBatch::create();
    do {
        // Added before it is erased, so the batch holds its own reference when the queue lets go.
        batch->addCommand(m_sendQueue.front());
        m_sendQueue.erase(m_sendQueue.begin());
    } while (!m_sendQueue.empty() && !batch->isBatchFull());
    doSend(batch);
}

void QVNetController::sendBatchRequest() {
    // While a relogin is in progress the waiting commands are held back, even if nothing is
    // outstanding.
    if (!isRequestOutstanding() && !m_reloginInProgress) doSendBatch();
}

// Does not wait for answers between batches: 12 commands with a limit of 5 are handed over as 5, 5
// and 2.
void QVNetController::sendAllRequest() {
    while (!m_sendQueue.empty()) doSendBatch();
}

bool QVNetController::resendRequest(QVNetCommand* command, bool forced, bool always) {
    // "forced" overrides only the command's own canResend flag, "always" the count as well. With a
    // maximum of 3, the counts 1, 2 and 3 still allow a resend and 4 does not, which makes four
    // transmissions in all.
    if (!always && !command->isNeedResend(forced)) return false;
    doSend(command);
    return true;
}

void QVNetController::onHttpRequestCompleted(HttpResponse* response) {
    // Cleared by a failure as well as a success, and before the handling below, whose
    // sendBatchRequest() would otherwise hold the queue back.
    m_reloginInProgress = false;
    QVNetCommand* command = getNetCommand(*response);
    if (response->succeeded()) {
        processSucceed(command, *response);
    } else {
        processFailed(command, *response);
    }
}

void QVNetController::processSucceed(QVNetCommand* command, const HttpResponse& response) {
    const RefPtr<Dictionary> reply = autoreleased(parseResponseData(response.body));
    // Such a reply has waited while the app was in the background, and would set the game's clock back by that long.
    if (Clock::now() - command->getTimeSended() > kLongestTransferSeconds) reply->remove("metadata");
    // The two session errors do not reach the command, so neither of its callbacks runs; the
    // commands still waiting are dropped when the dialog is confirmed.
    switch (reply->intValue("errorCode")) {
        case kNetLoggedInElsewhere:
            return showServerErrorPopup("LoginAlready", "ok", &QVNetController::onReloginGameCallback);
        case kNetSessionExpired:
            return showServerErrorPopup("server_error", "refresh_game", &QVNetController::onReloginGameCallback);
        case kNetChangeGateway: return handleChangeGateway(command, *reply);
        default: return handleRecieve(command, *reply);
    }
}

void QVNetController::processFailed(QVNetCommand* command, const HttpResponse& response) {
    checkHttpStatusCode(response.status);
    // The temporary reply lives until the end of this full expression, and so throughout
    // handleRecieve().
    if (!isConnectError(response)) return handleRecieve(command, *errorReply(kNetTransportFailed, response.errorText));
    // Forced, because commands do not allow resending by default; the count still limits it.
    if (!resendRequest(command, true, false)) onResendFail(command);
}

void QVNetController::handleRecieve(QVNetCommand* command, const Dictionary& reply) {
    // Noted before the command handles the reply, so its callbacks can already read the code.
    command->setErrCode(reply.intValue("errorCode"));
    command->doHandleRecieve(reply);
    // Comes last, so that commands queued by the callbacks can leave with this batch. If a
    // callback has already started a request, the batch waits for that answer.
    sendBatchRequest();
}

// Here the command is given up without a call to its fail callback; observers of the notice
// receive the command instead.
void QVNetController::onResendFail(QVNetCommand* command) {
    post(Notification::kResendFail, command);
    const bool wasLogin = command->getCommand() == Command::kLogin;
    showServerErrorPopup("server_error", "refresh_game",
                         wasLogin ? &QVNetController::onReloginGameCallback : &QVNetController::onReloadGameCallback);
}

void QVNetController::handleChangeGateway(QVNetCommand* command, const Dictionary& reply) {
    const std::string& url = reply.text("gateway_url");
    QVStaticData::shared()->setInt(kUseBackupServer, 1);
    // An address with a foreign scheme is stored as empty text, which makes setupGateway() turn to
    // the configured backup.
    QVStaticData::shared()->setString(kGatewayUrl, namesForeignScheme(url) ? "" : url);
    setupGateway();
    // The resend count is ignored here, since the server itself has asked for the move.
    resendRequest(command, false, true);
}

void QVNetController::setupGateway() {
    QVStaticData* settings = QVStaticData::shared();
    // The primary stays in force unless the backup switch is on and a long enough address is found
    // below.
    m_urlPath = settings->stringFromKey("gateway");
    std::string other = settings->getString(kGatewayUrl);
    if (other == m_urlPath) {  // the server has pointed back to the primary
        settings->setInt(kUseBackupServer, 0);
        settings->setString(kGatewayUrl, "");
    }
    if (settings->getInt(kUseBackupServer) != 1) return;
    // With the switch on, an empty or very short stored address is replaced by the configured
    // backup.
    if (other.size() < kShortUrl) other = settings->stringFromKey("gateway_backup");
    if (other.size() > kShortUrl) m_urlPath = other;
}

void QVNetController::useBackupUrl() {
    // Changes only the address in use; the stored settings stay, so the next setupGateway()
    // decides anew.
    m_urlPath = QVStaticData::shared()->stringFromKey("gateway_backup");
}

bool QVNetController::checkNetworkStatus() {
    if (QVDevice::isNetworkAvaible()) return true;
    showServerErrorPopup(
        "network_error", "ok",
        m_gameLoaded ? &QVNetController::onReloadGameCallback : &QVNetController::onReloginGameCallback);
    return false;
}

bool QVNetController::isForceReloginError(int errorCode) {
    if (errorCode != kNetLoggedInElsewhere && errorCode != kNetSessionExpired) return false;
    // More than a test: the stored code is reset too, so requests built afterwards carry authcode
    // 0 until a new one is stored.
    QVNetDefault::setIntValueForKey(QVNetDefault::kAuthCode, 0);
    return true;
}

void QVNetController::showServerErrorPopup(std::string_view infoKey, std::string_view okKey, Action onOk) {
    // The loading scene has no popup layer.
    Node* container = m_gameLoaded ? nullptr : Director::shared()->getRunningScene();
    QVConfirmLayer::ask({.info = localized(infoKey), .okText = localized(okKey), .onOk = Callback::create(this, onOk)},
                        QVConfirmLayer::SERVER_ERROR, container);
}

void QVNetController::onReloadGameCallback() {
    // Cleared before the notice, so that commands which observers send in response are not
    // dropped.
    clearSendQueue();
    post(Notification::kReloadGame, this);
}

void QVNetController::onReloginGameCallback() {
    clearSendQueue();
    post(Notification::kReloginGame, this);
}

}  // namespace Tolvane
