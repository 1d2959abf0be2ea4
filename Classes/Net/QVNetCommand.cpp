/*
 * Builds one command's signed request and turns its reply into callbacks. Parameters are gathered
 * as JSON while the command is set up, send() passes it to QVNetController, and the controller
 * asks for the body when it first transmits. The reply comes back through doHandleRecieve(), which
 * ends in callSuccess() or callFail() for an entry, unless a success has no data. Static data, the
 * device's config and the active player must be ready before a command is created, because the
 * constructor reads them.
 */
#include "Net/QVNetCommand.h"

#include "Controller/QVGameController.h"
#include "Core/Clock.h"
#include "Ext/Notifications.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetController.h"
#include "Net/QVNetDefault.h"
#include "Net/WireFormat.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVGlobalDefine.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"

namespace Tolvane {

namespace {

// None for what cannot travel.
std::optional<JsonNode> toJsonValue(const Ref* object) {
    if (const auto* text = dynamic_cast<const String*>(object)) return JsonNode::string(text->text());
    if (const auto* number = dynamic_cast<const Integer*>(object)) return JsonNode::integer(number->value());
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
        JsonNode node = JsonNode::object();
        for (const auto& [key, value] : *dictionary) {
            // A member that cannot travel is left out together with its key; the rest of the
            // dictionary is still written.
            if (auto member = toJsonValue(value)) node.add(key, std::move(*member));
        }
        return node;
    }
    if (const auto* array = dynamic_cast<const Array*>(object)) {
        JsonNode node = JsonNode::array();
        // An unsupported element is skipped and later ones move up, while a null ends the list: 1,
        // unsupported, 3, null, 5 is written as [1,3].
        for (const Ref* value : *array) {
            if (!value) break;
            if (auto element = toJsonValue(value)) node.add(std::move(*element));
        }
        return node;
    }
    // A null object ends here too, since each of the casts above gives null for it.
    return std::nullopt;
}

// Who asks, and when.
void makeDataComm(JsonNode& request) {
    const QVConfig& config = QVGlobalData::shared()->config;
    request.add("gameuid", JsonNode::string(QVNetDefault::getStringValueForKey(QVNetDefault::kGameUid)));
    request.add("uid", JsonNode::string(QVNetDefault::getStringValueForKey(QVNetDefault::kUid)));
    request.add("ChannelId", JsonNode::string(config.channelId));
    request.add("GameVersion", JsonNode::string(config.versionName));
    request.add("local", JsonNode::string(config.locale));
    request.add("time", JsonNode::integer(CommUtil::getCurrentTime()));
    request.add("authcode", JsonNode::integer(QVNetDefault::getIntValueForKey(QVNetDefault::kAuthCode)));
}

}  // namespace

QVNetCommand* QVNetCommand::create(std::string command) {
    QVNetCommand* created = make<QVNetCommand>();
    created->setCommand(std::move(command));
    return created;
}

QVNetCommand::QVNetCommand() {
    m_maxResendCount = QVStaticData::shared()->positiveIntFromKey("max_resend_count", m_maxResendCount);
    const QVConfig& config = QVGlobalData::shared()->config;
    // These four come first among the parameters of a command. Points and coin are copied now, so
    // a change between creation and sending does not show in the request.
    add("GameVersion", config.versionName)->add("local", config.locale);
    add("p_points", activePlayer()->points)->add("p_coin", activePlayer()->coin);
}

QVNetCommand::~QVNetCommand() = default;

QVNetCommand* QVNetCommand::addParameter(std::string_view key, JsonNode value) {
    m_parameters.add(std::string(key), std::move(value));
    return this;
}

QVNetCommand* QVNetCommand::add(std::string_view key, int value) {
    return addParameter(key, JsonNode::integer(value));
}

QVNetCommand* QVNetCommand::add(std::string_view key, long value) {
    return addParameter(key, JsonNode::integer(value));
}

QVNetCommand* QVNetCommand::add(std::string_view key, float value) {
    return addParameter(key, JsonNode::real(value));
}

QVNetCommand* QVNetCommand::add(std::string_view key, bool value) {
    return addParameter(key, JsonNode::boolean(value));
}

QVNetCommand* QVNetCommand::add(std::string_view key, std::string_view text) {
    return addParameter(key, JsonNode::string(std::string(text)));
}

// Without this overload a string literal would pick the bool one, because pointer to bool is a
// standard conversion and is preferred to building a string_view. Null is written as an empty
// text.
QVNetCommand* QVNetCommand::add(std::string_view key, const char* text) {
    return add(key, std::string_view(text ? text : ""));
}

// When the object cannot travel, the key is missing from the request as well, and the chain of
// calls goes on.
QVNetCommand* QVNetCommand::add(std::string_view key, const Ref* object) {
    std::optional<JsonNode> value = toJsonValue(object);
    return value ? addParameter(key, std::move(*value)) : this;
}

void QVNetCommand::doSend() {
    // Stamped before the controller decides whether the command must wait, so it tells when send()
    // was called. The time of each transmission is noted apart from it, by setTimeSended().
    m_enqueueTime = static_cast<int>(Clock::now());
    QVNetController::shared()->send(this);
}

