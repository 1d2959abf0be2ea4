#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Accounts.h"
#include "Json.h"

namespace server {

// The "errorCode" of a whole request or of one command.
enum ErrorCode {
    kMalformed = 1,
    kBadSignature = 2,
    kUnknownCommand = 3,
    kRefused = 4,
    kNotSaved = 5,
    kSessionExpired = 29,
    kLoggedInElsewhere = 1006,
};

// A request to the gateway, taken apart.
struct Envelope {
    struct Command {
        std::string name;
        Json params;
        std::optional<Json> forcedEntry = {};  // answers it instead of its handler
    };

    explicit Envelope(std::string body);

    std::string body;
    Json root;
    std::vector<Command> commands;  // empty when the body is malformed
    // The session that it names. Each is 0, which is no session, unless it is written as a whole number in range:
    // "100001.0" or "100001x" is not the player 100001.
    int gameuid = 0;
    int authcode = 0;
    std::uint64_t arrival = 0;  // how many requests had come in, this one too, when it came whole
};

// Checks requests and carries out their commands, each request in one transaction. It knows nothing of HTTP.
//
// A player's request is carried out once. Its answer is kept in the transaction of what it changed, under its
// signature, so that a repeat gets that answer, after a restart too; the signature covers the session and the game's
// "time", and the game resends the very same bytes. The keys last as long as the session, so that no old request can
// come round again, and a session that has sent `requestsPerLogin` ends (29): the game logs in again.
//
// But the game also sends the same bytes twice on purpose, when it does one thing twice within a second of its clock.
// It does so only once it has the first answer, where a resend follows a reply that did not arrive; so a copy that
// comes within a second of an answer that reached the game is carried out again, unless it came before that answer
// started on its way: the game sends one request at a time, and it had not seen the answer then.
class Gateway {
public:
    Gateway(ServerState& state, std::size_t requestsPerLogin) : m_state(state), m_requestsPerLogin(requestsPerLogin) {}

    Json answer(const Envelope& request, std::int64_t now);

    // Whether the latest `answer` carried its request out, rather than refuse it or give an earlier answer.
    bool hasCarriedOut() const { return m_hasCarriedOut; }
    // The reply to a request that has just been carried out is on its way until `noteDelivery` tells how it went, and
    // meanwhile a copy of it must wait.
    void noteSending(const Envelope& request, std::uint64_t arrivals);
    void noteDelivery(const Envelope& request, bool isDelivered);
    bool isSending(const Envelope& request) const;

    static Json failure(int errorCode, const std::string& message);

private:
    // An answer of the last second.
    struct Recent {
        enum Stage { Answered, Sending, Delivered, Lost };
        std::int64_t time = 0;
        Stage stage = Answered;
        std::uint64_t arrivalsBeforeSending = 0;
    };

    std::optional<Json> objection(const Envelope& request, std::int64_t now);
    std::optional<Json> earlierAnswer(const Envelope& request, const Store::Session& session, std::int64_t now);
    bool isHonestRepeat(const Envelope& request, std::int64_t now) const;
    std::size_t& requestsIn(const Store::Session& session);
    Json carryOut(const Envelope& request, const Envelope::Command& command, std::int64_t now);

    ServerState& m_state;
    const std::size_t m_requestsPerLogin;
    std::map<std::string, Recent> m_recent;  // by signature
    // How many requests the store keeps of each player's latest session, as counting them costs more as they grow.
    struct SessionSize {
        std::int64_t authcode = 0;
        std::size_t requests = 0;
    };
    std::map<std::int64_t, SessionSize> m_sessionSizes;  // by game uid
    bool m_hasCarriedOut = false;
    Ledger m_ledger;  // of the request being carried out
};

}  // namespace server
