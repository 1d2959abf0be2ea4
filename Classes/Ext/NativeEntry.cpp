#include "Ext/NativeEntry.h"

#include "Ext/JavaClass.h"
#include "GameApp.h"
#include "Input/Input.h"
#include "Java/Java.h"
#include "Prelude.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"

namespace Tolvane::native {
namespace {

AppStatic<std::shared_ptr<GameApp>> app;

std::vector<input::Finger> fingersOf(const std::vector<Pointer>& pointers) {
    std::vector<input::Finger> fingers;
    fingers.reserve(pointers.size());
    for (const Pointer& pointer : pointers) {
        fingers.push_back({pointer.id, GLView::shared()->convertToScene({pointer.x, pointer.y})});
    }
    return fingers;
}

}  // namespace

void surfaceCreated(int width, int height) {
    Director::shared()->onContextCreated();
    if (*app) return;
    setUp(width, height);
    launch();
}

void surfaceResized(int width, int height) {
    GLView::shared()->setFrameSize({width, height});
}

void setUp(int width, int height) {
    surfaceResized(width, height);
    const int density = Java::ask<int>(JavaClass::kEngineHelper, "getDPI").value_or(0);
    if (density > 0) GLView::shared()->setDotsPerInch(static_cast<float>(density));
    acceptAnswers();
}

void launch() {
    *app = std::make_shared<GameApp>();
    if (!(*app)->run()) Director::shared()->end();
}

bool advance(double elapsedSeconds) {
    return Director::shared()->advance(elapsedSeconds);
}

bool hasEnded() {
    return Director::shared()->hasEnded();
}

void pause() {
    input::touchesCancelled();
    if (*app) (*app)->applicationDidEnterBackground();
}

void resume() {
    if (*app) (*app)->applicationWillEnterForeground();
}

void shutDown() {
    if (Director* director = Director::existing()) director->shutDown();
    purgeAllShared();
}

void touchesBegan(const std::vector<Pointer>& pointers) {
    input::touchesBegan(fingersOf(pointers));
}

void touchesMoved(const std::vector<Pointer>& pointers) {
    input::touchesMoved(fingersOf(pointers));
}

void touchesEnded(const std::vector<Pointer>& pointers) {
    input::touchesEnded(fingersOf(pointers));
}

}  // namespace Tolvane::native
