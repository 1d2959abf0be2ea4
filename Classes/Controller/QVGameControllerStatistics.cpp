// Statistics records and action lines.

#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Http/HttpClient.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/WireFormat.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVStaticData.h"

namespace Tolvane {

namespace {

// Formats statistics records and sends them, like the action lines, as HTTP posts. statLog puts a
// record into a JSON array, adds a JSON description of the user and the device, and sends the time
// with a digest made from it and a stored text. sendAction instead puts one plain line into the
// address. Both end in sendURLRequest.
constexpr std::size_t kLongestRecord = 16384;

JsonNode describeUser(const QVConfig& config) {
    const std::pair<const char*, std::string> facts[] = {
        {"gameuid", std::to_string(activePlayer()->gameuid)},
        {"newuser", std::to_string(gameSession()->isnew)},
        {"country", config.locale},
        {"os", QVGlobalData::getPlatform()},
        {"ov", config.osVersion},
        {"devModel", config.manufacturer + " " + config.model},
        {"channel", config.channelId},
        {"version", config.versionName},
        {"pid", config.channelId == "googleplay" ? QVDevice::getReferrer() : ""},
        {"userId", config.deviceUid},
        {"server", config.winWidth + "X" + config.winHeight},
        {"netType", config.networkStatus},
    };
    JsonNode user = JsonNode::object();
    // All values are written as JSON strings, numbers too, so a gameuid of 42 goes out as "42".
    for (const auto& [key, value] : facts) user.add(key, JsonNode::string(value));
    return user;
}

}  // namespace

std::string QVGameController::formatRecord(fmt::string_view format, fmt::format_args args) {
    // The limit holds for the plain record; JSON and percent encoding in statLog may make it
    // longer again.
    return fmt::vformat(format, args).substr(0, kLongestRecord);
}

void QVGameController::statLog(const std::string& record) {
    const QVConfig& config = QVGlobalData::shared()->config;
    // Read once, because the digest and the "time" field must hold the same second for the token
    // to match.
    const std::string time = std::to_string(CommUtil::secondNow());
    const std::string token = CommUtil::getMd5Digest(time + QVStaticData::shared()->stringFromKey("stat_signing_text"));
    JsonNode stats = JsonNode::array();
    stats.add(JsonNode::string(record));
    // Both JSON texts are percent-encoded, as an & inside them would otherwise end the field.
    sendURLRequest(config.logStatUrl, fmt::format("time={}&token={}&userinfo={}&stats={}", time, token,
                                                  percentEncode(WireFormat::write(describeUser(config))),
                                                  percentEncode(WireFormat::write(stats))));
}

void QVGameController::sendAction(const std::string& action) {
    const QVConfig& config = QVGlobalData::shared()->config;
    // This setting governs action lines only; statLog does not ask for it.
    if (!config.openStats) return;
    const std::string line = fmt::format("GV={} l={} minfo={}-{}-{} uid={} guid={} lv={} act={}", config.versionName,
                                         config.locale, config.manufacturer, config.model, config.osVersion,
                                         config.deviceUid, activePlayer()->gameuid, activePlayer()->level, action);
    sendURLRequest(config.actionStatUrl + "?act=" + percentEncode(line));
}

void QVGameController::sendURLRequest(const std::string& url, const std::string& body) {
    HttpRequest* request = HttpRequest::create(HttpRequest::Method::Post, url, body);
    // Numbers the requests in the order of sending: "log7" is followed by "log8", whichever kind
    // they are.
    request->tag = "log" + std::to_string(m_statRequestNumber++);
    HttpClient::shared()->send(request);
}

}  // namespace Tolvane
