/*
 * Runs the local HTTP server. start opens the content and the store and begins to listen; each
 * request then goes through serve to the gateway or to a page's handler, and is recorded for later
 * questions. An injected fault can replace, delay or damage the reply on its way out. A fresh
 * gateway reply is not settled when serve returns: its afterSending callback takes the mutex again
 * and tells the gateway whether it arrived, which waiting copies of the same request depend on.
 * Work from outside a request, such as editing an account or injecting a fault, takes the same
 * mutex.
 */
#include "GameServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>

#include "Features/Payment.h"
#include "Gateway.h"
#include "Listener.h"
#include "Router.h"

namespace server {
namespace {

constexpr std::size_t kRequestsKept = 1000;
constexpr int kClientLeft = 499;                     // a status for nobody to read
constexpr std::chrono::seconds kLongestSending{10};  // longer than the listener gives a reply
// Without the charset the library would compress each reply with its slowest setting, for a trip over the loopback.
constexpr const char* kJsonType = "application/json; charset=utf-8";

// A request as it came, with its commands' entries of the answer as written: far smaller than their trees, which are
// made again only when asked for.
struct KeptRequest {
    std::string path;
    std::string body;
    std::vector<std::string> commandNames;  // empty for anything but the gateway
    std::string replies;                    // the answer's "response"

    RecordedRequest unpacked() const {
        RecordedRequest request{path, body, {}};
        if (commandNames.empty()) return request;
        const Json response = Json::parse(replies).value_or(Json());
        for (const Envelope::Command& command : Envelope(body).commands) {
            // Answers are matched by position: the size before the push is the index of this
            // command's entry.
            request.commands.push_back({command.name, command.params, response.at(request.commands.size())});
        }
        return request;
    }
};

// A bad version strikes only the login, whatever command the fault names. For the other kinds, an
// empty name strikes every command.
bool strikes(const Fault& fault, const Envelope::Command& command) {
    if (fault.kind == Fault::Kind::BadVersion) return command.name == "LoginNew";
    return fault.command.empty() || fault.command == command.name;
}

// Only two kinds answer in place of a command; a request struck by another kind passes through
// here unchanged.
void forceEntries(const Fault& fault, Envelope& request) {
    for (Envelope::Command& command : request.commands) {
        if (!strikes(fault, command)) continue;
        if (fault.kind == Fault::Kind::FailCommand) {
            command.forcedEntry = Gateway::failure(fault.errorCode, "injected fault");
        } else if (fault.kind == Fault::Kind::BadVersion) {
            command.forcedEntry = Json{{"status", 1}, {"data", {{"error", "badversion"}, {"UpdateUrl", fault.url}}}};
        }
    }
}

// For these kinds the gateway is not asked to answer, so its commands change nothing. DropReply is
// not among them: its request is carried out, and only the answer is lost.
bool stopsRequest(const Fault& fault) {
    using enum Fault::Kind;
    return fault.kind == LoseRequest || fault.kind == HttpError || fault.kind == Refuse;
}

Json refusal(const Fault& fault) {
    Json reply = Gateway::failure(fault.errorCode, "injected fault");
    if (!fault.url.empty()) reply["gateway_url"] = fault.url;
    return reply;
}

// False when the fault leaves the reply as it is.
bool damage(const Fault& fault, HttpReply& reply) {
    switch (fault.kind) {
        case Fault::Kind::LoseRequest:
        // To the game both look the same, as the connection closes before the first byte. Whether
        // a gateway request was carried out has been decided earlier, by stopsRequest.
        case Fault::Kind::DropReply: reply.closeAfter = 0; return true;
        case Fault::Kind::CutReply: reply.closeAfter = reply.body.size() / 2; return true;
        case Fault::Kind::GarbleReply: reply.body = "<html>Bad gateway</html>"; return true;
        case Fault::Kind::HttpError: reply.status = fault.errorCode; return true;
        default: return false;
    }
}

}  // namespace

// One lock guards everything: requests are carried out one after the other.
class GameServer::Impl {
public:
    explicit Impl(ServerConfig settings) : config(std::move(settings)), state(config.seed), port(config.port) {
        state.sampleAccount = config.sampleAccount;
        state.onDamage = [this](const std::string& key, const std::string& text) { keepDamaged(key, text); };
    }

