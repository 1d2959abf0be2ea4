#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace engine {
class Scene;
}

namespace Tolvane {

class QVGameIsoStageLayer;
class QVGameUILayer;
class QVViewport;

// Where the game is played: the map stage, the camera and the UI layer, and the two clocks that drive them, one
// every frame and one every second. Other farms are shown in the same layers.
class QVGameScene : public Layer {
public:
    // The one scene, which holds the QVGameScene under ContainerTag::kScene. The first call builds it.
    static Scene* scene();
    // None until the scene has been built; it never builds it.
    static QVGameScene* existing();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override {}

    QVGameIsoStageLayer* getStageLayer() const { return m_stageLayer; }
    QVGameUILayer* getUILayer() const { return m_uiLayer; }
    virtual QVViewport* getmapViewLayer() const { return m_mapViewLayer; }
    virtual void setmapViewLayer(QVViewport* camera) { m_mapViewLayer = camera; }

    // The clocks. Both stand still while a friend's farm loads.
    void onEnterFrame();
    void onGameTick();

    void dumpTextureCacheInfo() const;
    void onCloseCallback();

private:
    void initGameLayers();
    void initCamera();
    void doPreload();

    QVGameIsoStageLayer* m_stageLayer = nullptr;
    QVGameUILayer* m_uiLayer = nullptr;
    QVViewport* m_mapViewLayer = nullptr;
};

}  // namespace Tolvane
