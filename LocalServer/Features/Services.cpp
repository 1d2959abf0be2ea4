// The services beside the game server: statistics, and customer support with its pages.

#include <fmt/core.h>

#include <algorithm>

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

// In characters, as many as the help dialog's boxes take; the kind and the title are one of its few choices. A
// player asks for help a few times a day at most, and the store must not grow with whatever is sent.
constexpr std::pair<const char*, std::size_t> kTicketFields[] = {
    {"pay_uid", 20}, {"type", 100}, {"title", 100}, {"description", 1000}, {"email", 50},
};
constexpr std::size_t kTicketsPerDay = 10;
constexpr std::size_t kUnprovenTicketsPerDay = 100;  // all together, from whoever names no farm that it plays
constexpr int kAllTicketsPerDay = 1000;

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void takeTicket(PageCall& call) {
    const Json& fields = call.fields;
    if (fields["gkey"].toText() != call.data.setting("support_gkey") ||
        fields["auth"].toText() != md5(fields["email"].toText() + call.data.setting("support_ticket_key"))) {
        return forbid(call);
    }
    for (const auto& [key, longest] : kTicketFields) {
        if (characters(fields[key].toText()) > longest) {
            call.status = 413;
            call.body = fmt::format("The {} is longer than {} characters", key, longest);
            return;
        }
    }
    // One document a player and a day. A ticket is signed with a key that every copy of the game holds, so its game
    // uid counts only when the device that sends it has logged in to that farm, as for a login; the others share one
    // allowance, so that nobody can spend a player's own by naming the player.
    const std::int64_t day = call.accounts.now() / kDay;
    const std::string& payUid = fields["pay_uid"].toText();
    const Json& farm = call.accounts.shared("returning/" + payUid + '/' + fields["sig_user"].toText());
    const bool isProven = !farm.isNull() && std::to_string(farm.toInt()) == payUid;
    Json& tickets = call.accounts.shared(fmt::format("tickets/{}/{}", day, isProven ? payUid : "unproven"));
    Json& dayCount = call.accounts.shared(fmt::format("tickets/{}", day));
    if (tickets.size() >= (isProven ? kTicketsPerDay : kUnprovenTicketsPerDay) ||
        dayCount.toInt() >= kAllTicketsPerDay) {
        call.status = 429;
        call.body = "Too many tickets today";
        return;
    }
    dayCount = dayCount.toInt() + 1;
    Json& ticket = tickets.push({{"time", call.accounts.now()}});
    for (const auto& [key, longest] : kTicketFields) ticket[key] = fields[key];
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