    // Gives the reason when it fails, and the empty text otherwise.
    std::string open() {
        // The store stays open after stop, so a later start skips all this, and records changed by
        // amendRecord keep their new values.
        if (state.store.isOpen()) return "";
        if (const std::string pattern = contestedPattern(); !pattern.empty()) return "two handlers claim " + pattern;
        if (std::string reason = state.data.load(config.contentDir); !reason.empty()) return reason;
        for (const std::string& warning : state.data.warnings()) tell(warning);
        if (state.data.setting("request_signing_text").empty()) return "the settings hold no request_signing_text";
        if (!state.data.hasSampleAccount(state.sampleAccount)) {
            return "no sample account is named " + state.sampleAccount;
        }
        if (config.dataDir.empty()) return state.store.open("");

        // A folder that cannot be made is not reported here: opening the store in it fails next,
        // and that gives the reason.
        std::error_code reportedByTheStore;
        std::filesystem::create_directories(config.dataDir, reportedByTheStore);
        const std::filesystem::path file = config.dataDir / "server.sqlite";
        if (std::string reason = state.store.open(file); !reason.empty()) return reason;
        // The file is kept as it is: the farms that can still be read play on, and the others are refused.
        if (const std::string damage = state.store.damage(); !damage.empty()) {
            tell(
                fmt::format("the store {} is damaged ({}), and is left as it is; a farm in its damaged part cannot be "
                            "loaded. See \"A damaged farm\" in the README to get the rest back",
                            file.string(), damage));
        }
        tellLostChanges(file);
        return "";
    }

    HttpReply serve(const HttpRequest& request) {
        // Counted before the lock, so a request that has to wait already has its number.
        // noteSending is given the count at its own moment, and a number no higher than that
        // belongs to a request that came in before the reply was sent.
        const std::uint64_t arrival = ++arrivals;
        std::unique_lock lock(mutex);
        // Requests wait here one after the other, and a crowd can keep one waiting for longer than its client does.
        // One whose client has gone is not carried out: nobody would hear of it, and a resend is carried out instead.
        if (request.hasClientLeft()) return {.status = kClientLeft};
        // The gateway's path gets the lock itself, because it has to give it up while it waits.
        return request.path.starts_with("/gateway") ? serveGateway(request, arrival, lock) : servePage(request);
    }

    // Keeps what `work` changes if it returns true.
    bool transact(const std::function<bool(Accounts&)>& work) {
        if (!state.store.isOpen()) return false;
        state.store.begin();
        Accounts accounts(state, now());
        const bool succeeded = work(accounts);
        if (succeeded) accounts.save();
        // The commit runs even when the work failed, since it ends the transaction that begin
        // opened; nothing has been saved into it then. The result is false when the work gave up
        // or the commit failed.
        return state.store.commit() && succeeded;
    }

    const ServerConfig config;
    std::atomic<std::uint64_t> arrivals = 0;  // requests that have come in whole
    mutable std::mutex mutex;
    // Wakes a delayed reply when the server stops.
    std::condition_variable stopping;
    std::condition_variable sent;  // a reply has gone, or failed to
    ServerState state;
    // Made from state and config, so it has to stay below them: members are initialized in the
    // order of their declaration.
    Gateway gateway{state, config.requestsPerLogin};
    // At first the port that was asked for, then the one that the listener got, so a start after a
    // stop asks for the same one again.
    int port;
    std::string error;
    // Spent faults stay in the list, with times at 0, until clearFaults.
    std::vector<Fault> faults;
    std::deque<KeptRequest> requests;
    // Null while the server is stopped; a delayed reply watches for that.
    std::unique_ptr<Listener> listener;

private:
    std::int64_t now() const { return config.clock ? config.clock() : std::time(nullptr); }

