#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Json.h"
#include "Ledger.h"

namespace server {

class Account;

struct ServerConfig {
    std::filesystem::path dataDir;      // gets server.sqlite; empty keeps the accounts in memory
    std::filesystem::path contentDir;   // the built content: item database, settings and accounts/
    std::string sampleAccount = "new";  // what a player whom the server does not know starts with
    int port = 0;                       // 0 takes a free one
    std::uint32_t seed = 1;
    std::function<std::int64_t()> clock;    // Unix seconds, read on the server's threads; empty is the system's clock
    std::size_t requestsPerLogin = 50'000;  // a day of busy play, after which the game must log in again (Gateway.h)
    // Hears, a line at a time and on any thread, what whoever runs the server must know: a saved farm that cannot be
    // read, content that the game cannot read. Empty prints it to standard error.
    std::function<void(const std::string& line)> report = {};
};

// Something that goes wrong with a request to the gateway.
struct Fault {
    enum class Kind {
        Delay,         // carried out, and answered after `delay` of real time
        LoseRequest,   // nothing is carried out; the connection closes before the reply's body
        DropReply,     // carried out; the connection closes before the reply's body
        CutReply,      // carried out; the connection closes half-way through the reply
        GarbleReply,   // carried out; the reply is not JSON
        RewriteReply,  // carried out; the reply is what `rewrite` makes of it
        HttpError,     // nothing is carried out; the HTTP status is `errorCode`
        Refuse,        // nothing is carried out; the reply is `errorCode` (29, 30, 31, 1006 ...), with `url` for 30
        FailCommand,   // `command` is not carried out; its entry fails with `errorCode`
        BadVersion,    // the login answers "badversion", with `url` as the place to update
    };

    Kind kind = Kind::Delay;
    // Strikes only requests that hold this command; empty strikes any. One that starts with "/" strikes instead the
    // pages whose path starts with it ("/graph/"), where the kinds that damage a reply apply.
    std::string command = {};
    int times = 1;  // how many requests it strikes
    int errorCode = 0;
    std::string url = {};
    std::chrono::milliseconds delay = {};
    std::function<void(Json&)> rewrite = {};
};

struct RecordedCommand {
    std::string name;
    Json params;
    Json reply;  // its entry of the response; null when the request was refused as a whole
};

struct RecordedRequest {
    std::string path;  // with its query
    std::string body;
    std::vector<RecordedCommand> commands;  // empty for anything but the gateway
};

// The game server for local play and for tests. It listens on the loopback address, on threads of its own; every
// operation may be called from any thread.
class GameServer {
public:
    explicit GameServer(ServerConfig config);
    ~GameServer();

    // Running. A start after a stop takes the same port and finds the same accounts.
    bool start();
    void stop();
    const std::string& error() const;  // why `start` failed
    int port() const;

    // Addresses, for the game's settings. Statistics go to "/stat/log" and "/stat/action", support tickets to
    // "/support/apiofficial/mobile/"; "/open.php" and "/faq..." are pages.
    std::string baseUrl() const;  // "http://127.0.0.1:PORT"
    std::string gatewayUrl() const { return baseUrl() + "/gateway"; }

    // Accounts (see Account.h). A `gameuid` of 0 means the player who logged in last.
    void setSampleAccount(std::string name);
    void onAccountCreated(std::function<void(Account&)> edit);  // shapes new players before their first login reply
    bool editAccount(const std::function<void(Account&)>& edit, int gameuid = 0);
    bool holdsPlayers() const;  // whether a player's account is saved
    // Hears, on the server's thread, the books of each request to the gateway or a page whose changes were kept: what
    // it asked to change in each account, and why (Account::ledger).
    void onLedger(std::function<void(const Ledger& ledger)> hear);
    // What a store tells the server after a payment: credits the product's row of the price lists, or else `cash`.
    bool creditPurchase(const std::string& productId, int cash = 0, int gameuid = 0);

    // For tests.
    void inject(Fault fault);
    void clearFaults();
    std::vector<RecordedRequest> requests() const;  // oldest first; only the latest thousands are kept
    std::vector<RecordedCommand> commands(const std::string& name = "") const;
    void clearRequests();
    // Gives a record of the item database another figure than the content's, as the game's copy may be given.
    bool amendRecord(int id, const std::string& attribute, Json value);

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace server
