// The first opening of each dialog, in a process that has shown no other.

#include <fmt/core.h>

#include <map>

#include "Figures.h"
#include "FrameEnd.h"
#include "Measure.h"
#include "Scene/Director.h"
#include "Support/DialogCatalogue.h"
#include "Window.h"

namespace bench {
namespace {

using namespace engine;
using support::DialogSample;
using support::GameDriver;

// The longest frame until the dialog has settled, with the tap's handler, loading, decoding, text and uploads.
double longestFrameOfOpening(GameDriver& game, const DialogSample& dialog) {
    Director::shared()->onContextCreated();
    game.settle();

    double longest = 0;
    double lastEnd = threadMillis();
    const auto watch = makeRef<FrameEnd>([&] {
        const double start = std::exchange(lastEnd, threadMillis());
        longest = std::max(longest, lastEnd - start);
    });
    dialog.open(game);
    return longest;
}

const Probe kOpening("dialog", [](const std::string& name) {
    host::Window window;
    openWindow(window);
    skipRasterising();
    GameDriver game;
    double millis = 0;
    support::forEachDialog(game, {}, name, [&](const DialogSample& dialog) {
        if (dialog.name == name) millis = longestFrameOfOpening(game, dialog);
    });
    return millis;
});

// Every dialog is opened once a repeat; the figure is the dialog whose median opening is the slowest.
void dialogs(benchmark::State& state) {
    std::map<std::string, std::vector<double>> openings;
    for (auto _ : state) {
        for (const DialogSample& dialog : support::dialogCatalogue()) {
            const std::optional<double> millis = kOpening.run(dialog.name);
            if (!millis) return state.SkipWithError(fmt::format("{} did not open", dialog.name).c_str());
            openings[dialog.name].push_back(*millis);
        }
    }
    std::vector<std::pair<double, std::string>> medians;
    for (const auto& [name, times] : openings) medians.emplace_back(median(times), name);
    std::ranges::sort(medians, std::greater());
    setFigure(state, "dialog_open_ms", openings[medians.front().second]);
    state.counters["median_ms"] = medians[medians.size() / 2].first;
    state.counters["dialogs"] = static_cast<double>(medians.size());
    state.SetLabel("slowest: " + medians.front().second);
}
BENCHMARK(dialogs)->Iterations(kRepeats)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