    void tell(const std::string& line) const {
        if (config.report) {
            config.report(line);
        } else {
            fmt::print(stderr, "velmoria-server: {}\n", line);
        }
    }

    // The farms play on as the store has them, but never in silence: the player was told that these had been made.
    void tellLostChanges(const std::filesystem::path& file) {
        const Store& store = state.store;
        if (const std::int64_t lost = store.lostChanges(); lost > 0) {
            tell(fmt::format(
                "the store {} has lost the last {} {} that it had answered, as its log {}-wal was cut short or lost, "
                "or an older copy was put in its place; the farms are as they were before {}. See \"A damaged farm\" "
                "in the README",
                file.string(), lost, lost == 1 ? "change" : "changes", file.string(), lost == 1 ? "it" : "them"));
        }
        if (!store.countProblem().empty()) {
            tell(
                fmt::format("the count of answered changes, {}, cannot be read ({}), so a log that was cut short "
                            "would not be told",
                            store.countPath(), store.countProblem()));
        }
    }

    // The game can only say that the server cannot be reached.
    void tellNotSaved() {
        if (config.dataDir.empty() || !toldDamage.insert("").second) return;
        tell(fmt::format("changes cannot be saved in {}; the disk may be full, or the folder not writable",
                         (config.dataDir / "server.sqlite").string()));
    }

    // A copy goes beside the store, where a person can mend it, and the store keeps it as it is: whoever it belongs
    // to is refused until it is mended. It is told once a run.
    void keepDamaged(const std::string& key, const std::string& text) {
        if (!toldDamage.insert(key).second) return;
        std::string line = fmt::format("the saved document {} cannot be read, and is left as it is", key);
        if (!config.dataDir.empty()) {
            const std::filesystem::path copy = copyAside(key, text);
            line += fmt::format("; a copy is in {}", copy.string());
            line += fmt::format(". See \"A damaged farm\" in the README to get it back");
        }
        tell(line);
    }

    // As damaged/account-100001.txt, or with a number when an earlier copy of other text is there.
    std::filesystem::path copyAside(std::string name, const std::string& text) const {
        // A slash in the key would otherwise name a folder that does not exist.
        std::ranges::replace(name, '/', '-');
        const std::filesystem::path folder = config.dataDir / "damaged";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::filesystem::path copy = folder / (name + ".txt");
        // Tries account-100001.txt, then account-100001-2.txt, account-100001-3.txt and so on. A
        // copy with the same text is used again, so restarts do not pile up copies, and one with
        // other text is left alone.
        for (int number = 2; std::filesystem::exists(copy, error); ++number) {
            std::ifstream earlier(copy, std::ios::binary);
            if (std::string(std::istreambuf_iterator<char>(earlier), {}) == text) return copy;
            copy = folder / fmt::format("{}-{}.txt", name, number);
        }
        std::ofstream(copy, std::ios::binary) << text;
        return copy;
    }

    // The keys of damaged documents that have been told in this run. The empty key marks the
    // message that changes cannot be saved.
    std::set<std::string> toldDamage;

