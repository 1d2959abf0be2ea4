// Pictures cut into pieces, the opaque ones drawn without blending and nearest first, must show on screen what the
// same pictures drawn whole and blended show: on the sample farms, near and zoomed out, and in every dialog.

#include <fmt/core.h>

#include "Measure.h"
#include "Render/Image.h"
#include "Support/Canvas.h"
#include "Support/DialogCatalogue.h"
#include "Support/Folders.h"
#include "Window.h"

namespace bench {
namespace {

using namespace engine;
using support::DialogSample;
using support::GameDriver;

constexpr int kRounding = 2;             // levels of 255: the filter weighs texels in steps of 1/256
constexpr double kRoundedShare = 0.001;  // of all levels compared

struct Difference {
    int levels = 0;   // of all pixels' channels
    int largest = 0;  // of 255
    std::size_t compared = 0;
};

// Adds the colour levels that differ, and saves both pictures if any do. Where the texture's coordinates are
// interpolated over a piece rather than over the whole picture, a level may round the other way.
void compareWithWhole(GameDriver& game, const std::string& name, Difference& total) {
    const Image& drawn = game.drawScreen(false).image();
    const RefPtr<Image> whole = Image::createBlank(drawn.getWidth(), drawn.getHeight());
    std::ranges::copy(drawn.getPixels(), whole->getPixels().begin());
    const Image& cut = game.drawScreen().image();
    int differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < cut.getPixels().size(); ++i) {
        const int difference = std::abs(cut.getPixels()[i] - whole->getPixels()[i]);
        differing += difference > 0;
        largest = std::max(largest, difference);
    }
    if (largest > kRounding) {
        fmt::print(stderr, "{}: {} colour levels differ from the whole pictures', by up to {}\n", name, differing,
                   largest);
        whole->saveToFile(support::screenshotFolder() + "pieces-" + name + "-whole.png");
        cut.saveToFile(support::screenshotFolder() + "pieces-" + name + "-cut.png");
    }
    total.levels += differing;
    total.largest = std::max(total.largest, largest);
    total.compared += cut.getPixels().size();
}

void pieces(benchmark::State& state) {
    host::Window window;
    openWindow(window);
    GameDriver game;
    Difference difference;
    for (auto _ : state) {
        for (const char* farm : {"new", "grown", "veteran"}) {
            game.start({.farm = farm});
            game.closePopups();
            compareWithWhole(game, farm, difference);
            game.pinch(0.5f);
            compareWithWhole(game, fmt::format("{}-zoomed-out", farm), difference);
        }
        support::forEachDialog(game, {}, {}, [&](const DialogSample& dialog) {
            dialog.open(game);
            compareWithWhole(game, dialog.name, difference);
        });
    }
    const double share = difference.levels / static_cast<double>(std::max<std::size_t>(difference.compared, 1));
    state.counters["levels_unlike_whole"] = difference.levels;
    state.counters["largest_difference"] = difference.largest;
    if (difference.largest > kRounding || share > kRoundedShare) {
        state.SkipWithError("pictures in pieces look otherwise than whole");
    }
}
BENCHMARK(pieces)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
