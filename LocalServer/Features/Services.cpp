// The services beside the game server: statistics, and customer support with its pages.

#include <fmt/core.h>

#include "Feature.h"
#include "Signature.h"

namespace server {
namespace {

void forbid(PageCall& call) {
    call.status = 403;
    call.body = "Forbidden";
}

// Statistics are checked and dropped; a test finds them among the recorded requests.
void takeStatistics(PageCall& call) {
    const std::string token = md5(call.fields["time"].toText() + call.data.setting("stat_signing_text"));
    if (call.fields["token"].toText() != token) forbid(call);
}

void takeTicket(PageCall& call) {
    const Json& fields = call.fields;
    if (fields["gkey"].toText() != call.data.setting("support_gkey") ||
        fields["auth"].toText() != md5(fields["email"].toText() + call.data.setting("support_ticket_key"))) {
        return forbid(call);
    }
    Json& ticket = call.accounts.shared("tickets").push({{"time", call.accounts.now()}});
    for (const char* key : {"pay_uid", "type", "title", "description", "email"}) ticket[key] = fields[key];
}

void showPage(PageCall& call, std::string_view title, std::string_view text) {
    call.contentType = "text/html; charset=utf-8";
    call.body = fmt::format("<!doctype html><title>Velmoria: {0}</title><h1>{0}</h1><p>{1}</p>", title, text);
}

void showSupport(PageCall& call) {
    showPage(call, "Support", "This farm runs on your own computer. Tickets are saved there, and go nowhere else.");
}

void showQuestions(PageCall& call) {
    showPage(call, "Questions and answers",
             "Tap a field and drag a seed over it to sow. Hold a building to move it. Fill orders to earn coins.");
}

void showStandIn(PageCall& call) {
    showPage(call, "Make-believe", "On a phone, the game's page in the store or its fan page would open here.");
}

const Feature kFeature({
    .pages =
        {
            {"/stat/log", takeStatistics},
            {"/stat/action", [](PageCall&) {}},
            {"/support/apiofficial/mobile/", takeTicket},
            {"/open.php", showSupport},
            {"/faq", showQuestions},
            {"/store", showStandIn},
            {"/fans", showStandIn},
        },
});

}  // namespace
}  // namespace server
