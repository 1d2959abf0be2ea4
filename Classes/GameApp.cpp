/*
 * Starts the game and carries it through the application's life cycle. The constructor sets up
 * crash reports and the shortcut; applicationDidFinishLaunching then prepares the view, the shared
 * services and the first scene. On the way to the background and back, the animation is switched
 * first, then the music, and the game controller is told last.
 */
#include "GameApp.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Ext/NotificationQueueTS.h"
#include "Ext/QVDevice.h"
#include "Ext/QVShaderCache.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Layer/QVLoadingScene.h"

namespace Tolvane {

namespace {

// A double, so that 1 / kFramesPerSecond is about 0.033 seconds; between integers the division
// would give 0.
constexpr double kFramesPerSecond = 30;

void createShortcutOnce() {
    QVStaticData* settings = QVStaticData::shared();
    const std::string& doneKey = settings->stringFromKey("bundle_identifier_default");
    if (settings->getInt(doneKey) == 1) return;
    QVDevice::createShortcut();
    // Stored as soon as the request is made, whatever comes of it, so later starts return above.
    settings->setInt(doneKey, 1);
}

}  // namespace

GameApp::GameApp() {
    QVUtilies::initCrashReport();
    createShortcutOnce();
}

GameApp::~GameApp() {
    QVAudioEngine::purge();
}

bool GameApp::applicationDidFinishLaunching() {
    Director* director = Director::shared();
    GLView* view = GLView::shared();
    director->setOpenGLView(view);
    director->setDisplayStats(false);
    director->setAnimationInterval(1 / kFramesPerSecond);
    // The design size equals the frame, so the ratio between them is 1 on both axes.
    view->setDesignResolutionSize(view->getFrameSize());

    QVShaderCache::shared();
    NotificationQueueTS::shared();  // it must exist before another thread can post
    director->runWithScene(QVLoadingScene::create());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    Director::shared()->stopAnimation();
    // existing() may give null, in which case there is no music to pause.
    if (QVAudioEngine* audio = QVAudioEngine::existing()) audio->pauseBackgroundMusic();
    QVGameController::shared()->runEnterBackGround();
}

void GameApp::applicationWillEnterForeground() {
    Director* director = Director::shared();
    director->stopAnimation();
    director->resume();
    director->startAnimation();
    if (QVAudioEngine* audio = QVAudioEngine::existing()) audio->resumeBackgroundMusic();
    QVGameController::shared()->runEnterForeGround();
}

}  // namespace Tolvane
