#include "Phone.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <utility>

#include "Account.h"
#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Parse.h"
#include "Core/UserDefaults.h"
#include "GameServer.h"
#include "Net/QVHttpClient.h"
#include "Util/QVStaticData.h"
#include "Util/StringUtil.h"

namespace host {
namespace {

namespace files = engine::files;
namespace native = Tolvane::native;
using Tolvane::StringUtil;

constexpr char kSettingsFile[] = "farm_static_data.plist";
constexpr char kLockFile[] = "in-use.lock";
constexpr int kLargeBlockBytes = 256 << 10;
constexpr int kHeapTopKept = 8 << 20;
constexpr std::size_t kLongestDeviceId = 64;
constexpr char kRecoveryHelp[] = "\"A damaged farm\" in the README tells how to get it back.";

// What the sample settings name where a release would name real services.
constexpr char kSampleServer[] = "http://127.0.0.1:8642";
constexpr char kSampleSupportSite[] = "https://support.velmoria.example";
constexpr char kSampleFanPage[] = "https://fans.velmoria.example/";

std::string asFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored) / "";
}

std::string escapedForXml(const std::string& text) {
    return StringUtil::replaced(StringUtil::replaced(text, "&", "&amp;"), "<", "&lt;");
}

void setSetting(std::string& settings, const std::string& key, const std::string& value) {
    constexpr std::string_view kOpening = "<string>";
    const std::size_t opening = settings.find(kOpening, settings.find("<key>" + key + "</key>"));
    if (opening == std::string::npos) return;
    const std::size_t start = opening + kOpening.size();
    settings.replace(start, settings.find('<', start) - start, escapedForXml(value));
}

// "http://host:80" of "http://host:80/gateway".
std::string originOf(const std::string& url) {
    return url.substr(0, url.find_first_of("/?#", url.find("//") + 2));
}

// What this program writes, or a person might: a few letters, digits and marks, with no blank.
bool isDeviceId(std::string_view id) {
    const auto isAllowed = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) ||
               std::string_view("-_.:").find(letter) != std::string_view::npos;
    };
    return !id.empty() && id.size() <= kLongestDeviceId && std::ranges::all_of(id, isAllowed);
}

std::string newDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

// One store does not name the product, and the server takes a bare amount for cash.
void credit(server::GameServer& server, const JavaSide::Sale& sale) {
    if (sale.productId.empty() && sale.currency == "coin") {
        server.editAccount([&sale](server::Account& account) { account.add(server::kCoins, sale.amount); });
    } else {
        server.creditPurchase(sale.productId, sale.amount);
    }
}

}  // namespace

std::string setAside(const std::string& file) {
    std::error_code error;
    std::string aside = file + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", file, copy);
    std::filesystem::rename(file, aside, error);
    return error ? "" : aside;
}

Phone::FolderLock::~FolderLock() {
    if (m_file >= 0) ::close(m_file);  // lets the lock go
}

