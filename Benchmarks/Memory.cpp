// Resident memory, and the heap's growth over many visits. Mesa's software renderer keeps textures in the process, so
// they count.

#include <GLES2/gl2.h>

#include "Controller/QVGameController.h"
#include "Figures.h"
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

// A leak of this size over all the rounds must show in the figure: with the argument "leak" the probe plants one.
constexpr double kPlantedLeakMegabytes = 1;

const Probe kVisits("visits", [](const std::string& argument) {
    host::Window window;
    openWindow(window);
    skipRasterising();
    GameDriver game;
    const auto presenter = startOnScreen(game);
    std::vector<std::unique_ptr<char[]>> leaked;
    const auto leakBytes = static_cast<std::size_t>(kPlantedLeakMegabytes * (1 << 20) / kRounds);
    double warm = 0;
    for (int round = 1; round <= kRounds; ++round) {
        visitFriendAndGoHome(game);
        if (argument == "leak") leaked.push_back(std::make_unique_for_overwrite<char[]>(leakBytes));
        if (round == kWarmUpRounds) warm = heapMegabytes();
    }
    return heapMegabytes() - warm;
});

std::optional<std::vector<double>> runRepeatedly(const Probe& probe, const std::string& argument = "-") {
    std::vector<double> values;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const std::optional<double> value = probe.run(argument);
        if (!value) return {};
        values.push_back(*value);
    }
    return values;
}

void fullFarmMemory(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<std::vector<double>> megabytes = runRepeatedly(kFullFarm);
        if (!megabytes) return state.SkipWithError("the probe failed");
        setFigure(state, "memory_mb", *megabytes);
    }
}
BENCHMARK(fullFarmMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Also checks that the figure would show a leak: a run with one planted grows by most of it more than the others.
void memoryGrowth(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<std::vector<double>> megabytes = runRepeatedly(kVisits);
        const std::optional<double> leaking = kVisits.run("leak");
        if (!megabytes || !leaking) return state.SkipWithError("the probe failed");
        const double planted = kPlantedLeakMegabytes * (kRounds - kWarmUpRounds) / kRounds;
        state.counters["with_planted_leak"] = *leaking;
        if (*leaking - std::ranges::max(*megabytes) < planted / 2) {
            return state.SkipWithError("a planted leak does not show in the figure");
        }
        setFigure(state, "memory_growth_mb", *megabytes);
    }
}
BENCHMARK(memoryGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
