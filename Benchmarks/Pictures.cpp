// Pictures of the full farms that work on speed must leave as they are. Take them with two builds and compare them
// pixel by pixel:
//     build/bench/velmoria-bench --probe pictures before

#include <fmt/format.h>

#include "FullFarm.h"
#include "Measure.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::Cell;
using support::GameDriver;

// Beyond the map's edges, so that the camera stops at them; the last is about the middle.
constexpr std::pair<const char*, Cell> kSights[] = {
    {"top", {-40, -40}}, {"right", {40, -40}}, {"bottom", {40, 60}}, {"left", {-40, 60}}, {"middle", {2, 8}},
};

const Probe kPictures("pictures", [](const std::string& prefix) {
    for (const int factor : {1, 10}) {
        GameDriver game;
        game.start(fullFarm(factor));
        game.closePopups();
        game.wait(5s);
        for (const auto& [name, cell] : kSights) {
            game.lookAt(cell);
            game.wait(2s);
            game.screenshot(fmt::format("{}-farm{}-{}", prefix, factor, name));
        }
        overlook(game);
        game.screenshot(fmt::format("{}-farm{}-overlook", prefix, factor));
    }
    return 0.0;
});

}  // namespace
}  // namespace bench