bool Phone::FolderLock::take(const std::string& folder) {
    if (m_file >= 0) return true;
    const int file = ::open((folder + kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return true;  // a folder that cannot be written is told where the game first writes to it
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return false;
    }
    m_file = file;
    return true;
}

Phone::Phone(PhoneConfig config, Desktop& desktop)
    : m_config(std::move(config)), m_java{desktop, asFolder(m_config.dataDir), m_config.channel, m_config.language} {}

Phone::~Phone() {
    killApp();
    engine::Java::setBackend(nullptr);
    engine::UserDefaults::onSaveFailure(nullptr);
}

bool Phone::switchOn() {
    // Left to itself the allocator comes to keep large blocks in its heap, where a freed picture leaves a hole for
    // good.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    // Nor does it keep more than 128 KiB free at its top. The software GL driver takes its memory for a frame's
    // triangles there and frees it once the frame is drawn, so with nothing above it every frame handed a megabyte
    // or two back to the kernel and faulted it in again, about a millisecond; untouched, the pages kept cost nothing.
    mallopt(M_TOP_PAD, kHeapTopKept);

    const std::string content = asFolder(m_config.contentDir);
    const std::optional<std::string> settings = files::read(content + kSettingsFile);
    if (!settings) return fail("the game's content is not in " + content);

    // The folder of the redirected settings comes first on the search path.
    const std::string overrides = m_java.dataDir + "overrides/";
    std::error_code error;
    std::filesystem::create_directories(overrides, error);
    if (error) return fail("cannot use the data folder " + m_java.dataDir + ": " + error.message());
    if (!m_lock.take(m_java.dataDir)) {
        return fail("the game is already running on " + m_java.dataDir +
                    "; close it first, or play with another --data-dir");
    }
    files::setSearchPaths({overrides, content});
    files::setWritablePath(m_java.dataDir + "app/");
    // The game would go on as though each change had been kept, and lose it at the next start.
    engine::UserDefaults::onSaveFailure([this](const std::string& path) {
        if (std::exchange(m_hasToldUnsavedSettings, true)) return;
        warn(
            fmt::format("The game's settings cannot be saved in {}; the disk may be full, or the folder not "
                        "writable. What is changed now is lost when the game closes.",
                        path));
    });

    if (m_config.gateway.empty() && !startServer()) return false;
    m_java.siteUrl = m_server ? m_server->baseUrl() : originOf(m_config.gateway);
    if (!files::write(overrides + kSettingsFile, redirected(*settings))) return fail("cannot write to " + overrides);
    return startJava();
}

void Phone::closeApp() {
    native::pause();
    if (const Tolvane::QVHttpClient* client = Tolvane::QVHttpClient::existing()) client->waitUntilIdle();
    killApp();
}

void Phone::killApp() {
    native::shutDown();
    m_java.screen->clear();
    m_java.answers.clear();
    m_java.isSwitchingAccount = false;
}

bool Phone::fail(std::string reason) {
    m_error = std::move(reason);
    return false;
}

void Phone::frameEnded() {
    m_java.answers.step();
    std::vector<std::string> warnings;
    {
        const std::lock_guard lock(m_warningsMutex);
        warnings.swap(m_warnings);
    }
    for (const std::string& warning : warnings) m_java.desktop.warn(warning);
}

void Phone::warn(std::string text) {
    engine::logProblem("{}", text);
    const std::lock_guard lock(m_warningsMutex);
    m_warnings.push_back(std::move(text));
}

// Made on the first start, and kept: the server knows the player by it, so a farm is lost with it. One that is damaged
// or missing is never replaced unseen.
std::optional<std::string> Phone::takeDeviceId() {
    const std::string file = m_java.dataDir + kDeviceIdFile;
    const std::optional<std::string> stored = files::read(file);
    const std::string id(engine::trimmed(stored.value_or("")));
    if (stored && isDeviceId(id)) {
        // A device killed in its first start, before its login was answered, has an id and has lost nothing.
        const bool hasLoggedIn = engine::UserDefaults::shared()->getInt(Tolvane::QVStaticData::kGameUidSetting) != 0;
        if (m_server && m_config.keepsAccounts && hasLoggedIn && !m_server->holdsPlayers()) {
            warn(
                fmt::format("This device has played before, but {}server.sqlite holds no farm, so it starts a new "
                            "farm. {}",
                            m_java.dataDir, kRecoveryHelp));
        }
        return id;
    }

    std::error_code error;
    if (stored || std::filesystem::exists(file, error)) {  // a folder, say, which can be neither read nor replaced
        const std::string aside = setAside(file);
        warn(
            fmt::format("The device id in {} cannot be read, so this device starts a new farm. What it held is kept "
                        "in {}; {}",
                        file, aside.empty() ? file : aside, kRecoveryHelp));
    } else if (m_server && m_server->holdsPlayers()) {
        warn(
            fmt::format("There is no device id in {}, though farms are saved there, so this device starts a new farm. "
                        "{}",
                        m_java.dataDir, kRecoveryHelp));
    }
    // An id that is not kept would make another farm at every start, and leave each behind.
    const std::string fresh = newDeviceId();
    if (!files::write(file, fresh)) return std::nullopt;
    return fresh;
}

bool Phone::startServer() {
    m_server = std::make_unique<server::GameServer>(server::ServerConfig{
        .dataDir = m_config.keepsAccounts ? m_java.dataDir : "",
        .contentDir = m_config.contentDir,
        .sampleAccount = m_config.farm,
        .seed = m_config.seed,
        .clock = m_config.serverClock,
        .report = [this](const std::string& line) { warn("The farm store: " + line + '.'); },
    });
    return m_server->start() || fail("cannot start the local server: " + m_server->error());
}

std::string Phone::redirected(std::string settings) const {
    const std::string site = escapedForXml(m_java.siteUrl);
    settings = StringUtil::replaced(settings, kSampleServer, site);
    settings = StringUtil::replaced(settings, kSampleSupportSite, site);
    settings = StringUtil::replaced(settings, kSampleFanPage, site + "/fans");

    const std::string gateway = m_server ? m_server->gatewayUrl() : m_config.gateway;
    setSetting(settings, "gateway", gateway);
    if (!m_server) setSetting(settings, "gateway_backup", gateway);
    return settings;
}

bool Phone::startJava() {
    const std::optional<std::string> id = takeDeviceId();
    if (!id)
        return fail("cannot save the device id in " + m_java.dataDir + kDeviceIdFile +
                    ", without which the farm is lost at the next start");
    m_java.deviceId = *id;
    m_java.reportSale = [this](const JavaSide::Sale& sale) {
        if (m_server) credit(*m_server, sale);
    };
    defineDevice(m_java);
    definePayments(m_java);
    defineStoreChannel(m_java);
    defineSocial(m_java);
    engine::Java::setBackend(&m_java.methods);
    return true;
}

}  // namespace host
