#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>

#include "Core/Files.h"
#include "GameData.h"
#include "GameServer.h"
#include "Gateway.h"
#include "Store.h"
#include "Support/Folders.h"
#include "Support/PowerCut.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using support::WireClient;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kAccount[] = "account/100001";
constexpr char kBinding[] = "shared/uid/device-1";
constexpr int kHayBale = 230055;
const char* const kStoreFiles[] = {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm", "server.sqlite-answered"};

// A server on files of its own, whose reports the test reads.
class DamagedStore : public testing::Test {
protected:
    DamagedStore() : m_server(std::make_unique<GameServer>(config())) {}

    ServerConfig config() {
        return {.dataDir = folder.path(),
                .contentDir = support::contentFolder(),
                .sampleAccount = farm,
                .report = [this](const std::string& line) {
                    const std::lock_guard lock(m_mutex);
                    m_reports.push_back(line);
                }};
    }

    GameServer& server() { return *m_server; }
    // With the server stopped, as a person with a tool would.
    void overwrite(const std::string& key, const std::string& text) {
        m_server.reset();
        Store store;
        ASSERT_EQ(store.open(folder.path() + "server.sqlite"), "");
        store.write(key, text);
        m_server = std::make_unique<GameServer>(config());
        ASSERT_TRUE(m_server->start()) << m_server->error();
    }
    std::optional<std::string> saved(const std::string& key) {
        m_server->stop();
        Store store;
        EXPECT_EQ(store.open(folder.path() + "server.sqlite"), "");
        std::optional<std::string> text = store.read(key);
        EXPECT_TRUE(m_server->start());
        return text;
    }
    // With the server gone, as a crash or a full disk would leave it.
    void damageFile(const std::function<void(const std::string& file)>& damage) {
        m_server.reset();
        damage(folder.path() + "server.sqlite");
        m_server = std::make_unique<GameServer>(config());
    }
    std::vector<std::string> reports() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_reports, {});
    }

    // Each purchase answered by a server in a process of its own, which then ends by SIGKILL, as in a crash: its log
    // is left as it was, with no checkpoint. A power cut then also takes what had not been synced to the disk.
    enum class Crash { Kill, PowerCut };
    void buyAndCrash(int purchases, Crash crash = Crash::Kill) {
        m_server.reset();
        const pid_t buyer = fork();
        ASSERT_NE(buyer, -1);
        if (buyer == 0) {
            if (crash == Crash::PowerCut) support::powerCut::switchOn();
            GameServer server(config());
            if (!server.start()) _exit(EXIT_FAILURE);
            WireClient client(server);
            client.logIn();
            for (int purchase = 0; purchase < purchases; ++purchase) {  // each answered, so on the disk
                if (!client.call("building/Buy", {{"itemid", kHayBale}})["status"].toBool()) _exit(EXIT_FAILURE);
            }
            if (crash == Crash::PowerCut) support::powerCut::cut();
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(buyer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "a purchase was refused";
        m_server = std::make_unique<GameServer>(config());
    }
    int balesOnTheFarm() {
        WireClient client(server());
        client.logIn();
        const Json world = client.run("LoadWorld");
        return static_cast<int>(std::ranges::count_if(
            world["buildings"], [](const Json& object) { return object["itemid"].toInt() == kHayBale; }));
    }

    // A clean stop, which closes the store, and a new server on it.
    void reopen() {
        m_server.reset();
        m_server = std::make_unique<GameServer>(config());
        ASSERT_TRUE(m_server->start()) << m_server->error();
    }
    // What new players start with, from then on.
    void startWith(std::string sample) {
        farm = std::move(sample);
        m_server = std::make_unique<GameServer>(config());
    }

    support::TempFolder folder;
    std::string farm = "new";

private:
    std::mutex m_mutex;
    std::vector<std::string> m_reports;
    std::unique_ptr<GameServer> m_server;
};

// Nothing that holds a player's farm is replaced without a word: the login is refused, the document stays as it is
// and a copy lies beside the store, until a person has mended it.
TEST_F(DamagedStore, AFarmThatCannotBeReadIsNeverReplacedByANewOne) {
    ASSERT_TRUE(server().start()) << server().error();
    ASSERT_EQ(WireClient(server()).logIn()["login"]["gameuid"].toInt(), 100001);
    ASSERT_TRUE(server().editAccount([](Account& account) { account.set(kCoins, 4321); }));
    const std::string good = saved(kAccount).value();

    const std::pair<const char*, std::string> damages[] = {
        {kAccount, good.substr(0, good.size() / 2)},  // cut off
        {kAccount, "[]"},
        {kAccount, R"({"player": {"gameuid": 100002}})"},
        {kBinding, "{"},
    };
    for (const auto& [key, text] : damages) {
        SCOPED_TRACE(std::string(key) + " = " + text);
        overwrite(key, text);
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Json entry = WireClient(server()).call("LoginNew");
            EXPECT_EQ(entry["errorCode"].toInt(), 4) << entry.write();
            EXPECT_THAT(entry["errorMsg"].toText(), HasSubstr(key));
        }
        const bool isAccount = std::string(key) == kAccount;
        const std::string copy =
            folder.path() + "damaged/" + (isAccount ? "account-100001" : "shared-uid-device-1") + ".txt";
        EXPECT_THAT(reports(), ElementsAre(AllOf(HasSubstr(key), HasSubstr(copy), HasSubstr("README"))));
        EXPECT_EQ(saved(key), text) << "kept as it was";
        EXPECT_EQ(engine::files::read(copy), text);
        std::filesystem::remove(copy);

        overwrite(key, isAccount ? good : "100001");  // mended, as the README says
        EXPECT_EQ(WireClient(server()).logIn()["login"]["coin"].toInt(), 4321);
        EXPECT_THAT(reports(), IsEmpty());
    }
}