// The parameters form one object inside an array, for example
// {"commandName":"building/Rotate","enqueueTime":1000,"params":[{"dataid":7}]}, where the object
// also holds the constructor's four.
JsonNode QVNetCommand::getJsonNode() const {
    JsonNode params = JsonNode::array();
    params.add(m_parameters);
    JsonNode entry = JsonNode::object();
    entry.add("commandName", JsonNode::string(m_command));
    entry.add("enqueueTime", JsonNode::integer(m_enqueueTime));
    entry.add("params", std::move(params));
    return entry;
}

JsonNode QVNetCommand::makeEntries() const {
    JsonNode entries = JsonNode::array();
    entries.add(getJsonNode());
    return entries;
}

const JsonNode& QVNetCommand::toJson() {
    // Parameters added after the first call no longer reach the request, as the finished one is
    // returned from here.
    if (!m_request.isNull()) return m_request;
    m_request = JsonNode::object();
    m_request.add("data", makeEntries());
    makeDataComm(m_request);
    const std::string signingText = QVStaticData::shared()->stringFromKey("request_signing_text");
    // Must come last: the key is computed from the request as it stands, so "data" and the common
    // fields have to be in it already.
    m_request.add("authkey", JsonNode::string(WireFormat::makeAuthkey(m_request, signingText)));
    return m_request;
}

std::string QVNetCommand::asJson() {
    return WireFormat::write(toJson());
}

void QVNetCommand::doHandleRecieve(const Dictionary& reply) {
    const Dictionary* response = reply.dictionary("response");
    if (!response) return callFail(failureOf(reply));
    // Done before the entries, so that a callback already works with the new clock offset and
    // batch limit.
    handlerResponceMetadata(reply);
    for (int index = 0; index < response->count(); ++index) handlerResponse(response->dictionary(index));
}

QVNetResult* QVNetCommand::failureOf(const Dictionary& reply) {
    // The server's own error is passed on with its code; for anything else a transport failure
    // with a fixed text stands in.
    if (reply.contains("errorCode")) return QVNetResult::create(reply);
    return QVNetResult::create(kNetTransportFailed, String::create("Server Error"));
}

void QVNetCommand::handlerResponceMetadata(const Dictionary& reply) {
    const Dictionary* metadata = reply.dictionary("metadata");
    if (!metadata) return;
    if (QVGameController::shared()->takeClockSync()) {
        // The offset is device time minus server time: a device at 1000 and a server at 940 give
        // 60.
        QVGlobalDefine::shared()->setDeltaTime(static_cast<int>(Clock::now() - metadata->intValue("server_time")));
    }
    // A size of zero or less leaves the present limit in force.
    if (const int size = metadata->intValue("max_batch_size"); size > 0) {
        QVGlobalData::shared()->config.maxBatchCommands = size;
    }
}

void QVNetCommand::handlerResponse(const Dictionary* entry) {
    if (!entry) return;
    // A status of 0 marks a failed entry, which itself becomes the result given to the fail
    // callback.
    if (entry->intValue("status") == 0) return callFail(QVNetResult::create(*entry));
    if (!entry->contains("data")) return;

    // Held in a RefPtr because it is used again after the success callback has run.
    const RefPtr<Dictionary> outcome = makeRef<Dictionary>();
    outcome->set("data", entry->object("data"));
    outcome->set("updateAchievement", entry->dictionary("updateAchievement"));
    callSuccess(QVNetResult::create(kNetSuccess, outcome));
    // Added only after the callback, for updateAchievementOnRes() below.
    outcome->set("shopItemLimit", entry->dictionary("shopItemLimit"));
    gameSession()->updateAchievementOnRes(outcome);
}

void QVNetCommand::callSuccess(QVNetResult* result) {
    // Moved out before the call, so a second answer finds no callback, while the local reference
    // keeps it alive until it returns.
    if (const RefPtr<Callback> callback = std::move(m_successCallback)) callback->execute(result);
}

void QVNetCommand::callFail(QVNetResult* result) {
    if (!reportsItsOwnFailure()) showSeverErrPopup();
    // The flag takes effect in the controller's next send(). It is set before the callback so that
    // a command sent from there first clears out the older waiting ones; set afterwards, it would
    // drop that new command at the following send.
    QVNetController::shared()->setClearSendQueue(true);
    if (const RefPtr<Callback> callback = std::move(m_failCallback)) callback->execute(result);
}

// True for a login and for the load during the first loading; these fail without the dialog, and
// only their fail callback tells of it.
bool QVNetCommand::reportsItsOwnFailure() const {
    return m_command == Command::kLogin ||
           (m_command == Command::kLoadGame && QVGameController::shared()->getIsFirstLoading());
}

void QVNetCommand::showSeverErrPopup() {
    QVConfirmLayer::ask({.info = localized("server_error"), .onOk = Callback::create([] { severCallBack(); })},
                        QVConfirmLayer::SERVER_ERROR);
}

void QVNetCommand::severCallBack() {
    if (QVGameController::shared()->getIsFirstLoading()) {
        return SafeNotificationCenter::shared()->postNotification(Notification::kReloginGame);
    }
    QVGameController::shared()->relogin(true);
}

}  // namespace Tolvane