    // The lock is given up in two places, in the wait for an earlier copy and in a Delay, so other
    // requests can be carried out between the steps here.
    HttpReply serveGateway(const HttpRequest& http, std::uint64_t arrival, std::unique_lock<std::mutex>& lock) {
        Envelope request(http.body);
        request.arrival = arrival;
        // A copy whose first is still on its way is a resend if that fails, and an honest repeat if not.
        sent.wait_for(lock, kLongestSending, [&] { return !gateway.isSending(request); });
        const std::optional<Fault> fault = takeFault(request);
        if (fault) forceEntries(*fault, request);

        Json answer = fault && stopsRequest(*fault) ? refusal(*fault) : gateway.answer(request, now());
        if (std::as_const(answer)["errorCode"].toInt() == kNotSaved) tellNotSaved();
        // Asked while the lock is still held: during a Delay another request may be answered, and
        // hasCarriedOut could then speak of that one.
        const bool isFresh = (!fault || !stopsRequest(*fault)) && gateway.hasCarriedOut();
        // Recorded before a rewrite, so the record holds what the gateway answered and not what
        // the game received.
        record(http, request.commands, std::as_const(answer)["response"]);
        if (fault && fault->kind == Fault::Kind::RewriteReply) fault->rewrite(answer);

        if (fault && fault->kind == Fault::Kind::Delay) {
            // Gives up the lock, so others are served meanwhile. stop empties listener and then
            // notifies, which ends the wait early.
            stopping.wait_for(lock, fault->delay, [this] { return !listener; });
        }
        HttpReply reply = {.contentType = kJsonType, .body = answer.write()};
        const bool isDamaged = fault && damage(*fault, reply);
        // When the gateway carried nothing out for this request, there is no delivery to note.
        if (!isFresh) return reply;
        if (isDamaged) {
            // The game will not get this reply as it was made, so the gateway hears at once that
            // the delivery failed. No callback is set, as it could report a damaged reply as
            // delivered.
            gateway.noteDelivery(request, false);
            return reply;
        }
        // Noted while the lock is held, so a copy that takes the lock next finds the sending under
        // way and waits for it.
        gateway.noteSending(request, arrivals);
        reply.afterSending = [this, request = std::move(request)](bool isDelivered) {
            // The reply goes out after serve has returned and released the mutex, so it is taken
            // anew here. All waiters are woken, as each may be waiting for a different request.
            const std::lock_guard lock(mutex);
            gateway.noteDelivery(request, isDelivered);
            sent.notify_all();
        };
        return reply;
    }

    HttpReply servePage(const HttpRequest& http) {
        record(http, {}, {});
        const Route<PageCall>* route = findPage(http.path);
        if (!route) return {404, "text/plain", "Not found"};

        HttpReply reply;
        // Filled inside the transaction but used after it: accounts is gone when transact returns,
        // and the ledger may be told only once the changes are saved.
        Ledger ledger;
        const bool saved = transact([&](Accounts& accounts) {
            PageCall call{http.fields, accounts, state.data};
            route->handler(call);
            reply = {call.status, call.contentType, call.body};
            ledger = accounts.ledger();
            return true;
        });
        if (saved && state.onLedger) state.onLedger(ledger);
        if (!saved) return {500, "text/plain", "Not saved"};
        // The fault comes last and spoils only the reply: the page's changes are saved by now.
        if (const std::optional<Fault> fault = takePageFault(http.path)) damage(*fault, reply);
        return reply;
    }

    std::optional<Fault> takePageFault(const std::string& path) {
        for (Fault& fault : faults) {
            // A fault for a page names a path with its leading slash and strikes every path that
            // begins with it: /shop strikes /shop/list too.
            if (fault.times <= 0 || !fault.command.starts_with('/') || !path.starts_with(fault.command)) continue;
            --fault.times;
            return fault;
        }
        return {};
    }

    std::optional<Fault> takeFault(const Envelope& request) {
        for (Fault& fault : faults) {
            const auto isStruck = [&fault](const Envelope::Command& command) { return strikes(fault, command); };
            // The first fault that is not spent and strikes a command is taken, in the order of
            // injection. A request without commands is struck by none, not even by a fault with an
            // empty name.
            if (fault.times <= 0 || std::ranges::none_of(request.commands, isStruck)) continue;
            --fault.times;
            return fault;
        }
        return {};
    }

