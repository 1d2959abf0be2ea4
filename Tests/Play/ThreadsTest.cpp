// Where threads meet. The driver waits for the network before each frame, which would hide a race, so these run their
// frames themselves. They prove most under ThreadSanitizer: scripts/soak threads.

#include <thread>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Ext/NativeEntry.h"
#include "Ext/QVUrlImageCache.h"
#include "Ext/SafeNotificationCenter.h"
#include "Net/QVNetCommand.h"
#include "Scene/Director.h"
#include "Support/Scenario.h"

namespace {

using namespace support;
using namespace Tolvane;

// The reply callbacks write renamed and pictures with no lock, so both are sound only while
// callbacks run on the thread that steps the frames.
class Threads : public Scenario {
protected:
    Threads() {
        game.start("new", &server::Account::skipTutorial);
        site = game.server().baseUrl();
    }

    // The condition is tested before each frame, so one that already holds runs no frame. The
    // limit is real time, and the fatal assertion leaves only this helper: the test's body goes on
    // after it.
    void runUntil(const GameDriver::Condition& condition) {
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            Director::shared()->step();
        }
    }

    void rename(int number) {
        QVNetCommand* command = QVNetCommand::create("user/ChangeFarmName")->add("farmname", number);
        command->setSuccessCallback(Callback::create([this, number] { renamed.push_back(number); }));
        command->send();
    }

    void fetchPicture(int number) {
        // A null path adds 0 and any other adds 1, so a failed load leaves the count short.
        QVUrlImageCache::shared()->loadImageAsync(fmt::format("{}/graph/{}/picture", site, number),
                                                  Callback::create([this](Ref* path) { pictures += !!path; }));
    }

    std::string site;
    std::vector<int> renamed;
    int pictures = 0;
};

TEST_F(Threads, CommandsAndPicturesTravelWhileTheFramesRun) {
    constexpr int kCount = 30;
    for (int number = 0; number < kCount; ++number) {
        rename(number);
        // Two neighbouring rounds ask for the same picture, so 30 requests cover 15 addresses and
        // each request still needs a callback of its own.
        fetchPicture(number / 2);
        QVGameController::shared()->statAction("threads");
        Director::shared()->step();
    }
    runUntil([this] { return renamed.size() == kCount && pictures == kCount; });
    // The numbers were sent in rising order, so a sorted list means that the replies were handled
    // in the order of sending.
    EXPECT_TRUE(std::ranges::is_sorted(renamed));
}

TEST_F(Threads, EveryPostOfJavasThreadsArrivesOnce) {
    constexpr int kThreads = 3;
    constexpr int kPostsEach = 300;
    struct Counter : Ref {
        // A plain int is enough only if the observer is called on one thread, although the posts
        // come from three.
        void count() { ++posts; }
        int posts = 0;
    };
    const auto counter = makeRef<Counter>();
    SafeNotificationCenter::shared()->addObserver(counter.get(), &Counter::count, "news");

    std::vector<std::jthread> java;
    for (int i = 0; i < kThreads; ++i) {
        java.emplace_back([] {
            for (int post = 0; post < kPostsEach; ++post) {
                native::channelMessage("PAY", "FAIL");
                native::channelFriends({});
                native::postNotification("news");
                std::this_thread::yield();
            }
        });
    }
    // The wait accepts more than 900, so that a post delivered twice ends it and fails the exact
    // count below instead of running to the time limit.
    runUntil([&counter] { return counter->posts >= kThreads * kPostsEach; });
    // Clearing the vector joins the threads. The frame after it brings out any post still queued
    // before the count is compared.
    java.clear();
    game.step();
    EXPECT_EQ(counter->posts, kThreads * kPostsEach);
}

TEST_F(Threads, TheAppEndsWithRequestsInFlight) {
    server::GameServer& server = game.server();
    server.inject({.kind = server::Fault::Kind::Delay, .command = "user/ChangeFarmName", .delay = 300ms});
    rename(1);
    rename(2);
    // The first rename has to be at the server, its reply held back by 300 ms, before the app is
    // killed; otherwise nothing would be in flight.
    runUntil([&server] { return !server.commands("user/ChangeFarmName").empty(); });
    for (int number = 0; number < 5; ++number) fetchPicture(number);
    game.kill();
    EXPECT_THAT(renamed, testing::IsEmpty());

    game.launch();
    game.waitForFarm();
    // Two renames were issued but one reached the server: the second was still waiting and is not
    // sent by the next launch.
    EXPECT_EQ(game.sent("user/ChangeFarmName").size(), 1u);
}

TEST_F(Threads, JavaMayTalkWhileTheAppLaunches) {
    game.kill();
    // The thread posts from before the launch until the farm is up. Leaving the test requests its
    // stop and joins it.
    const std::jthread java([](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) native::postNotification("news");
    });
    game.launch();
    game.waitForFarm();
}

}  // namespace
