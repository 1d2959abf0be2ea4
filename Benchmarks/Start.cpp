// From the start of a process to the farm on screen, the way that the desktop program goes.

#include <GLES2/gl2.h>

#include "Figures.h"
#include "FrameEnd.h"
#include "MainLoop.h"
#include "Measure.h"
#include "Phone.h"
#include "Scene/Director.h"
#include "Support/Folders.h"
#include "View/Layer/QVGameScene.h"
#include "Window.h"

namespace bench {
namespace {

using namespace Tolvane;

// Frames that catch up after a slow one are not drawn. One that is sets the viewport.
bool wasDrawnSinceLastAsked() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glViewport(0, 0, 0, 0);
    return viewport[2] > 0;
}

// Gives the time at which the first frame that shows the farm was finished: the game scene's, once the loading
// picture has faded away. The data folder is empty, so the server has to make its database and the accounts as well.
const Probe kStart("start", [](const std::string&) {
    const support::TempFolder data;
    host::Window window;
    host::Phone phone({.contentDir = support::contentFolder(), .dataDir = data.path(), .farm = "grown"}, window);
    if (!phone.switchOn()) std::exit(EXIT_FAILURE);
    openWindow(window);

    double finished = 0;
    const auto watch = makeRef<FrameEnd>([&finished] {
        const QVGameScene* scene = QVGameScene::existing();
        if (!wasDrawnSinceLastAsked() || !scene || !scene->isRunning() || Director::shared()->isInTransition()) return;
        glFinish();
        finished = wallMillis();
        Director::shared()->end();
    });
    host::MainLoop(phone, window).run();
    return finished;
});

void start(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        const double started = wallMillis();
        const std::optional<double> finished = kStart.run();
        if (!finished) return state.SkipWithError("the game did not start");
        times.push_back(*finished - started);
    }
    setFigure(state, "start_ms", times);
}
BENCHMARK(start)->Iterations(kRepeats + 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
