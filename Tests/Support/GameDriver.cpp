// The driver's life cycle and clock, and its records of the server and of Java.

#include <gtest/gtest.h>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Core/Clock.h"
#include "Core/Files.h"
#include "Core/Random.h"
#include "Core/UserDefaults.h"
#include "GameServer.h"
#include "Http/HttpClient.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVHttpClient.h"
#include "Scene/Director.h"
#include "Support/DriverState.h"
#include "View/Layer/QVGameScene.h"

namespace support {
namespace {

using namespace engine;
using namespace Tolvane;

constexpr char kDeviceId[] = "device1";
constexpr int kSettleFrames = 9;  // a dialog takes 0.2 s to open or close, and is announced a frame later

// Rounds up, so that even 1 ms runs a frame: 200 ms gives 6 frames, 100 ms gives 3, 1 ms gives 1
// and zero gives none.
int framesOf(GameDriver::Duration time) {
    return static_cast<int>((time.count() * GameDriver::kFramesPerSecond + 999) / 1000);
}

// The scene alone is not enough: it can be running while a transition still plays or the world is
// still loading, and a gesture would come too early.
bool isFarmShown() {
    const QVGameScene* scene = QVGameScene::existing();
    return scene && scene->isRunning() && !Director::shared()->isInTransition() &&
           !QVGameController::shared()->isLoadingWorld();
}

std::string lastOf(const GameDriver::Texts& lines) {
    constexpr std::ptrdiff_t kShown = 8;
    return testing::PrintToString(GameDriver::Texts(lines.end() - std::min(std::ssize(lines), kShown), lines.end()));
}

// A list of records reads as its texts, with commas between them.
std::string asText(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    // The borders between rows are lost: the rows (a, b) and (c) give "a,b,c". A comma is added
    // only once there is text before it, so an empty text at the very start leaves no trace. A
    // value of any other kind gives an empty string.
    std::string joined;
    if (const auto* list = std::get_if<JavaBeanList>(&value)) {
        for (const auto& row : list->rows) {
            for (const std::string& text : row) joined += (joined.empty() ? "" : ",") + text;
        }
    }
    return joined;
}

}  // namespace

// A game that has ended or stands still counts as quiet, or settle() would run into its time
// limit. The same goes for held replies: the command queue is then left out of the question, while
// downloads and Java's answers still count. An answer due within the settling time already breaks
// the quiet.
bool GameDriver::State::isQuiet() {
    if (Director::shared()->hasEnded() || !Director::shared()->isAnimating()) return true;
    const QVHttpClient* commands = QVHttpClient::existing();
    const HttpClient* downloads = HttpClient::existing();
    return (holdsReplies || !commands || commands->getRequestQueueSize() == 0) &&
           (!downloads || downloads->outstanding() == 0) && !phone->java().answers.dueWithin(kSettleFrames);
}

GameDriver::GameDriver() : m_state(std::make_unique<State>()) {}

GameDriver::~GameDriver() {
    // The phone goes first, while the clock it may read still works. The clock's source refers to
    // the state, so it has to be taken back before the state is freed.
    m_state->phone.reset();
    Clock::setSource({});
}

void GameDriver::start(Start from) {
    prepare(std::move(from));
    launch();
    waitForFarm();
}

void GameDriver::start(const char* farm, std::function<void(server::Account&)> edit) {
    start(Start{.farm = farm, .edit = std::move(edit)});
}

void GameDriver::prepare(Start from) {
    State& state = *m_state;
    // The previous phone has to be gone before the clock is set anew, since its server reads the
    // same two counters.
    state.phone.reset();
    state.start = from;
    state.startMillis = from.time * 1000;
    state.frames = 0;
    state.hand = Dice(from.seed);
    setenv("TZ", "UTC", 1);
    tzset();
    // The device's clock and the server's, set up below, both come from millis(), so they cannot
    // drift apart. Real time plays no part in either.
    Clock::setSource([&state] { return state.millis(); });
    Random::seed(from.seed);
    files::write(state.folder.path() + host::kDeviceIdFile, kDeviceId);

    host::Phone& phone =
        state.phone.emplace(host::PhoneConfig{.contentDir = contentFolder(),
                                              .dataDir = state.folder.path(),
                                              .channel = from.channel,
                                              .language = from.language,
                                              .farm = from.farm,
                                              .keepsAccounts = false,
                                              .seed = from.seed,
                                              .serverClock = [&state] { return state.millis() / 1000; }},
                            state.desktop);
    // Stops only this method when it fails, and the test is marked as failed with the phone's own
    // error.
    ASSERT_TRUE(phone.switchOn()) << phone.error();
    phone.java().script.pressesSheetsAfter = 1;
    state.input.setPlatformScreen(phone.java().screen.get());
    // Has to be in place before the first login, which launch() brings about. The edit is copied
    // into the callback, and runs after the defaults so that it can override them.
    server().onAccountCreated([edit = from.edit](server::Account& account) {
        // Neither the newspaper nor the seven-day board greets the player, unless the edit brings them back.
        account.player()["lastlogintime"] = account.now();
        account["sevenDays"]["get"] = 7;
        if (edit) edit(account);
    });
    java().setListener([&state](const JavaCall& call) { state.javaCalls.push_back(call); });

    native::setUp(static_cast<int>(from.window.width), static_cast<int>(from.window.height));
    UserDefaults::shared()->setInt("firstClickSlit", 1);  // or the camera would set off for the lottery
    Director::shared()->runWithScene(Scene::create());
    step();
}

void GameDriver::launch() {
    // Clears away the empty scene that prepare() left running, or an app that is still open. The
    // window is then set up in its starting size, so an earlier resizeWindow() does not carry
    // over.
    kill();
    const Size window = m_state->start.window;
    native::setUp(static_cast<int>(window.width), static_cast<int>(window.height));
    native::launch();
    m_state->phone->appLaunched();
    step();
}

void GameDriver::waitForFarm() {
    if (waitUntil(isFarmShown)) settle();
}

void GameDriver::quit() {
    m_state->phone->closeApp();
    m_state->fingers.clear();
    m_state->input.forget();
}

void GameDriver::kill() {
    m_state->phone->killApp();
    m_state->fingers.clear();
    m_state->input.forget();
}

void GameDriver::restart(Duration away) {
    quit();
    // Replies still held would keep the new login from being answered, and the farm would never
    // appear.
    m_state->holdsReplies = false;
    // Moved while the app is closed, so the game finds the time gone by at its next start without
    // a frame having run for it.
    m_state->startMillis += away.count();
    launch();
    waitForFarm();
}

void GameDriver::resizeWindow(Size pixels) {
    native::surfaceResized(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    step();
}

void GameDriver::enterBackground() {
    native::pause();
    step();
}

void GameDriver::enterForeground() {
    native::resume();
    settle();
}

bool GameDriver::hasQuit() const {
    return native::hasEnded();
}

void GameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (const QVHttpClient* client = QVHttpClient::existing()) {
            // Real threads serve the requests. Waiting for them here ties each reply to a fixed
            // frame, however fast the machine is.
            client->waitUntilIdle();
            // Repeated before every frame, because the client may have come into being after
            // holdReplies() was called.
            if (m_state->holdsReplies) Scheduler::shared()->pauseTarget(client);
        }
        if (const HttpClient* client = HttpClient::existing()) client->waitUntilIdle();
        // The clock moves before the game's frame does, so the frame sees its own time.
        // Milliseconds are derived from the whole count, as 33, 66, 100, so rounding does not add
        // up.
        ++m_state->frames;
        Director::shared()->step();
        m_state->input.frameEnded();
        m_state->phone->frameEnded();
    }
}

