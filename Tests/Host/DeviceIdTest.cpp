#include <gmock/gmock.h>

#include <filesystem>

#include "Core/Files.h"
#include "Core/UserDefaults.h"
#include "GameServer.h"
#include "Store.h"
#include "Support/DriverState.h"
#include "Support/ProblemLog.h"
#include "Support/WireClient.h"
#include "Util/QVStaticData.h"

namespace {

using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace files = engine::files;

// The phone on a data folder that lasts, as the desktop program has it.
class DeviceId : public testing::Test {
protected:
    // Switches on, ends a frame, and gives the device id that the game is told.
    std::string switchOn(const std::function<void(host::Phone&)>& meanwhile = {}) {
        host::Phone phone(host::PhoneConfig{.contentDir = contentFolder(), .dataDir = data.path()}, desktop);
        EXPECT_TRUE(phone.switchOn()) << phone.error();
        if (meanwhile) meanwhile(phone);
        phone.frameEnded();
        return phone.java().deviceId;
    }
    // As the game does, which saves the game uid of each login in its settings.
    static void logInAsTheGame(host::Phone& phone) {
        const server::Json login = WireClient(*phone.server(), phone.java().deviceId).logIn()["login"];
        engine::UserDefaults::shared()->setInt(Tolvane::QVStaticData::kGameUidSetting, login["gameuid"].toInt());
    }
    std::string idFile() const { return data.path() + host::kDeviceIdFile; }
    std::vector<std::string> warnings() { return std::exchange(desktop.warnings, {}); }

    TempFolder data;
    NotedDesktop desktop;
    ProblemLog problems;
};

// The server knows the player by the device id alone, so a farm is never left behind unseen.
TEST_F(DeviceId, ADamagedOrMissingIdIsToldAndKeptAside) {
    const std::string first =
        switchOn([](host::Phone& phone) { WireClient(*phone.server(), phone.java().deviceId).logIn(); });
    EXPECT_THAT(warnings(), IsEmpty()) << "a first start, with no farm yet";
    files::write(idFile(), first + "\n");
    EXPECT_EQ(switchOn(), first);

    const std::string junk[] = {"", " \n", std::string("\xff\x01\x02", 3), "two words", std::string(65, 'x')};
    for (const std::string& text : junk) {
        SCOPED_TRACE(testing::PrintToString(text));
        files::write(idFile(), text);
        const std::string fresh = switchOn();
        EXPECT_NE(fresh, first);
        EXPECT_EQ(files::read(idFile()), fresh);
        const std::string aside = idFile() + ".damaged";
        EXPECT_THAT(warnings(), ElementsAre(AllOf(HasSubstr(idFile()), HasSubstr(aside), HasSubstr("README"))));
        EXPECT_EQ(files::read(aside), text);
        std::filesystem::remove(aside);
    }

    std::filesystem::remove(idFile());
    EXPECT_NE(switchOn(), first);
    EXPECT_THAT(warnings(), ElementsAre(AllOf(HasSubstr("no device id"), HasSubstr(data.path()), HasSubstr("README"))));
    EXPECT_EQ(problems.lines().size(), std::size(junk) + 1) << "each is in the log too";
}

// A folder in its place could be neither read nor replaced, so each start made another farm and left the last behind.
TEST_F(DeviceId, AFolderInPlaceOfTheIdIsKeptAsideAndTheNewIdLasts) {
    switchOn([](host::Phone& phone) { WireClient(*phone.server(), phone.java().deviceId).logIn(); });
    std::filesystem::remove(idFile());
    std::filesystem::create_directory(idFile());
    const std::string fresh = switchOn();
    EXPECT_THAT(warnings(), ElementsAre(AllOf(HasSubstr(idFile()), HasSubstr(idFile() + ".damaged"))));
    EXPECT_TRUE(std::filesystem::is_directory(idFile() + ".damaged"));
    EXPECT_EQ(switchOn(), fresh);
    EXPECT_THAT(warnings(), IsEmpty());
}

// A store that was emptied or taken away would otherwise give a returning device a new farm without a word; and the
// window says too that what the store had answered is lost.
TEST_F(DeviceId, AKnownIdWithoutAFarmInTheStoreIsTold) {
    const std::string first = switchOn(logInAsTheGame);
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(data.path() + "server.sqlite" + part);
    files::write(data.path() + "server.sqlite", "");
    EXPECT_EQ(switchOn(), first);
    EXPECT_THAT(warnings(),
                UnorderedElementsAre(
                    AllOf(HasSubstr(data.path() + "server.sqlite holds no farm"), HasSubstr("README")),
                    AllOf(HasSubstr(data.path() + "server.sqlite has lost the last 1 change"), HasSubstr("README"))));
}

// The id is saved as the app starts, seconds before its first login: one killed in between was told at its next start
// that its farm had been lost from the store.
TEST_F(DeviceId, AFirstStartKilledBeforeItsLoginIsToldNothing) {
    const std::string first = switchOn();
    EXPECT_EQ(switchOn(logInAsTheGame), first);
    EXPECT_THAT(warnings(), IsEmpty());
    EXPECT_THAT(problems.lines(), IsEmpty());
}

TEST_F(DeviceId, AFarmThatTheServerCannotReadIsToldInTheWindow) {
    files::write(idFile(), "device-1");
    switchOn([](host::Phone& phone) { WireClient(*phone.server()).logIn(); });
    warnings();  // that the id names no saved farm
    {
        server::Store store;
        ASSERT_EQ(store.open(data.path() + "server.sqlite"), "");
        store.write("account/100001", "{\"player\": {\"gameuid\": 1000");
    }
    switchOn(
        [](host::Phone& phone) { EXPECT_EQ(WireClient(*phone.server()).call("LoginNew")["errorCode"].toInt(), 4); });
    EXPECT_THAT(warnings(),
                ElementsAre(AllOf(HasSubstr("account/100001"), HasSubstr(data.path() + "damaged/account-100001.txt"),
                                  HasSubstr("README"))));
}

using SavedSettings = DeviceId;

// On a full disk the game went on as though each change of its settings had been kept, and lost them all at the next
// start, told in the log alone.
TEST_F(SavedSettings, ThatCannotBeWrittenAreToldInTheWindowOnceARun) {
    const std::string file = data.path() + "app/" + engine::UserDefaults::kFileName;
    switchOn([&](host::Phone&) {
        // Where it is written before it takes its name; a folder that is not empty stays in the way.
        std::filesystem::create_directories(file + ".tmp/full");
        engine::UserDefaults::shared()->setInt("volume", 3);
        engine::UserDefaults::shared()->setInt("volume", 4);
    });
    EXPECT_THAT(warnings(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("cannot be saved"))));
    EXPECT_THAT(problems.lines(), testing::Contains(HasSubstr("cannot write " + file)));
}

// Two copies on one folder each ran a server on the same store, played the same farm and saved over each other.
TEST_F(DeviceId, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstHasEnded) {
    const std::string first = switchOn([this](host::Phone&) {
        host::Phone second(host::PhoneConfig{.contentDir = contentFolder(), .dataDir = data.path()}, desktop);
        EXPECT_FALSE(second.switchOn());
        EXPECT_THAT(second.error(), AllOf(HasSubstr("already running"), HasSubstr(data.path())));
    });
    EXPECT_EQ(switchOn(), first) << "the folder is free again";
}

}  // namespace
