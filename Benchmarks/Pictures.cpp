// Pictures of the full farms that work on speed must leave as they are. Take them with two builds and compare them
// pixel by pixel:
//     build/bench/velmoria-bench --probe pictures before
// The last few are of the full farm zoomed all the way out, dragged by a finger a frame at a time, for how it looks as
// it moves: thin lines and stripes that a still picture hides can crawl from one frame to the next.

#include <fmt/format.h>

#include "FullFarm.h"
#include "Measure.h"
#include "Scene/Director.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::Cell;
using support::GameDriver;

// Beyond the map's edges, so that the camera stops at them; the last is about the middle.
constexpr std::pair<const char*, Cell> kSights[] = {
    {"top", {-40, -40}}, {"right", {40, -40}}, {"bottom", {40, 60}}, {"left", {-40, 60}}, {"middle", {2, 8}},
};
constexpr int kPanFrames = 4;
constexpr engine::Point kPanStep{1.25f, 0.5f};  // points a frame, less than a picture's pixel once zoomed out

void panPictures(GameDriver& game, const std::string& prefix) {
    const engine::Point start = engine::Director::shared()->getWinSize().center();
    const engine::Point moving = start + engine::Point{40, 0};  // beyond the slop of a tap
    game.touchDown(start);
    game.touchMove(moving);
    game.step(2);
    for (int frame = 1; frame <= kPanFrames; ++frame) {
        game.touchMove(moving + kPanStep * static_cast<float>(frame));
        game.step();
        game.screenshot(fmt::format("{}-farm1-pan{}", prefix, frame));
    }
    game.touchUp();
}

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
        if (factor == 1) panPictures(game, prefix);
    }
    return 0.0;
});

}  // namespace
}  // namespace bench
