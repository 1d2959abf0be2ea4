/*
 * Builds the single game scene on first request and keeps it in a static reference. Initialising
 * the layer creates the stage, then the UI, then a camera that targets the stage, and hands each
 * to QVGameController, through which other code reaches them. Entering the scene drops the loading
 * screen's images, preloads others, puts the active player's objects on the map and only then
 * starts the two clocks. Each clock runs the stage before the controller.
 */
#include "View/Layer/QVGameScene.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGameObjectManager.h"
#include "Controller/QVInputController.h"
#include "Controller/QVPayController.h"
#include "Controller/QVTextureController.h"
#include "Ext/QVSkeletonDataManager.h"
#include "Ext/QVViewport.h"
#include "Ext/SafeNotificationCenter.h"
#include "Map/QVMap.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "SNS/SNSPlatform.h"
#include "Scene/Director.h"
#include "Util/QVGlobalData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameUILayer.h"
#include "View/Layer/QVLoadingScene.h"

namespace Tolvane {
namespace {

// The camera's zoom limits, as multiples of the resolution rate.
constexpr float kMaxZoom = 1.23f * 1.3f;
constexpr float kMinZoom = 0.3f * 0.9f;
constexpr float kMinZoomOnSmallScreens = 0.5f;
constexpr float kSmallScreenArea = 480 * 320;

constexpr int kCameraZOrder = 1100;

AppStatic<RefPtr<Scene>> theScene;

// This model cannot play more effects at once.
void limitSoundsOnWeakDevice() {
    if (QVGlobalData::shared()->config.model.find("GT-I9100") != std::string::npos) {
        QVAudioEngine::shared()->setEffectLimitSize(15);
    }
}

}  // namespace

Scene* QVGameScene::scene() {
    if (!*theScene) {
        // Known before its layers are built, which may already look for containers.
        *theScene = Scene::create();
        (*theScene)->addChild(make<QVGameScene>(), 0, ContainerTag::kScene);
    }
    return *theScene;
}

// Null also while scene() is still constructing the layer: theScene is set by then, but the child
// is added only afterwards.
QVGameScene* QVGameScene::existing() {
    return *theScene ? (*theScene)->getChildByTag<QVGameScene>(ContainerTag::kScene) : nullptr;
}

bool QVGameScene::init() {
    initGameLayers();
    return true;
}

void QVGameScene::initGameLayers() {
    m_stageLayer = QVGameIsoStageLayer::create();
    m_stageLayer->setAnchorPoint({0, 0});
    QVGameController::shared()->setIsoStage(m_stageLayer);

    m_uiLayer = make<QVGameUILayer>();
    m_uiLayer->setAnchorPoint({0, 0});
    QVGameController::shared()->setUILayer(m_uiLayer);

    // Must follow the creation of m_stageLayer, which the camera takes as its target, and precede
    // the setMapViewport call, which passes on the camera made here.
    initCamera();
    QVGameController::shared()->setMapViewport(m_mapViewLayer);

    // The container tag serves as both z-order and tag, so changing a tag's value also changes
    // what is drawn on top.
    addChild(m_stageLayer, ContainerTag::kStage, ContainerTag::kStage);
    addChild(m_uiLayer, ContainerTag::kUI, ContainerTag::kUI);
    addChild(m_mapViewLayer, kCameraZOrder);
}

void QVGameScene::initCamera() {
    const Size screen = Director::shared()->getWinSize();
    // The area decides, not the shape, and the bound is inclusive: 480 x 320 gives 153600 and
    // counts as small, while 800 x 480 gives 384000 and does not.
    const bool isSmall = screen.width * screen.height <= kSmallScreenArea;
    const float rate = UIUtil::getResolutionRate(true);

    m_mapViewLayer = QVViewport::create();
    m_mapViewLayer->setTarget(m_stageLayer);
    m_mapViewLayer->setWorldBound({{}, QVMap::kWorldSize});
    m_mapViewLayer->setZoomLimitationMax(rate * kMaxZoom);
    m_mapViewLayer->setZoomLimitationMin(rate * (isSmall ? kMinZoomOnSmallScreens : kMinZoom));
    m_mapViewLayer->alignWithTargetCenter();
}

void QVGameScene::onEnter() {
    Layer::onEnter();
    SpriteFrameCache::shared()->removeSpriteFramesFromFile(QVLoadingScene::kSheet);
    TextureCache::shared()->removeTextureForKey(QVLoadingScene::kSheetTexture);
    doPreload();
    limitSoundsOnWeakDevice();
    SafeNotificationCenter::shared()->postNotification(Notification::kGameLoaded, this);

    // The objects are added before the clocks are scheduled below, so the first frame and the
    // first tick already find them.
    QVGameController::shared()->addPlayerMapObjects(QVGameObjectManager::shared()->getActivePlayer());
    QVGameController::shared()->registerForNotify();
    schedule(&QVGameScene::onEnterFrame);
    schedule(&QVGameScene::onGameTick, 1);

    QVInputController::shared();
    if (SNSPlatform::shared()->isGoogleOrIosChannal()) QVPayController::shared()->initPayment();
}

// What the first tap and the first harvest need, so that neither stutters.
void QVGameScene::doPreload() {
    SpriteFrameCache::shared()->addSpriteFramesWithFile("clicktips.plist");
    QVTextureController::shared()->preloadImage("CropHarvest.png");
    QVTextureController::shared()->preloadImage("SecretOriginsBB.png");
    ClickTips::shared()->preload();
    QVSkeletonDataManager::shared()->getSkeletonData("CropHarvest", 1);
    ShopUI::shared()->preload();
}

void QVGameScene::onEnterFrame() {
    if (QVGameController::shared()->isLoadingWorld()) return;
    m_stageLayer->onEnterFrame();
    QVGameController::shared()->doOnEnterFrame();
}

void QVGameScene::onGameTick() {
    // A tick that falls during a load is dropped and not made up later, so the number of ticks is
    // no measure of elapsed time.
    if (QVGameController::shared()->isLoadingWorld()) return;
    m_stageLayer->onGameTick();
    QVGameController::shared()->doOnGameTick();
}

void QVGameScene::dumpTextureCacheInfo() const {
    TextureCache::shared()->dumpCachedTextureInfo();
}

void QVGameScene::onCloseCallback() {
    QVInputController::shared()->exitGame(true);
}

}  // namespace Tolvane
