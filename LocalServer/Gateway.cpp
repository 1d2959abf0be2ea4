/*
 * Takes a parsed request through its checks, then either returns the answer kept for it or carries
 * out its commands and stores their changes and the new answer in one transaction. `answer` drives
 * this: `objection` comes before the transaction opens, `earlierAnswer` comes first inside it, and
 * `carryOut` then runs for each command. `m_recent` and `m_sessionSizes` carry state from one
 * request to the next. After an answer, `noteSending` and then `noteDelivery` move its entry in
 * `m_recent` onward, and `isHonestRepeat` judges a later copy by the stage reached.
 */
#include "Gateway.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Lists.h"
#include "Router.h"
#include "Signature.h"

namespace server {
namespace {

// The game resends only the requests that it has in flight: one, or a few after it has gone to the background. A
// farm's answer can weigh a megabyte.
constexpr std::size_t kAnswersKept = 8;
constexpr std::size_t kAnswerBytesKept = 4 << 20;
constexpr std::int64_t kGamesBatchCommands = 5;  // when its settings say nothing
constexpr std::int64_t kHonestRepeatSeconds = 1;

// One command without a guest route makes the whole request need a session, guest commands beside
// it included.
bool needsLogin(const Envelope& request) {
    return std::ranges::any_of(request.commands, [](const Envelope::Command& command) {
        return !findGuestCommand(command.name, command.params);
    });
}

// A number outside int's range becomes 0 rather than being cut down: 4294967297 would otherwise
// turn into 1 and name another player.
int wholeInt(const Json& value) {
    const std::optional<std::int64_t> whole = value.toWhole();
    return whole && std::in_range<int>(*whole) ? static_cast<int>(*whole) : 0;
}

// Stored answers hold only the response, so a repeated one goes out with the present time.
Json withMetadata(Json response, std::int64_t now) {
    return {{"response", std::move(response)}, {"metadata", {{"server_time", now}}}};
}

// Whatever the handler did, a command that leaves any account holding less than none of anything, or without a gain
// that it paid for, is undone.
Json conclude(GuestCall& call, Ledger& ledger, const Account* player = nullptr) {
    if (const Account* debtor = call.accounts.debtor()) {
        const int itemId = *debtor->shortOf();
        call.refuse(debtor == player ? fmt::format("the player cannot afford it (too few of {})", itemId)
                                     : fmt::format("the farm {} would owe {}", debtor->gameuid(), itemId));
    } else if (const Account* loser = call.accounts.loser()) {
        // What a player pays for, or what leaves another place for it, must reach it.
        call.refuse(
            fmt::format("the farm {} cannot keep what it would get of {}", loser->gameuid(), *loser->unkeptGain()));
    }
    // Returning before `save` is what undoes the command. Its ledger lines are left out too, while
    // earlier commands of the request keep their changes.
    if (!call.refusal().empty()) return Gateway::failure(kRefused, call.refusal());
    call.accounts.save();
    if (call.accounts.state().onLedger) ledger.append(call.accounts.ledger());
    Json entry = {{"status", 1}, {"data", std::move(call.reply)}};
    entry.merge(call.entry);
    return entry;
}

}  // namespace

// `root` parses the member `body`, since `text` has been moved from; this relies on `body` being
// declared before `root`. Text that is not JSON gives a null root and so no commands, which
// `objection` refuses.
Envelope::Envelope(std::string text) : body(std::move(text)), root(Json::parse(body).value_or(Json())) {
    for (const Json& command : std::as_const(root)["data"]) {
        commands.push_back({command["commandName"].toText(), command["params"].at(0)});
    }
    gameuid = wholeInt(std::as_const(root)["gameuid"]);
    authcode = wholeInt(std::as_const(root)["authcode"]);
}

Json Gateway::answer(const Envelope& request, std::int64_t now) {
    m_hasCarriedOut = false;
    if (const std::optional<Json> error = objection(request, now)) return *error;
    const Json& root = request.root;
    // A request of guest commands alone has no session: no answer is kept for it, and a repeat is
    // carried out again.
    const std::optional<Store::Session> session =
        needsLogin(request) ? std::optional(Store::Session{request.gameuid, request.authcode}) : std::nullopt;

    m_state.store.begin();
    if (session) {
        if (std::optional<Json> earlier = earlierAnswer(request, *session, now)) {
            // Committed here too, because `earlierAnswer` may have just ended the session.
            m_state.store.commit();
            return *earlier;
        }
    }
    Json response;
    m_ledger = {};
    for (const Envelope::Command& command : request.commands) response.push(carryOut(request, command, now));
    if (session) {
        // The player's earlier sessions have ended.
        if (requestsIn(*session) == 0) m_state.store.dropAnswers(session->gameuid, session->authcode);
        // Must follow the `requestsIn` call above: for a session not yet counted, that call counts
        // the stored answers, and this one would be counted twice once the increment below is
        // added.
        m_state.store.keepAnswer(root["authkey"].toText(), *session, response.write());
        m_state.store.trimAnswers(*session, kAnswersKept, kAnswerBytesKept);
    }
    if (!m_state.store.commit()) return failure(kNotSaved, "the changes could not be saved");
    if (m_state.onLedger) m_state.onLedger(m_ledger);
    if (session) {
        // Asked before `m_recent` is overwritten below, which puts the stage back to Answered and
        // would make each repeat look new.
        if (!isHonestRepeat(request, now)) ++requestsIn(*session);  // which took the first's place
        // At 100, an entry of 99 stays and one of 98 goes, as does one of 101, left by a clock
        // that was set back. Entries being sent stay, as `isSending` and `noteDelivery` still look
        // for them.
        std::erase_if(m_recent, [now](const auto& entry) {
            const Recent& recent = entry.second;
            return recent.stage != Recent::Sending && (now - recent.time > kHonestRepeatSeconds || now < recent.time);
        });
        m_recent[root["authkey"].toText()] = {.time = now};
    }
    m_hasCarriedOut = true;
    return withMetadata(std::move(response), now);
}

// The request's signature is its key, as the signature has been checked.
std::optional<Json> Gateway::earlierAnswer(const Envelope& request, const Store::Session& session, std::int64_t now) {
    const Store::Answer earlier = m_state.store.answer(request.root["authkey"].toText());
    if (earlier.isKnown && isHonestRepeat(request, now)) return {};
    if (earlier.text) {
        if (std::optional<Json> response = Json::parse(*earlier.text)) return withMetadata(std::move(*response), now);
    }
    if (earlier.isKnown) return failure(kRefused, "the request has been carried out, and its answer is no longer kept");

    // With a limit of 3, requests pass at counts 0, 1 and 2; the next finds 3 and ends the
    // session. An honest repeat has returned above, so it is neither counted nor stopped.
    if (requestsIn(session) < m_requestsPerLogin) return {};
    m_state.store.dropAnswers(session.gameuid);
    m_sessionSizes.erase(session.gameuid);
    Accounts accounts(m_state, now);
    // With the stored authcode at 0, `objection` turns away the session's later requests before
    // the store is asked about them.
    accounts.authcode(static_cast<int>(session.gameuid)) = 0;
    accounts.save();
    return failure(kSessionExpired, "the session has ended");
}

// Only a fresh answer moves to Sending; giving an earlier answer again leaves a Delivered or Lost
// entry as it is.
void Gateway::noteSending(const Envelope& request, std::uint64_t arrivals) {
    const auto found = m_recent.find(request.root["authkey"].toText());
    if (found == m_recent.end() || found->second.stage != Recent::Answered) return;
    found->second.stage = Recent::Sending;
    found->second.arrivalsBeforeSending = arrivals;
}

void Gateway::noteDelivery(const Envelope& request, bool isDelivered) {
    const auto found = m_recent.find(request.root["authkey"].toText());
    // Relies on the order of the `Stage` values: Delivered and Lost come after Sending, so the
    // first outcome stands.
    if (found == m_recent.end() || found->second.stage > Recent::Sending) return;
    found->second.stage = isDelivered ? Recent::Delivered : Recent::Lost;
}

bool Gateway::isSending(const Envelope& request) const {
    const auto found = m_recent.find(request.root["authkey"].toText());
    return found != m_recent.end() && found->second.stage == Recent::Sending;
}

// Returns a reference so that `answer` can increment it. A changed authcode, or an empty map after
// a restart, makes it count from the store; a new entry's authcode of 0 matches no session that
// passed `objection`.
std::size_t& Gateway::requestsIn(const Store::Session& session) {
    SessionSize& size = m_sessionSizes[session.gameuid];
    if (size.authcode != session.authcode) size = {session.authcode, m_state.store.answerCount(session)};
    return size.requests;
}

// If the first answer has time 100 and 7 arrivals before sending, a copy with arrival 8 at 101 is
// carried out again; one with arrival 7, or one at 102, is not.
bool Gateway::isHonestRepeat(const Envelope& request, std::int64_t now) const {
    const auto found = m_recent.find(request.root["authkey"].toText());
    if (found == m_recent.end()) return false;
    const Recent& first = found->second;
    return first.stage == Recent::Delivered && request.arrival > first.arrivalsBeforeSending && now >= first.time &&
           now - first.time <= kHonestRepeatSeconds;
}

Json Gateway::failure(int errorCode, const std::string& message) {
    return {{"status", 0}, {"errorCode", errorCode}, {"errorMsg", message}};
}

std::optional<Json> Gateway::objection(const Envelope& request, std::int64_t now) {
    const Json& root = request.root;
    if (request.commands.empty()) return failure(kMalformed, "the request holds no commands");
    // The game sends no more in one request, and each command can cost a farm's worth of work.
    const std::int64_t setting = toNumber(m_state.data.setting("max_batch_commands"));
    const std::int64_t mostCommands = setting > 0 ? setting : kGamesBatchCommands;
    if (std::cmp_greater(request.commands.size(), mostCommands)) {
        return failure(kMalformed, "a request holds at most " + std::to_string(mostCommands) + " commands");
    }
    if (root["authkey"].toText() != authkeyOf(root, m_state.data.setting("request_signing_text"))) {
        return failure(kBadSignature, "the request is not signed");
    }
    // Guest requests stop here, signed but with no session compared.
    if (!needsLogin(request)) return {};

    Accounts accounts(m_state, now);
    const int current = accounts.authcode(request.gameuid).toInt();
    const int claimed = request.authcode;
    // Zero is tested before the comparison, or a logged-out account and a request without an
    // authcode would match as 0 and 0.
    if (current == 0 || claimed == 0) return failure(kSessionExpired, "not logged in");
    if (claimed != current) return failure(kLoggedInElsewhere, "logged in elsewhere");
    return {};
}

Json Gateway::carryOut(const Envelope& request, const Envelope::Command& command, std::int64_t now) {
    if (command.forcedEntry) return *command.forcedEntry;
    // Each command gets its own `Accounts`, so refusing one drops only its changes.
    Accounts accounts(m_state, now);

    if (const auto* route = findGuestCommand(command.name, command.params)) {
        Json params = command.params;
        // The envelope's uid replaces any that the command's own params carry.
        params["uid"] = request.root["uid"];
        GuestCall call(accounts, std::move(params));
        if (call.refusal().empty()) route->handler(call);
        return conclude(call, m_ledger);
    }

    const auto* route = findCommand(command.name, command.params);
    if (!route) return failure(kUnknownCommand, "no handler for " + command.name);
    Account* account = accounts.find(request.gameuid);
    if (!account) return failure(kNotSaved, "the account could not be read");

    // One refused for its text before it starts is not carried out at all: a handler changes more than the account,
    // such as what the server's chance draws next.
    Call call(accounts, *account, command.params);
    if (call.refusal().empty()) route->handler(call);
    // Hooks run before `conclude`, so a debt that a hook causes undoes the whole command.
    if (call.refusal().empty()) runHooks(&Handlers::onCommand, call);
    return conclude(call, m_ledger, account);
}

}  // namespace server