    void record(const HttpRequest& http, const std::vector<Envelope::Command>& commands, const Json& response) {
        if (requests.size() == kRequestsKept) requests.pop_front();
        KeptRequest& kept = requests.emplace_back(KeptRequest{http.target, http.body, {}, {}});
        for (const Envelope::Command& command : commands) kept.commandNames.push_back(command.name);
        if (!commands.empty()) kept.replies = response.write();
    }
};

GameServer::GameServer(ServerConfig config) : m_impl(std::make_unique<Impl>(std::move(config))) {}

GameServer::~GameServer() {
    // Requests in the listener use m_impl, so the listener has to be gone before m_impl is.
    stop();
}

bool GameServer::start() {
    const std::lock_guard lock(m_impl->mutex);
    if (m_impl->listener) return true;
    m_impl->error = m_impl->open();
    if (!m_impl->error.empty()) return false;

    auto listener = std::make_unique<Listener>([this](const HttpRequest& request) { return m_impl->serve(request); });
    // The mutex is held, so a request that comes in right away waits in serve until the start is
    // complete.
    const int port = listener->listen(m_impl->port);
    if (port == 0) {
        m_impl->error = "cannot listen on port " + std::to_string(m_impl->port);
        return false;
    }
    m_impl->port = port;
    m_impl->listener = std::move(listener);
    return true;
}

void GameServer::stop() {
    std::unique_ptr<Listener> listener;  // outlives the lock, which the requests that it waits for need
    const std::lock_guard lock(m_impl->mutex);
    // Leaves the member null before the notify, as that is what a delayed reply checks. A second
    // stop finds it null already and does no harm.
    listener = std::move(m_impl->listener);
    m_impl->stopping.notify_all();
}

const std::string& GameServer::error() const {
    return m_impl->error;
}

int GameServer::port() const {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->port;
}

std::string GameServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port());
}

// The name is checked against the samples only by open, before it opens the store for the first
// time.
void GameServer::setSampleAccount(std::string name) {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->state.sampleAccount = std::move(name);
}

void GameServer::onAccountCreated(std::function<void(Account&)> edit) {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->state.shapeNewAccount = std::move(edit);
}

void GameServer::onLedger(std::function<void(const Ledger& ledger)> hear) {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->state.onLedger = std::move(hear);
}

// A gameuid of 0 means the last player. Gives false and saves nothing when there is no such
// account, or when no start has opened the store yet.
bool GameServer::editAccount(const std::function<void(Account&)>& edit, int gameuid) {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->transact([&](Accounts& accounts) {
        Account* account = gameuid ? accounts.find(gameuid) : accounts.findLastPlayer();
        if (account) edit(*account);
        return account != nullptr;
    });
}

bool GameServer::holdsPlayers() const {
    const std::lock_guard lock(m_impl->mutex);
    if (!m_impl->state.store.isOpen()) return false;
    return Accounts(m_impl->state, 0).holdsPlayers();
}

// Makes a Call for the account, so that creditProduct can be used outside a request. What it
// changes is saved only when it returns true.
bool GameServer::creditPurchase(const std::string& productId, int cash, int gameuid) {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->transact([&](Accounts& accounts) {
        Account* account = gameuid ? accounts.find(gameuid) : accounts.findLastPlayer();
        if (!account) return false;
        Call call(accounts, *account);
        return creditProduct(call, productId, cash);
    });
}

void GameServer::inject(Fault fault) {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->faults.push_back(std::move(fault));
}

// False for an id without a record, which before the content is loaded is every id.
bool GameServer::amendRecord(int id, const std::string& attribute, Json value) {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->state.data.amend(id, attribute, std::move(value));
}

void GameServer::clearFaults() {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->faults.clear();
}

std::vector<RecordedRequest> GameServer::requests() const {
    const std::lock_guard lock(m_impl->mutex);
    std::vector<RecordedRequest> requests;
    for (const KeptRequest& kept : m_impl->requests) requests.push_back(kept.unpacked());
    return requests;
}

std::vector<RecordedCommand> GameServer::commands(const std::string& name) const {
    const std::lock_guard lock(m_impl->mutex);
    std::vector<RecordedCommand> found;
    for (const KeptRequest& kept : m_impl->requests) {
        // The kept names rule out a request before unpacked has to parse it. An empty name asks
        // for all commands.
        if (!name.empty() && std::ranges::find(kept.commandNames, name) == kept.commandNames.end()) continue;
        for (RecordedCommand& command : kept.unpacked().commands) {
            // A request that holds the wanted command may hold others too, so each one is compared
            // again.
            if (name.empty() || command.name == name) found.push_back(std::move(command));
        }
    }
    return found;
}

void GameServer::clearRequests() {
    const std::lock_guard lock(m_impl->mutex);
    m_impl->requests.clear();
}

}  // namespace server
