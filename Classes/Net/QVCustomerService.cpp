/*
 * Reaches the support service in two ways: a page opened through the device, and a ticket posted
 * over HTTP. For a ticket, the player's own text is joined with facts about the device, the
 * account and the language, all of it in the query string of one URL. That URL goes to the shared
 * HttpClient, apart from the queue that carries the game's commands.
 */
#include "Net/QVCustomerService.h"

#include "Ext/QVDevice.h"
#include "Http/HttpClient.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"

namespace Tolvane {

void QVCustomerService::openSupportPage(const std::string& userId) {
    QVDevice::openURL(QVStaticData::shared()->stringFromKey("support_site_url_base") +
                      "/open.php?appid=velmoria-google&userid=" + percentEncode(userId));
}

void QVCustomerService::newTicket(const Ticket& ticket, Callback* done) {
    const QVStaticData* settings = QVStaticData::shared();
    const QVConfig& device = QVGlobalData::shared()->config;
    const std::string channel = QVUtilies::getMetaDataValue("SNS_CHANNEL");
    const int gameUid = activePlayer()->gameuid;
    // The values stand here unencoded, because the loop below encodes each of them once. Their
    // order is the order of the parameters in the URL.
    const std::pair<const char*, std::string> fields[] = {
        {"sig_user", device.deviceUid},
        {"pay_uid", std::to_string(gameUid)},
        {"name", device.deviceUid},
        {"gkey", settings->stringFromKey("support_gkey")},
        {"tag", fmt::format("{} lang={} gameuid={}", channel, QVLocalization::shared()->getLanguge(), gameUid)},
        {"mobile_name", device.manufacturer + "-" + device.model},
        {"mobile_system", fmt::format("{}{}-{}-gameuid:{}", channel, device.versionName, device.osVersion, gameUid)},
        {"title", ticket.title},
        {"description", ticket.description},
        {"email", ticket.email},
        {"type", ticket.kind},
        {"token_list", "token_list"},
        {"auth", CommUtil::getMd5Digest(ticket.email + settings->stringFromKey("support_ticket_key"))},
        {"paylevel", fmt::format("level{}", gameSession()->paylevel)},
        {"roleLevel", "level" + CommUtil::getLevelStr(activePlayer()->level)},
    };

    std::string url = settings->stringFromKey("support_ticket_url_base");
    url += "/support/apiofficial/mobile/?method=factory.newTicket";
    // The base already ends in a query with "?method=...", so each field can start with "&". Keys
    // are written as they are and must need no encoding.
    for (const auto& [key, value] : fields) url += fmt::format("&{}={}", key, percentEncode(value));
    sendURLRequest(std::move(url), done);
}

void QVCustomerService::sendURLRequest(std::string url, Callback* done) {
    HttpRequest* request = HttpRequest::create(HttpRequest::Method::Post, std::move(url));
    // Numbered per instance: the first request is tagged log0, the next log1.
    request->tag = fmt::format("log{}", m_requestCount++);
    if (done)
        request->setCallback(done, [done](HttpResponse* answer) { done->execute(Integer::create(answer->status)); });
    HttpClient::shared()->send(request);
}

}  // namespace Tolvane
