// The full farm's frame as the engine draws it, beside two replays of the same quads.

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Figures.h"
#include "FrameEnd.h"
#include "FullFarm.h"
#include "Measure.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Render/Gpu.h"
#include "Render/Renderer.h"
#include "Replay.h"
#include "Scene/Director.h"
#include "Support/Folders.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/QVIsoPet.h"
#include "Window.h"

namespace bench {
namespace {

using namespace Tolvane;

constexpr double kLargestDifference = 0.5;  // between two pictures that are the same: levels of 255, on average

TexturePixels readTextures(Gpu& gpu, const DrawList& frame) {
    TexturePixels pixels;
    for (const DrawList::Batch& batch : frame.batches) {
        if (pixels.contains(batch.texture)) continue;
        Renderer renderer;
        if (Texture* texture = batch.texture) {
            renderer.begin(texture->getContentSize());
            renderer.drawImage({texture, nullptr, Blend::opaque()}, texture->getRect(), texture->getRect(), {});
        } else {
            renderer.begin({1, 1}, withAlpha(colors::kWhite));
        }
        pixels[batch.texture] = gpu.capture(renderer.getDrawList());
    }
    return pixels;
}

// One way of drawing the frame, with the context that it draws in.
struct Contender {
    std::function<void()> draw;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    std::vector<double> times = {};

    // The first frame after a change of context also brings the textures back into the processor's cache.
    void time() {
        SDL_GL_MakeCurrent(window, context);
        draw();
        glFinish();
        const double start = wallMillis();
        draw();
        glFinish();
        times.push_back(wallMillis() - start);
    }

