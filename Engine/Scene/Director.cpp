/*
 * Turns elapsed real time into frames of one fixed length and runs each through the same sequence:
 * timers, transition, scene switch, picture, release pool. A requested scene waits in m_nextScene
 * until a frame takes it up, and with a fade the transition then holds the old scene's picture
 * while the new scene already runs. Without a Gpu, or for frames that are overtaken at once, the
 * scene is still visited, into a renderer that was begun unseen.
 */
#include "Scene/Director.h"

#include <algorithm>

#include "Action/Action.h"
#include "Core/Log.h"
#include "Core/Memory.h"
#include "Core/NotificationCenter.h"
#include "Render/Gpu.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/FadeDownTransition.h"
#include "Scene/GLView.h"

namespace engine {
namespace {

// Limits how much time may be owed: at 30 frames a second, a stall of two seconds is answered with
// 5 frames, and the rest is dropped.
constexpr int kMaxFramesPerAdvance = 5;

}  // namespace

Director::Director() : m_view(GLView::shared()), m_renderer(std::make_unique<Renderer>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view) m_view = view;
}

Size Director::getWinSize() const {
    return m_view->getDesignResolutionSize();
}

void Director::onContextCreated() {
    const bool replacesLostOne = m_gpu != nullptr;
    // The old Gpu must be told before the next assignment destroys it. A first context has no
    // predecessor, and so posts no notification either.
    if (replacesLostOne) m_gpu->abandon();
    m_gpu = std::make_unique<Gpu>();
    TextureCache::shared()->setDecodesAhead(true);
    if (replacesLostOne) NotificationCenter::shared()->postNotification(kContextRestored);
}

void Director::replaceScene(Scene* scene, float fadeDownSeconds) {
    if (!verify(scene, "no scene to run")) return;
    // Only the latest request counts: a second call before the switch replaces both the scene and
    // its fade time.
    m_nextScene = scene;
    m_nextFadeSeconds = fadeDownSeconds;
}

bool Director::isInTransition() const {
    return m_transition != nullptr;
}

void Director::step() {
    runFrame(m_gpu != nullptr);
}

bool Director::advance(double elapsedSeconds) {
    if (!m_animating || m_ended) return false;
    m_unspentTime = std::min(m_unspentTime + elapsedSeconds, kMaxFramesPerAdvance * m_interval);
    // With an interval of 1/30 s, 0.08 s owed is 2.4 intervals: 2 frames run and about 0.013 s is
    // kept for the next call. The tolerance keeps rounding from delaying a frame that is due.
    const int due = static_cast<int>((m_unspentTime + kTimeTolerance) / m_interval);
    m_unspentTime -= due * m_interval;
    // When several frames are due, only the last is drawn; the earlier ones just move the game on.
    for (int frame = 1; frame <= due; ++frame) runFrame(m_gpu && frame == due);
    countForStats(elapsedSeconds);
    return due > 0;
}

void Director::record(Renderer& renderer) {
    renderer.begin(getWinSize());
    visitScene(renderer);
}

void Director::startAnimation() {
    m_animating = true;
    // Time left over from before the stop must not count towards the first new frame.
    m_unspentTime = 0;
}

void Director::setOverlay(Node* overlay) {
    // Setting the same overlay again must not make it leave and enter anew.
    if (overlay == m_overlay) return;
    if (m_overlay) {
        m_overlay->onExit();
        m_overlay->cleanup();
    }
    m_overlay = overlay;
    if (!overlay) return;
    overlay->onEnter();
    overlay->onEnterTransitionDidFinish();
}

void Director::shutDown() {
    setOverlay(nullptr);
    // A scene still waiting is dropped without ever having entered.
    m_nextScene.reset();
    m_transition.reset();
    leaveRunningScene();
    m_renderer->beginUnseen(getWinSize());
    // Drained while the Gpu still exists, so that the last objects released go before it does.
    pool::drain();
    m_gpu.reset();
}

void Director::runFrame(bool seen) {
    if (!m_animating || m_ended) return;
    // The first timers may already need a scene, to show that the server cannot be reached.
    if (m_nextScene && !m_runningScene) switchScene();
    // Pausing holds back the timers and the fade, but not a requested scene switch or the drawing.
    if (!m_paused) {
        Scheduler::shared()->update(static_cast<float>(m_interval));
        advanceTransition();
    }
    // Comes after the timers, so a scene that one of them asks for is already in this frame's
    // picture.
    if (m_nextScene) switchScene();

    if (seen) {
        record(*m_renderer);
        // A fade is the first picture of a scene, and the compiles ahead of use can wait until it is over.
        m_gpu->draw(m_renderer->getDrawList(), m_view->getViewport(), !m_transition);
        ++m_statsFrames;
    } else {
        m_renderer->beginUnseen(getWinSize());
        visitScene(*m_renderer);
    }
    ++m_totalFrames;
    pool::drain();
}

void Director::switchScene() {
    // Taking the request out first leaves m_nextScene free for a scene that onEnter may itself ask
    // for.
    const RefPtr<Scene> scene = std::move(m_nextScene);
    if (scene == m_runningScene) return;
    const bool fades = m_runningScene && m_nextFadeSeconds > 0;
    // Must come before the old scene leaves, because the transition records that scene's picture
    // as it is constructed.
    m_transition =
        fades ? std::make_unique<FadeDownTransition>(*m_runningScene, getWinSize(), m_nextFadeSeconds) : nullptr;
    leaveRunningScene();
    m_runningScene = scene;
    scene->onEnter();
    // With a fade, this call is left to advanceTransition, once the fade is done.
    if (!fades) scene->onEnterTransitionDidFinish();
}

void Director::leaveRunningScene() {
    if (!m_runningScene) return;
    m_runningScene->onExit();
    m_runningScene->cleanup();
    m_runningScene.reset();
}

void Director::advanceTransition() {
    if (!m_transition) return;
    m_transition->advance(static_cast<float>(m_interval));
    if (!m_transition->isDone()) return;
    // Cleared before the scene is told, so that isInTransition() is already false inside the
    // callback.
    m_transition.reset();
    m_runningScene->onEnterTransitionDidFinish();
    // A whole scene with its pictures has been let go, and at the start also what reading and decoding needed.
    giveBackFreedPages();
}

void Director::visitScene(Renderer& renderer) {
    // Later visits lie on top: the fading old picture covers the new scene, and the overlay covers
    // both.
    if (m_runningScene) m_runningScene->visit(renderer, {});
    if (m_transition) m_transition->draw(renderer);
    if (m_overlay) m_overlay->visit(renderer, {});
}

void Director::countForStats(double elapsedSeconds) {
    m_statsTime += elapsedSeconds;
    // Averages over the real time gathered, which may be more than a second: 45 drawn frames in
    // 1.5 s give 30.
    if (m_statsTime < 1) return;
    if (m_displayStats && m_gpu) {
        logDebug("{:.1f} frames a second, {} draw calls", m_statsFrames / m_statsTime, m_gpu->getDrawCalls());
    }
    m_statsTime = 0;
    m_statsFrames = 0;
}

}  // namespace engine