void GameDriver::wait(Duration time) {
    step(framesOf(time));
}

bool GameDriver::waitUntil(const Condition& condition, Duration limit) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and once more after the last. The limit counts game time: the default of 10 s is 300 frames.
    for (int frames = framesOf(limit); !condition(); --frames) {
        if (frames == 0) {
            ADD_FAILURE() << "Waited " << limit.count()
                          << " ms in vain.\nOn screen: " << testing::PrintToString(texts())
                          << "\nLast sent: " << lastOf(sentNames()) << "\nLast logged: " << lastOf(log());
            return false;
        }
        step();
    }
    return true;
}

// An answer may open a dialog or lead to the next request, so the quiet has to last.
void GameDriver::settle() {
    // Ten quiet checks in a row are needed, the first of them before any frame, so at least nine
    // frames run. A single busy check starts the count again.
    int quietFrames = 0;
    waitUntil([&] {
        quietFrames = m_state->isQuiet() ? quietFrames + 1 : 0;
        return quietFrames > kSettleFrames;
    });
}

void GameDriver::skip(Duration time) {
    // A command under way must not find that the server's clock has jumped.
    if (const QVHttpClient* client = QVHttpClient::existing()) client->waitUntilIdle();
    // No frames run for the time skipped, unlike in wait(): an hour costs the 30 frames below and
    // the settling.
    m_state->startMillis += time.count();
    step(kFramesPerSecond);
    settle();
}