// A store file with a page overwritten is told when the server starts, and no login makes a farm in place of one that
// it cannot read. (A file cut short after a clean stop does not open at all, and the server says so.)
TEST_F(DamagedStore, AStoreFileWithADamagedPageIsToldAndNoFarmIsMadeInPlaceOfOne) {
    ASSERT_TRUE(server().start()) << server().error();
    std::map<std::string, int> players;
    for (int player = 1; player <= 20; ++player) {
        const std::string uid = "device-" + std::to_string(player);
        WireClient client(server(), uid);
        client.logIn();
        players[uid] = client.gameuid;
    }
    damageFile([](const std::string& file) {
        constexpr std::size_t kPage = 4096;
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / kPage / 2 * kPage));
        bytes << std::string(kPage, '\x55');
    });
    ASSERT_TRUE(server().start()) << server().error();
    EXPECT_THAT(reports(), testing::Contains(AllOf(HasSubstr("server.sqlite is damaged"), HasSubstr("README"))));
    for (const auto& [uid, gameuid] : players) {
        const Json entry = WireClient(server(), uid).call("LoginNew");
        if (entry["status"].toBool()) {
            EXPECT_EQ(entry["data"]["login"]["gameuid"].toInt(), gameuid);
        } else {
            EXPECT_NE(entry["errorCode"].toInt(), 0) << entry.write();
        }
    }
}

// A log cut short reads as a log that ended at its last whole commit, and every farm would play on without the
// purchases that the player was told were made. The count kept beside the store tells it, until play goes on.
TEST_F(DamagedStore, AnswersLostWithACutLogAreTold) {
    startWith("veteran");
    ASSERT_TRUE(server().start()) << server().error();
    const int before = balesOnTheFarm();
    ASSERT_NO_FATAL_FAILURE(buyAndCrash(10));
    std::map<std::string, std::string> crashed;
    for (const char* name : kStoreFiles) crashed[name] = engine::files::read(folder.path() + name).value_or("");
    constexpr std::size_t kLogHeader = 32;
    ASSERT_GT(crashed["server.sqlite-wal"].size(), 10 * kLogHeader) << "the log was checkpointed";

    for (const std::size_t kept : {crashed["server.sqlite-wal"].size() / 2, kLogHeader}) {
        SCOPED_TRACE(kept);
        damageFile([&](const std::string& file) {
            for (const auto& [name, bytes] : crashed) ASSERT_TRUE(engine::files::write(folder.path() + name, bytes));
            std::filesystem::resize_file(file + "-wal", kept);
        });
        ASSERT_TRUE(server().start()) << server().error();
        const int lost = before + 10 - balesOnTheFarm();
        EXPECT_GT(lost, 0) << "the cut took nothing";
        const std::vector<std::string> told = reports();
        ASSERT_THAT(told, ElementsAre(AllOf(HasSubstr("server.sqlite has lost the last"),
                                            HasSubstr("server.sqlite-wal was cut short"), HasSubstr("README"))));
        const int toldLost = std::atoi(told.front().c_str() + told.front().find("the last ") + 9);
        EXPECT_GE(toldLost, lost);  // the login and the purchases, each a change

        ASSERT_NO_FATAL_FAILURE(reopen());  // after the changes of that start the count is sound again
        EXPECT_THAT(reports(), IsEmpty());
    }
}