    std::vector<Color4> picture(Size size) const {
        SDL_GL_MakeCurrent(window, context);
        draw();
        std::vector<Color4> pixels(static_cast<std::size_t>(size.width * size.height));
        glReadPixels(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height), GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
};

bool drawTheSame(const Contender& one, const Contender& other, Size size) {
    const std::vector<Color4> a = one.picture(size);
    const std::vector<Color4> b = other.picture(size);
    double difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    }
    return difference / 3 / static_cast<double>(a.size()) <= kLargestDifference;
}

// The two were timed turn about, so each pair has met the same load on the machine.
std::vector<double> ratios(const Contender& one, const Contender& other) {
    std::vector<double> ratios;
    std::ranges::transform(one.times, other.times, back_inserter(ratios), std::divides());
    return ratios;
}

int countAnimals(const Node& node) {
    int animals = dynamic_cast<const QVIsoPastureAnimal*>(&node) || dynamic_cast<const QVIsoPet*>(&node) ||
                  dynamic_cast<const QVIsoNewAnimal*>(&node);
    for (const Node* child : node.getChildren()) animals += countAnimals(*child);
    return animals;
}

// The processor's work for a few frames of the full farm, for counting instructions, which load does not change:
//     LP_NUM_THREADS=0 valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*drawFrames*'
//         build/bench/velmoria-bench --probe frames -   (one command line)
// With the argument `engine` the frames are the engine's as the drawing benchmark times them, recorded from the scene
// and drawn (`*engineFrames*`), and the same frame's quads replayed with bare GL calls (`*replayFrames*`).
[[gnu::noinline]] void drawFrames(Gpu& gpu, const DrawList& frame) {
    for (int i = 0; i < 5; ++i) {
        gpu.draw(frame, {{}, frame.size});
        glFinish();
    }
}

[[gnu::noinline]] void engineFrames(Gpu& gpu, Renderer& renderer) {
    for (int i = 0; i < 5; ++i) {
        Director::shared()->record(renderer);
        gpu.draw(renderer.getDrawList(), {{}, renderer.getDrawList().size});
        glFinish();
    }
}

[[gnu::noinline]] void replayFrames(const GlReplay& replay) {
    for (int i = 0; i < 5; ++i) {
        replay.draw();
        glFinish();
    }
}

const Probe kFrames("frames", [](const std::string& argument) {
    host::Window window;
    openWindow(window);
    support::GameDriver game;
    game.start(fullFarm());
    overlook(game);
    Gpu gpu;
    Renderer renderer;
    Director::shared()->record(renderer);
    gpu.draw(renderer.getDrawList(), {{}, renderer.getDrawList().size});
    glFinish();
    if (argument != "engine") {
        drawFrames(gpu, renderer.getDrawList());
        return 0.0;
    }
    const DrawList frame = renderer.getDrawList();
    const TexturePixels pixels = readTextures(gpu, frame);
    const GlReplay replay(frame, pixels);
    replay.draw();
    glFinish();
    // As in the drawing benchmark, where the scene has kept still for many frames before they are timed.
    for (int i = 0; i < 3; ++i) Director::shared()->record(renderer);
    engineFrames(gpu, renderer);
    replayFrames(replay);
    return 0.0;
});

void drawing(benchmark::State& state) {
    host::Window window;
    openWindow(window);
    support::GameDriver game;
    game.start(fullFarm());
    overlook(game);
    if (failIfTheGameDid(state)) return;

    Gpu gpu;
    Renderer renderer;
    const Size size = Director::shared()->getWinSize();
    double walk = 0;  // of the engine's last frame: the visit of the scene that records its quads
    Contender engine{[&] {
        const double start = wallMillis();
        Director::shared()->record(renderer);
        walk = wallMillis() - start;
        gpu.draw(renderer.getDrawList(), {{}, size});
    }};
    engine.draw();
    const DrawList frame = renderer.getDrawList();
    gpu.capture(frame)->saveToFile(support::screenshotFolder() + "full-farm.png");
    const TexturePixels pixels = readTextures(gpu, frame);

    const GlReplay glReplay(frame, pixels);
    Contender gl{[&] { glReplay.draw(); }};
    const double screens = screensCovered(frame);
    const FillReplay fillReplay(size, screens, pixels);
    Contender fill{[&] { fillReplay.draw(); }};
    {
        const SdlReplay sdlReplay(frame, pixels);
        Contender sdl{[&] { sdlReplay.draw(); }};
        if (!drawTheSame(engine, gl, size) || !drawTheSame(engine, sdl, size)) {
            state.SkipWithError("a replay draws another picture");
        }
        // Turn about: each is timed first as often as last, so that none always follows the same one.
        std::vector<Contender*> order{&engine, &gl, &sdl, &fill};
        std::vector<double> drawCalls;
        std::vector<double> walks;
        for (auto _ : state) {
            for (Contender* each : order) {
                each->time();
                if (each == &engine) walks.push_back(walk);
            }
            drawCalls.push_back(gpu.getDrawCalls());
            std::ranges::reverse(order);
        }
        if (!state.error_occurred()) {
            setFigure(state, "draw_vs_raw_gl", ratios(engine, gl));
            setFigure(state, "draw_vs_sdl", ratios(engine, sdl));
            setFigure(state, "draw_vs_fill_limit", ratios(engine, fill));
            setFigure(state, "draw_calls", drawCalls);
            state.counters["fill_limit_ms"] = median(fill.times);
            state.counters["frame_ms"] = median(engine.times);
            state.counters["walk_ms"] = median(walks);
        }
    }
    SDL_GL_MakeCurrent(engine.window, engine.context);
    state.counters["quads"] = static_cast<double>(frame.quads.size());
    state.counters["screens_covered"] = screens;
    state.counters["textures"] = static_cast<double>(pixels.size());
    state.counters["objects"] = static_cast<double>(activePlayer()->entities.size());
    state.counters["animals"] = countAnimals(*Director::shared()->getRunningScene());
}
// A frame drawn by a dozen threads on a shared machine is late whenever one of them waits for a processor: one after
// another, the engine's frames took 16 to 30 ms at a load of 15. So one pair's ratio says little, and the median of
// 100 pairs moved by about 0.04 from run to run, as much as resampling the pairs of one run moves it; three times as
// many pairs cut that by two fifths.
BENCHMARK(drawing)->Iterations(300)->Unit(benchmark::kMillisecond);

// The frames of the full farm zoomed all the way out after it was shown at home, as a pinch does it, in wall-clock
// milliseconds, drawn in full: they also wake and draw what comes into sight for the first time, and read what the map
// draws only zoomed out. The figure is the longest frame; all go to the error stream, and the processor time of the
// game's thread in each. With `jump` the zoom goes all the way at once.
//     build/bench/velmoria-bench --probe zoom-out -
const Probe kZoomOut("zoom-out", [](const std::string& argument) {
    using namespace std::chrono_literals;
    constexpr float kPinchSeconds = 0.1f;  // in steps of a tenth of a second for each fiftieth: fifteen frames
    constexpr int kFrames = 20;
    host::Window window;
    openWindow(window);
    support::GameDriver game;
    game.start(fullFarm());
    game.closePopups();
    Director::shared()->onContextCreated();
    game.wait(5s);
    glFinish();
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    camera->zoomToSmooth(camera->getZoomLimitationMin(), argument == "jump" ? 0 : kPinchSeconds);
    std::vector<double> frames, processor;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double start = wallMillis();
        const double startOnThread = threadMillis();
        game.step();
        glFinish();
        frames.push_back(wallMillis() - start);
        processor.push_back(threadMillis() - startOnThread);
    }
    fmt::print(stderr, "frames zoomed out: {:.1f}\non the game's thread: {:.1f}\n", fmt::join(frames, " "),
               fmt::join(processor, " "));
    return *std::ranges::max_element(frames);
});

}  // namespace
}  // namespace bench
