// The work of a frame before the GPU gets it, and the depth sort.

#include <limits>
#include <random>

#include "Controller/QVGameController.h"
#include "Figures.h"
#include "FullFarm.h"
#include "Map/QVLayerUtil.h"
#include "Measure.h"
#include "Render/Renderer.h"
#include "Scene/Director.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace bench {
namespace {

using namespace Tolvane;
using support::GameDriver;

constexpr int kPannedFrames = 20 * GameDriver::kFramesPerSecond;

// Without a context the director drops what the nodes draw. Visited first, this has it all turned into vertices.
class VertexRecorder : public Node {
public:
    void visit(Renderer& renderer, const Affine&) override { renderer.begin(Director::shared()->getWinSize()); }
};

// Its own function, so that a profiler can take the frames alone.
[[gnu::noinline]] double panOneFrame(GameDriver& game, Point finger) {
    const double start = threadMillis();
    game.touchMove(finger);
    game.step();
    return threadMillis() - start;
}

// A finger goes round and round on the map; gives the milliseconds of each frame.
std::vector<double> pan(int stillObjectFactor) {
    GameDriver game;
    game.start(fullFarm(stillObjectFactor));
    overlook(game);
    Director::shared()->getRunningScene()->addChild(make<VertexRecorder>(), std::numeric_limits<int>::min());

    const auto fingerAt = [middle = Director::shared()->getWinSize().center()](int frame) {
        const float angle = static_cast<float>(frame) / 20;
        return middle + Point{std::cos(angle), std::sin(angle)} * 150;
    };
    std::vector<double> frames;
    game.touchDown(fingerAt(0));
    for (int frame = 1; frame <= kPannedFrames; ++frame) frames.push_back(panOneFrame(game, fingerAt(frame + 2)));
    game.touchUp();
    return frames;
}

// One pan alone, of the farm with the factor given, for a count of the frames' instructions, which the load on the
// machine does not move:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*panOneFrame*'
//         build/bench/velmoria-bench --probe pan 10   (one command line)
const Probe kPan("pan", [](const std::string& factor) { return median(pan(std::stoi(factor))); });

// Each repeat pans the full farm and the ten-fold one for the same frames.
void logic(benchmark::State& state) {
    std::vector<double> slowFrames;
    std::vector<double> slowGrowths;
    std::vector<double> typicalGrowths;
    for (auto _ : state) {
        const std::vector<double> full = pan(1);
        const std::vector<double> tenfold = pan(10);
        slowFrames.push_back(percentile(full, 0.99));
        slowGrowths.push_back(percentile(tenfold, 0.99) / percentile(full, 0.99));
        typicalGrowths.push_back(median(tenfold) / median(full));
    }
    if (failIfTheGameDid(state)) return;
    setFigure(state, "logic_ms", slowFrames);
    setFigure(state, "offscreen_growth", slowGrowths);
    setFigure(state, "offscreen_growth_p50", typicalGrowths);
}
BENCHMARK(logic)->Iterations(kRepeats)->Unit(benchmark::kMillisecond);

// The timed part of a sort, its own function so that a profiler can take it alone:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*sortInDepth*'
//         build/bench/velmoria-bench --benchmark_filter=depthSort/tenfold   (one command line)
[[gnu::noinline]] double sortInDepth(Node* layer) {
    const double start = threadMillis();
    QVLayerUtil::shared()->renderScene(layer);
    layer->sortAllChildren();
    return threadMillis() - start;
}

// From a shuffled layer, so that every view moves, to the children in drawing order.
void depthSort(benchmark::State& state, int stillObjectFactor, int views, const char* figure) {
    GameDriver game;
    game.start(fullFarm(stillObjectFactor));
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    Node* layer = stage->getBuildingLayer();
    while (layer->getChildrenCount() > views) layer->getChildren()[layer->getChildrenCount() - 1]->removeFromParent();
    if (failIfTheGameDid(state)) return;

    std::mt19937 chance(1);
    std::vector<double> times;
    for (auto _ : state) {
        for (Node* view : layer->getChildren()) view->setZOrder(static_cast<int>(chance() % views));
        layer->sortAllChildren();
        times.push_back(sortInDepth(layer));
    }
    setFigure(state, figure, times);
    state.counters["views"] = static_cast<double>(stage->getViews().size());
}
BENCHMARK_CAPTURE(depthSort, fullFarm, 2, 1000, "depth_sort_ms")->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depthSort, tenfold, 10, 7000, "depth_sort_7000_ms")->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
