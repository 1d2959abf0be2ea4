/*
 * Finds the lines of text that contain a secret, and prints recorded commands with their store
 * credentials masked. The texts searched for are gathered anew on each search from fixed marks,
 * the loaded settings and the session's current code, so a search sees only the code held at that
 * moment.
 */
#include "Support/Secrets.h"

#include "GameServer.h"
#include "Net/QVNetDefault.h"
#include "Util/QVStaticData.h"

namespace support {
namespace {

using namespace Tolvane;

constexpr const char* kSecretSettings[] = {"request_signing_text", "stat_signing_text", "store_signing_text",
                                           "support_ticket_key", "fortumo_app_secret"};

// The parameters that carry a store's token or signature.
constexpr const char* kSecretParams[] = {"token", "session", "access_token", "paysignature"};

// Shorter numbers turn up in any log.
constexpr int kShortestTellingCode = 1000000;

GameDriver::Texts secrets() {
    // The last two mark the tokens and the signatures of the desktop's stores.
    GameDriver::Texts secrets = {"authcode", "authkey", "token-", "make-believe"};
    for (const char* key : kSecretSettings) secrets.push_back(QVStaticData::shared()->stringFromKey(key));
    const int authcode = QVNetDefault::getIntValueForKey(QVNetDefault::kAuthCode);
    // A code of 999999 is not searched for; 1000000 is.
    if (authcode >= kShortestTellingCode) secrets.push_back(std::to_string(authcode));
    return secrets;
}

}  // namespace

GameDriver::Texts secretsIn(GameDriver::Texts lines) {
    if (lines.empty()) return lines;
    // The capture gathers the secrets once for the whole list, not once a line.
    std::erase_if(lines, [secrets = secrets()](const std::string& line) {
        return std::ranges::none_of(secrets,
                                    [&line](const std::string& secret) { return line.find(secret) != line.npos; });
    });
    return lines;
}

GameDriver::Texts secretsInLog(const GameDriver& game) {
    return secretsIn(game.log());
}

std::string printed(const server::RecordedCommand& command) {
    // Masking works on a copy, so the recorded command keeps its real values for later checks.
    server::Json params = command.params;
    for (const char* name : kSecretParams) {
        // Without the test, assigning would add a parameter that the command never had.
        if (params.has(name)) params[name] = "(left out)";
    }
    return command.name + ' ' + params.write();
}

}  // namespace support
