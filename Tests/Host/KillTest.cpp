// SIGKILL in the middle of saving; see docs/reliability.md. SOAK_SEED and SOAK_KILLS in the environment make it another
// run, or a longer one.

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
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

    void expectCommandsKept() {
        server::GameServer server(config());
        ASSERT_TRUE(server.start()) << server.error();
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

}  // namespace
