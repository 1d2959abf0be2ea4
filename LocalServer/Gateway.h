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
};

// Checks requests and carries out their commands, each request in one transaction. It knows nothing of HTTP.
class Gateway {
public:
    explicit Gateway(ServerState& state) : m_state(state) {}

    Json answer(const Envelope& request, std::int64_t now);
    // The reply is on its way. Until then, the same request again can only be a resend.
    void noteDelivered(const Envelope& request);

    static Json failure(int errorCode, const std::string& message);

private:
    struct Answered {
        std::int64_t time = 0;
        Json response;
        bool wasDelivered = false;
        bool wasResent = false;
        std::uint64_t serial = 0;  // the order of answering, as several can come in one second
    };

    std::optional<Json> objection(const Envelope& request, std::int64_t now);
    const Json* earlierResponse(const Envelope& request, std::int64_t now);
    void remember(const Envelope& request, const Json& response, std::int64_t now);
    Json carryOut(const Envelope& request, const Envelope::Command& command, std::int64_t now);

    ServerState& m_state;
    std::map<std::string, Answered> m_answered;  // by the request's body
    std::uint64_t m_answerCount = 0;
};

}  // namespace server
