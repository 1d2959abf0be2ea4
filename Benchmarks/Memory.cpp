// Resident memory. Mesa's software renderer keeps textures in the process, so they count.

#include <GLES2/gl2.h>

#include "Controller/QVGameController.h"
#include "FrameEnd.h"
#include "FullFarm.h"
#include "Measure.h"
#include "Scene/Director.h"
#include "Window.h"

namespace bench {
namespace {

using namespace Tolvane;
using support::GameDriver;

constexpr int kFriend = 4009;
constexpr int kWarmUpRounds = 10;
constexpr int kRounds = 200;

// Each frame is finished before the next, as when it is presented, for as long as the answer is held.
RefPtr<FrameEnd> startOnScreen(GameDriver& game) {
    game.prepare(fullFarm());
    game.launch();
    Director::shared()->onContextCreated();
    RefPtr<FrameEnd> presenter = makeRef<FrameEnd>([] { glFinish(); });
    game.waitForFarm();
    overlook(game);
    return presenter;
}

void visitFriendAndGoHome(GameDriver& game) {
    QVGameController* controller = QVGameController::shared();
    const auto arrive = [&](bool atFriend) {
        game.waitUntil([&] { return controller->isVisitFriendHome() == atFriend && !controller->isLoadingWorld(); });
        game.settle();
    };
    controller->visitNeighbor(kFriend, "", false);
    arrive(true);
    controller->goHome();
    arrive(false);
    game.clearRecords();  // the driver's own notes
}

const Probe kFullFarm("memory", [](const std::string&) {
    host::Window window;
    openWindow(window);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    const double contextOnly = residentMegabytes();
    GameDriver game;
    const auto presenter = startOnScreen(game);
    return residentMegabytes() - contextOnly;
});

const Probe kVisits("visits", [](const std::string&) {
    host::Window window;
    openWindow(window);
    skipRasterising();
    GameDriver game;
    const auto presenter = startOnScreen(game);
    double warm = 0;
    for (int round = 1; round <= kRounds; ++round) {
        visitFriendAndGoHome(game);
        if (round == kWarmUpRounds) warm = residentMegabytes();
    }
    return residentMegabytes() - warm;
});

void memory(benchmark::State& state, const Probe* probe, const char* figure) {
    for (auto _ : state) {
        const std::optional<double> megabytes = probe->run();
        if (!megabytes) return state.SkipWithError("the probe failed");
        state.counters[figure] = *megabytes;
    }
}
BENCHMARK_CAPTURE(memory, fullFarm, &kFullFarm, "memory_mb")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(memory, visits, &kVisits, "memory_growth_mb")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
