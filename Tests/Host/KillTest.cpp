// SIGKILL in the middle of saving, and a server killed and started again while a client resends; see
// docs/reliability.md. SOAK_SEED, and SOAK_KILLS or SOAK_RESTARTS, in the environment make it another run, or a longer
// one.

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Core/Files.h"
#include "Core/UserDefaults.h"
#include "Support/Dice.h"
#include "Support/Environment.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"
#include "Support/WireClient.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::fromEnvironment;
using support::WireClient;

// Waits for another process to write to a file. Closing it takes milliseconds, so it must outlive the kill.
class WriteWatch {
public:
    ~WriteWatch() { close(m_watch.fd); }

    // The kernel then sends the signal from within the write, sooner than we could.
    void killAtWrite(pid_t victim) {
        fcntl(m_watch.fd, F_SETOWN, victim);
        fcntl(m_watch.fd, F_SETSIG, SIGKILL);
        fcntl(m_watch.fd, F_SETFL, O_ASYNC);
    }

    void awaitWriteTo(const std::string& path) {
        EXPECT_NE(inotify_add_watch(m_watch.fd, path.c_str(), IN_MODIFY), -1) << path;
        EXPECT_EQ(poll(&m_watch, 1, 30'000), 1);
    }

private:
    pollfd m_watch = {.fd = inotify_init(), .events = POLLIN};
};

// The last number that each saver has been told is saved. It lives in memory that both processes share.
struct Progress {
    std::atomic<int> settings = 0;
    std::atomic<int> commands = 0;
    int unanswered = 0;  // requests that were found saved without having been answered
};

class KilledProcess : public testing::Test {
protected:
    KilledProcess() { files::setWritablePath(m_folder.path()); }
    ~KilledProcess() override { munmap(m_progress, sizeof(Progress)); }

    // Lets a process save without pause, and kills it once both kinds of saving have got going. The server spends
    // little of its time on the file, so most kills lie in wait for that.
    void saveAndKill(support::Dice& dice) {
        const int settings = m_progress->settings;
        const int commands = m_progress->commands;
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) saveForEver();

        while (m_progress->settings == settings || m_progress->commands == commands) {
            ASSERT_EQ(waitpid(saver, nullptr, WNOHANG), 0) << "The saver has ended by itself";
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(dice.below(100'000) * 1us);
        WriteWatch watch;
        if (dice.chance(75)) {
            if (dice.chance(50)) watch.killAtWrite(saver);
            watch.awaitWriteTo(m_folder.path() + "server.sqlite-wal");
        }
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
    }

    // Besides all that was confirmed, the one change that was under way may be there.
    void expectSettingsKept() {
        const support::ProblemLog problems;
        const int saved = UserDefaults::shared()->getInt("count");
        EXPECT_TRUE(saved == m_progress->settings || saved == m_progress->settings + 1) << saved;
        EXPECT_EQ(UserDefaults::shared()->getString("ballast"), ballast());
        EXPECT_TRUE(problems.lines().empty());
        UserDefaults::purge();
        m_progress->settings = saved;
    }

    // A kill is no loss, so nothing is told: the store is sound, and so is the count of what it answered.
    void expectCommandsKept() {
        server::ServerConfig withReports = config();
        std::vector<std::string> told;
        std::mutex telling;
        withReports.report = [&](const std::string& line) {
            const std::lock_guard lock(telling);
            told.push_back(line);
        };
        server::GameServer server(withReports);
        ASSERT_TRUE(server.start()) << server.error();
        EXPECT_THAT(told, testing::IsEmpty());
        const server::Json player = WireClient(server).logIn()["login"];
        const int saved = player["displayname"].toInt();
        EXPECT_TRUE(saved == m_progress->commands || saved == m_progress->commands + 1) << saved;
        EXPECT_EQ(player["photourl"].toInt(), saved) << "Half of a request was saved";
        m_progress->unanswered += saved - m_progress->commands;
        m_progress->commands = saved;
    }

    const Progress& progress() const { return *m_progress; }

private:
    // Makes the file longer than one write.
    static std::string ballast() { return std::string(20'000, 'x'); }

    server::ServerConfig config() const { return {.dataDir = m_folder.path(), .contentDir = support::contentFolder()}; }

    [[noreturn]] void saveForEver() {
        alarm(60);  // should the test itself be killed
        std::thread([this] { changeSettings(); }).detach();
        sendCommands();
        _exit(EXIT_FAILURE);
    }

    void changeSettings() {
        UserDefaults::shared()->setString("ballast", ballast());
        for (;; ++m_progress->settings) UserDefaults::shared()->setInt("count", m_progress->settings + 1);
    }

    void sendCommands() {
        server::GameServer server(config());
        if (!server.start()) return;
        WireClient client(server);
        client.logIn();
        for (;; ++m_progress->commands) {
            const int next = m_progress->commands + 1;
            const std::string body = client.signedBody(
                {{"user/ChangeFarmName", {{"farmname", next}}}, {"user/ChangeIconCmd", {{"photourl", next}}}});
            if (!client.post(body).json()["response"].at(1)["status"].toBool()) return;
        }
    }

    support::TempFolder m_folder;
    Progress* m_progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

TEST_F(KilledProcess, LosesNoSettingAndNoAnsweredCommand) {
    support::Dice dice(fromEnvironment("SOAK_SEED", 1));
    const int kills = fromEnvironment("SOAK_KILLS", 4);
    for (int round = 1; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(saveAndKill(dice));
        expectSettingsKept();
        expectCommandsKept();
    }
    fmt::print("{} kills among {} saved settings and {} requests; {} fell between a commit and its reply\n", kills,
               progress().settings.load(), progress().commands.load(), progress().unanswered);
}

// The server as it ships, in a process of its own.
class ServerProcess {
public:
    // Port 0 takes a free one.
    ServerProcess(const std::string& dataDir, int port) {
        int output[2] = {};
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        const std::string program = support::buildFolder() + "velmoria-server";
        const std::string portText = std::to_string(port);
        const std::string content = support::contentFolder();
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir", dataDir.c_str(),
                  "--content-dir", content.c_str(), "--farm", "veteran", nullptr);
            _exit(127);
        }
        close(output[1]);
        m_port = readPort(output[0]);
        close(output[0]);
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { kill(); }

    void kill() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    pid_t pid() const { return m_pid; }
    int port() const { return m_port; }

private:
    // From "Listening on http://127.0.0.1:PORT/gateway".
    static int readPort(int output) {
        std::string said;
        char byte = 0;
        pollfd wait = {.fd = output, .events = POLLIN};
        while (said.find("/gateway") == std::string::npos && poll(&wait, 1, 30'000) == 1 &&
               read(output, &byte, 1) == 1) {
            said += byte;
        }
        const std::size_t colon = said.rfind(':');
        EXPECT_NE(colon, std::string::npos) << said;
        return colon == std::string::npos ? 0 : std::atoi(said.c_str() + colon + 1);
    }

    pid_t m_pid = 0;
    int m_port = 0;
};

// A request of purchases, and the answer that it got.
struct Purchase {
    std::string body;
    int bales = 0;
    std::string response;
};

constexpr int kHayBale = 230055;

class RestartedServer : public testing::Test {
protected:
    RestartedServer() : m_dice(fromEnvironment("SOAK_SEED", 1)) {}

    // Buys until the server is killed: at a random moment, in its first write of a request, or a little after that,
    // about when the request is committed and answered. Gives what was then in flight.
    std::optional<Purchase> buyUntilKilled(WireClient& client) {
        std::atomic<bool> isKilled = false;
        const int wait = m_dice.below(50'000);
        const int kind = m_dice.below(100);
        const int afterWrite = m_dice.below(1000);
        std::thread killer([&] {
            std::this_thread::sleep_for(wait * 1us);
            WriteWatch watch;
            if (kind < 75) {
                if (kind < 35) watch.killAtWrite(m_server->pid());
                watch.awaitWriteTo(m_folder.path() + "server.sqlite-wal");
                std::this_thread::sleep_for(afterWrite * 1us);
            }
            m_server->kill();
            isKilled = true;
        });
        std::optional<Purchase> inFlight;
        while (!inFlight && !isKilled) {
            Purchase purchase = {.bales = m_dice.between(1, 5)};
            purchase.body = client.signedBody(std::vector(purchase.bales, kBuy));
            ++m_requests;
            if (!answer(client, purchase)) inFlight = std::move(purchase);
        }
        killer.join();
        return inFlight;
    }

    // Whether the purchase was answered, and was carried out.
    bool answer(WireClient& client, Purchase& purchase) {
        const support::WireReply reply = client.post(purchase.body, "/gateway", 5000);
        if (reply.status != 200) return false;
        const server::Json response = reply.json()["response"];
        for (const server::Json& entry : response) EXPECT_TRUE(entry["status"].toBool()) << reply.body;
        EXPECT_EQ(static_cast<int>(response.size()), purchase.bales) << reply.body;
        purchase.response = response.write();
        m_bales += purchase.bales;
        m_lastAnswered = purchase;
        return true;
    }

    // On the map, as the server has them.
    int balesOnTheFarm(WireClient& client) {
        const server::Json world = client.run("LoadWorld");
        return static_cast<int>(std::ranges::count_if(
            world["buildings"], [](const server::Json& object) { return object["itemid"].toInt() == kHayBale; }));
    }

    void restart() { m_server = std::make_unique<ServerProcess>(m_folder.path(), m_server->port()); }

    inline static const WireClient::Command kBuy = {"building/Buy", {{"itemid", kHayBale}}};

    support::TempFolder m_folder;
    support::Dice m_dice;
    std::unique_ptr<ServerProcess> m_server = std::make_unique<ServerProcess>(m_folder.path(), 0);
    int m_bales = 0;     // that the server has answered for
    int m_requests = 0;  // every purchase once, however often it was sent
    int m_carriedOutUnanswered = 0;
    std::optional<Purchase> m_lastAnswered;
};

TEST_F(RestartedServer, CarriesOutNoResendTwiceAndLosesNothingAnswered) {
    const int rounds = fromEnvironment("SOAK_RESTARTS", 4);
    WireClient client("http://127.0.0.1:" + std::to_string(m_server->port()), "restarted");
    client.logIn();
    m_bales = balesOnTheFarm(client);
    int restarts = 0;
    for (int round = 1; round <= rounds && !HasFailure(); ++round, ++restarts) {
        SCOPED_TRACE(round);
        std::optional<Purchase> inFlight = buyUntilKilled(client);
        const std::optional<Purchase> before = m_lastAnswered;
        restart();

        // As the game does, the same bytes go again; the first copy may have been carried out before the kill.
        if (inFlight) {
            const int found = balesOnTheFarm(client);
            EXPECT_TRUE(found == m_bales || found == m_bales + inFlight->bales) << found << " for " << m_bales;
            m_carriedOutUnanswered += found != m_bales;
            EXPECT_TRUE(answer(client, *inFlight)) << "The resend was not answered";
        }
        EXPECT_EQ(balesOnTheFarm(client), m_bales);
        if (before) {
            EXPECT_EQ(client.post(before->body).json()["response"].write(), before->response);
        }
        EXPECT_EQ(balesOnTheFarm(client), m_bales);
    }
    fmt::print("{} restarts among {} purchases; {} had been carried out before the kill and were answered afterwards\n",
               restarts, m_requests, m_carriedOutUnanswered);
}

}  // namespace
