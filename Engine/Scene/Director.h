#pragma once

#include <memory>

#include "Core/Geometry.h"
#include "Core/Shared.h"
#include "Scene/Scene.h"

namespace engine {

class FadeDownTransition;
class GLView;
class Gpu;
class Image;
class Renderer;

// Runs the frames: timers and actions, a pending scene switch, the visit of the running scene, and the end of the
// frame's release pool. Every frame is one fixed step of game time. Without an OpenGL context frames run all the
// same, unseen.
class Director : public Shared<Director> {
public:
    // Posted on the engine's notification centre when a lost OpenGL context has been replaced.
    static constexpr const char* kContextRestored = "event_come_to_foreground";

    Director();
    ~Director() override;

    // The surface
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view.get(); }
    // In points.
    Size getWinSize() const;
    // The platform has made an OpenGL context current: the first one, or the successor of a lost one.
    void onContextCreated();

    // Scenes. A switch takes effect at the next frame.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    // With a fade time, the old scene's last picture fades from the top downwards over the new, running scene.
    void replaceScene(Scene* scene, float fadeDownSeconds = 0);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    bool isInTransition() const;
    // What the platform itself shows over every scene and its transition. It runs, with its actions, timers and
    // touch handlers, from when it is set until another takes its place or the director shuts down.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return m_overlay.get(); }

    // Frames
    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }
    // Runs one frame, and draws it when there is a context.
    void step();
    // Runs the frames that real time has made due and draws the last; false when none was. After a long stall the
    // game slows down instead of racing to catch up.
    bool advance(double elapsedSeconds);
    double getTimeToNextFrame() const { return m_interval - m_unspentTime; }
    unsigned getTotalFrames() const { return m_totalFrames; }
    // Records what is on screen now, without advancing the game.
    void record(Renderer& renderer);
    // Logs the frame rate and the draw calls once a second.
    void setDisplayStats(bool display) { m_displayStats = display; }

    // While the animation is stopped no frames run; while paused they are drawn, but game time stands still.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Asks the platform to quit: no more frames run.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // Takes the running scene off the stage. The platform calls it last, before the shared objects go.
    void shutDown();

private:
    void runFrame(bool seen);
    void switchScene();
    void leaveRunningScene();
    void advanceTransition();
    void visitScene(Renderer& renderer);
    void countForStats(double elapsedSeconds);

    RefPtr<GLView> m_view;
    std::unique_ptr<Gpu> m_gpu;
    std::unique_ptr<Renderer> m_renderer;

    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    float m_nextFadeSeconds = 0;
    std::unique_ptr<FadeDownTransition> m_transition;
    RefPtr<Node> m_overlay;

    double m_interval = 1.0 / 30;
    double m_unspentTime = 0;
    unsigned m_totalFrames = 0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_ended = false;

    bool m_displayStats = false;
    double m_statsTime = 0;
    int m_statsFrames = 0;
};

}  // namespace engine
