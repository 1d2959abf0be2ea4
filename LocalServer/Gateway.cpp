#include "Gateway.h"

#include <algorithm>
#include <utility>

#include "Router.h"
#include "Signature.h"

namespace server {
namespace {

// Two honest requests can only be alike when they were made within one second of the game's clock.
constexpr std::int64_t kHonestRepeatSeconds = 1;
constexpr std::int64_t kRememberedSeconds = 600;  // longer than the game goes on resending
// A game resends only the request that it has in flight, so a few answers cover every player on this machine. A
// farm's answer can weigh a megabyte, and a player who visits friends makes one a minute.
constexpr std::size_t kRememberedAnswers = 16;

bool needsLogin(const Envelope& request) {
    return std::ranges::any_of(request.commands, [](const Envelope::Command& command) {
        return !findGuestCommand(command.name, command.params);
    });
}

Json withMetadata(Json response, std::int64_t now) {
    return {{"response", std::move(response)}, {"metadata", {{"server_time", now}}}};
}

Json conclude(GuestCall& call) {
    if (!call.refusal().empty()) return Gateway::failure(kRefused, call.refusal());
    call.accounts.save();
    Json entry = {{"status", 1}, {"data", std::move(call.reply)}};
    entry.merge(call.entry);
    return entry;
}

}  // namespace

Envelope::Envelope(std::string text) : body(std::move(text)), root(Json::parse(body).value_or(Json())) {
    for (const Json& command : std::as_const(root)["data"]) {
        commands.push_back({command["commandName"].toText(), command["params"].at(0)});
    }
}

Json Gateway::answer(const Envelope& request, std::int64_t now) {
    if (const std::optional<Json> error = objection(request, now)) return *error;
    if (const Json* response = earlierResponse(request, now)) return withMetadata(*response, now);

    Json response;
    m_state.store.begin();
    for (const Envelope::Command& command : request.commands) response.push(carryOut(request, command, now));
    if (!m_state.store.commit()) return failure(kNotSaved, "the changes could not be saved");

    if (needsLogin(request)) remember(request, response, now);
    return withMetadata(std::move(response), now);
}

void Gateway::remember(const Envelope& request, const Json& response, std::int64_t now) {
    m_answered[request.body] = {.time = now, .response = response, .serial = ++m_answerCount};
    if (m_answered.size() <= kRememberedAnswers) return;
    const auto oldest = std::ranges::min_element(m_answered, {}, [](const auto& entry) { return entry.second.serial; });
    m_answered.erase(oldest);
}

void Gateway::noteDelivered(const Envelope& request) {
    if (const auto found = m_answered.find(request.body); found != m_answered.end()) found->second.wasDelivered = true;
}

Json Gateway::failure(int errorCode, const std::string& message) {
    return {{"status", 0}, {"errorCode", errorCode}, {"errorMsg", message}};
}

std::optional<Json> Gateway::objection(const Envelope& request, std::int64_t now) {
    const Json& root = request.root;
    if (request.commands.empty()) return failure(kMalformed, "the request holds no commands");
    if (root["authkey"].toText() != authkeyOf(root, m_state.data.setting("request_signing_text"))) {
        return failure(kBadSignature, "the request is not signed");
    }
    if (!needsLogin(request)) return {};

    Accounts accounts(m_state, now);
    const int current = accounts.authcode(root["gameuid"].toInt()).toInt();
    const int claimed = root["authcode"].toInt();
    if (current == 0 || claimed == 0) return failure(kSessionExpired, "not logged in");
    if (claimed != current) return failure(kLoggedInElsewhere, "logged in elsewhere");
    return {};
}

const Json* Gateway::earlierResponse(const Envelope& request, std::int64_t now) {
    std::erase_if(m_answered, [now](const auto& entry) { return now - entry.second.time > kRememberedSeconds; });
    const auto found = m_answered.find(request.body);
    if (found == m_answered.end()) return nullptr;

    Answered& first = found->second;
    first.wasResent |= !first.wasDelivered || now - first.time > kHonestRepeatSeconds;
    return first.wasResent ? &first.response : nullptr;
}

Json Gateway::carryOut(const Envelope& request, const Envelope::Command& command, std::int64_t now) {
    if (command.forcedEntry) return *command.forcedEntry;
    Accounts accounts(m_state, now);

    if (const auto* route = findGuestCommand(command.name, command.params)) {
        Json params = command.params;
        params["uid"] = request.root["uid"];
        GuestCall call(accounts, std::move(params));
        route->handler(call);
        return conclude(call);
    }

    const auto* route = findCommand(command.name, command.params);
    if (!route) return failure(kUnknownCommand, "no handler for " + command.name);
    Account* account = accounts.find(request.root["gameuid"].toInt());
    if (!account) return failure(kNotSaved, "the account could not be read");

    Call call(accounts, *account, command.params);
    route->handler(call);
    if (call.refusal().empty()) runHooks(&Handlers::onCommand, call);
    if (account->isInDebt()) call.refuse("the player cannot afford it");
    return conclude(call);
}

}  // namespace server