std::int64_t GameDriver::now() const {
    return m_state->millis() / 1000;
}

int GameDriver::coins() const {
    return activePlayer()->coin;
}

int GameDriver::cash() const {
    return activePlayer()->points;
}

int GameDriver::exp() const {
    return activePlayer()->exp;
}

int GameDriver::level() const {
    return activePlayer()->level;
}

int GameDriver::stock(int itemId) const {
    return gameSession()->getItemCountInPackageById(itemId);
}

// Whatever was sent has arrived by the time that the test gets to look.
server::GameServer& GameDriver::server() const {
    if (const QVHttpClient* client = QVHttpClient::existing()) client->waitUntilIdle();
    return *m_state->phone->server();
}

void GameDriver::editAccount(const std::function<void(server::Account&)>& edit) {
    EXPECT_TRUE(server().editAccount(edit)) << "Nobody has logged in yet";
}

std::vector<server::RecordedCommand> GameDriver::sent(const std::string& command) const {
    return server().commands(command);
}

server::Json GameDriver::lastSent(const std::string& command) const {
    const std::vector<server::RecordedCommand> commands = sent(command);
    // A copy, as the list of commands ends with this method. When there is none, the test is
    // marked as failed but goes on with an empty value.
    if (!commands.empty()) return commands.back().params;
    ADD_FAILURE() << "No \"" << command << "\" was sent, only " << testing::PrintToString(sentNames());
    return {};
}

GameDriver::Texts GameDriver::sentNames() const {
    Texts names;
    for (const server::RecordedCommand& command : server().commands()) names.push_back(command.name);
    return names;
}

void GameDriver::holdReplies(bool hold) {
    m_state->holdsReplies = hold;
    // Releasing works at once, while holding takes effect with the next step().
    if (!hold) Scheduler::shared()->resumeTarget(QVHttpClient::shared());
}

host::Script& GameDriver::script() {
    return m_state->phone->java().script;
}

JavaTable& GameDriver::java() {
    return m_state->phone->java().methods;
}

std::vector<GameDriver::Texts> GameDriver::javaCalls(const std::string& method) const {
    std::vector<Texts> calls;
    for (const JavaCall& call : m_state->javaCalls) {
        // Each call gets its own entry, even one without arguments, whose entry is an empty list.
        // That way the size of the result is the number of calls.
        if (call.method == method) std::ranges::transform(call.arguments, back_inserter(calls.emplace_back()), asText);
    }
    return calls;
}

bool GameDriver::reported(const std::string& event, const std::string& label) const {
    // The arguments must be exactly these two; a call with a third does not match.
    return std::ranges::count(javaCalls("onUMEvent"), Texts{event, label}) > 0;
}

const GameDriver::Texts& GameDriver::openedUrls() const {
    return m_state->desktop.openedUrls;
}

// A reference, so that a test can assign to it. An address is noted in openedUrls() even when this
// is false.
bool& GameDriver::hasBrowser() {
    return m_state->desktop.hasBrowser;
}

bool GameDriver::showsSheet() const {
    return m_state->phone->java().screen->hasSheet();
}

std::string GameDriver::notice() const {
    return m_state->phone->java().screen->currentNotice();
}

std::string& GameDriver::clipboard() {
    return m_state->desktop.clipboardText;
}

GameDriver::Texts GameDriver::log() const {
    return m_state->log.lines();
}

void GameDriver::expectProblem(const std::string& part) {
    m_state->log.expect(part);
}

void GameDriver::clearRecords() {
    // Going through server() lets commands under way arrive first, so they are forgotten too and
    // do not turn up in the fresh record. The clipboard and the desktop's warnings stay.
    server().clearRequests();
    m_state->javaCalls.clear();
    m_state->desktop.openedUrls.clear();
    m_state->log.clear();
}

}  // namespace support
