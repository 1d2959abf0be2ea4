// The work of a frame before the GPU gets it, and the depth sort.

#include <limits>
#include <random>

#include "Controller/QVGameController.h"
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
constexpr int kSortedViews = 1000;

// Without a context the director drops what the nodes draw. Visited first, this has it all turned into vertices.
class VertexRecorder : public Node {
public:
    void visit(Renderer& renderer, const Affine&) override { renderer.begin(Director::shared()->getWinSize()); }
};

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
    for (int frame = 1; frame <= kPannedFrames; ++frame) {
        const double start = threadMillis();
        game.touchMove(fingerAt(frame + 2));
        game.step();
        frames.push_back(threadMillis() - start);
    }
    game.touchUp();
    return frames;
}

// Every run plays the same frames, so the median of a frame's times is its cost without the machine's noise.
std::vector<double> typicalFrames(const std::vector<std::vector<double>>& runs) {
    std::vector<double> frames;
    for (int frame = 0; frame < kPannedFrames; ++frame) {
        std::vector<double> times;
        for (const std::vector<double>& run : runs) times.push_back(run[frame]);
        frames.push_back(median(times));
    }
    return frames;
}

void logic(benchmark::State& state) {
    std::vector<std::vector<double>> fullRuns;
    std::vector<std::vector<double>> tenfoldRuns;
    for (auto _ : state) {
        fullRuns.push_back(pan(1));
        tenfoldRuns.push_back(pan(10));
    }
    if (failIfTheGameDid(state)) return;
    const std::vector<double> full = typicalFrames(fullRuns);
    const std::vector<double> tenfold = typicalFrames(tenfoldRuns);
    state.counters["logic_ms"] = percentile(full, 0.99);
    state.counters["offscreen_growth"] = percentile(tenfold, 0.99) / percentile(full, 0.99);
    state.counters["median_ms"] = median(full);
    state.counters["median_growth"] = median(tenfold) / median(full);
}
BENCHMARK(logic)->Iterations(5)->Unit(benchmark::kMillisecond);

// From a shuffled layer, so that every view moves, to the children in drawing order.
void depthSort(benchmark::State& state) {
    GameDriver game;
    game.start(fullFarm(2));
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    Node* layer = stage->getBuildingLayer();
    while (layer->getChildrenCount() > kSortedViews)
        layer->getChildren()[layer->getChildrenCount() - 1]->removeFromParent();
    if (failIfTheGameDid(state)) return;

    std::mt19937 chance(1);
    std::vector<double> times;
    for (auto _ : state) {
        for (Node* view : layer->getChildren()) view->setZOrder(static_cast<int>(chance() % kSortedViews));
        layer->sortAllChildren();
        const double start = threadMillis();
        QVLayerUtil::shared()->renderScene(layer);
        layer->sortAllChildren();
        times.push_back(threadMillis() - start);
    }
    state.counters["depth_sort_ms"] = median(times);
    state.counters["views"] = static_cast<double>(stage->getViews().size());
}
BENCHMARK(depthSort)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