// A power cut takes what the system had not yet written to the disk; a purchase that was answered had been written.
TEST_F(DamagedStore, APowerCutLosesNoAnsweredPurchase) {
    startWith("veteran");
    ASSERT_TRUE(server().start()) << server().error();
    const int before = balesOnTheFarm();
    ASSERT_NO_FATAL_FAILURE(buyAndCrash(10, Crash::PowerCut));
    ASSERT_TRUE(server().start()) << server().error();
    EXPECT_EQ(balesOnTheFarm(), before + 10);
    EXPECT_THAT(reports(), IsEmpty());
}

// Nor is a store told as damaged that is sound: after clean stops, which checkpoint the log, and after crashes.
TEST_F(DamagedStore, RestartsAndCrashesLoseNothingAndTellNothing) {
    startWith("veteran");
    ASSERT_TRUE(server().start()) << server().error();
    int bought = balesOnTheFarm();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        WireClient client(server());
        client.logIn();
        for (int purchase = 0; purchase < 3; ++purchase) client.run("building/Buy", {{"itemid", kHayBale}});
        bought += 3;
        ASSERT_NO_FATAL_FAILURE(reopen());  // a clean stop checkpoints the log
        EXPECT_EQ(balesOnTheFarm(), bought);
        const int crashed = round == 1 ? 50 : 5;  // 50 pass a checkpoint, after which the log starts again
        ASSERT_NO_FATAL_FAILURE(buyAndCrash(crashed));
        bought += crashed;
        ASSERT_TRUE(server().start()) << server().error();
        EXPECT_EQ(balesOnTheFarm(), bought);
    }
    EXPECT_THAT(reports(), IsEmpty());
}

// The game can only say that the server cannot be reached; the person learns from the window why.
TEST_F(DamagedStore, AStoreThatCannotBeWrittenIsTold) {
    ASSERT_TRUE(server().start()) << server().error();
    Store other;  // holds the file, as a full disk or a folder without write access would stop every change
    ASSERT_EQ(other.open(folder.path() + "server.sqlite"), "");
    other.begin();
    EXPECT_EQ(WireClient(server()).call("LoginNew")["errorCode"].toInt(), kNotSaved);
    EXPECT_THAT(reports(),
                ElementsAre(AllOf(HasSubstr(folder.path() + "server.sqlite"), HasSubstr("cannot be saved"))));
    other.commit();
    EXPECT_EQ(WireClient(server()).logIn()["login"]["gameuid"].toInt(), 100001);
    EXPECT_THAT(reports(), IsEmpty());
}

// The game would read such a number as the end of its range, and overflow the sums that it makes with it.
TEST(ServerGameData, LeavesOutANumberBeyondWhatTheGameReadsWithALine) {
    const support::TempFolder content;
    std::filesystem::copy_file(support::contentFolder() + "farm_static_data.plist",
                               content.path() + "farm_static_data.plist");
    ASSERT_TRUE(engine::files::write(content.path() + "database.local.xml", R"(<database>
        <Item id="1" grow_second="99999999999999999999" input_id="7:2,8:-2147483649" sell_coin="2147483647"
              tint="#a884e8" order_coin="-2147483648" output="1.5"/>
        </database>)"));

    GameData data;
    ASSERT_EQ(data.load(content.path()), "");
    const Json& crop = data.record(1);
    EXPECT_TRUE(crop["grow_second"].isNull());
    EXPECT_TRUE(crop["input_id"].isNull());
    for (const char* kept : {"sell_coin", "tint", "order_coin", "output"}) EXPECT_TRUE(crop.has(kept)) << kept;
    EXPECT_THAT(data.warnings(),
                ElementsAre(HasSubstr("record 1 has grow_second="), HasSubstr("record 1 has input_id=")));
}

}  // namespace
}  // namespace server
