#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace engine {
class Timelines;
}

namespace Tolvane {

class GameTool;
class QVFarm;
class QVItemDefault;

// A field on the map: the player sows it, watches the crop grow through three pictures, and harvests two for one.
class QVIsoFarm : public QVIsoEntity {
public:
    static QVIsoFarm* create() { return make<QVIsoFarm>(); }
    QVIsoFarm();
    ~QVIsoFarm() override;
    void initData(QVEntity* record) override;
    void dispose() override;
    bool canMove() override { return true; }

    // The picture
    void initSkin() override;
    void onLoad() { initSkin(); }
    void onModelChange() override;
    void onGameTick() override;
    // The stage that the crop should show: 0 and 1 for the halves of its growth, 2 once ripe.
    int getFarmStatueCacheKey() const;
    // Only the field that was highlighted last wears the outline.
    void setIsHighLight(bool on) override;
    void draw(Renderer& renderer, const Affine& toScreen) override;
    // Two idle movements of a ripe crop.
    void playSwing();
    void playShake();

    // Taps and tools
    void onClick() override;
    void onDoubleClick() override;
    ActionTools currentActionTools() override;
    // What the player may sow, and the next crop to unlock.
    static ActionTools getCropSeeds();
    // Whether the dragged tool would do anything here.
    bool fitTool() const;
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    void onFingerOver() override;
    // The seed that buyNeedSourceBack() will sow, for cash.
    void setSeedId(std::string itemId) { m_seedId = std::move(itemId); }
    void buyNeedSourceBack() override;

    // Growing
    std::vector<std::string> getStatusTips() override;
    const QVDBBaseDefault* getCurProduct() override;
    int getLeftTime() override;
    int getTotalTime() override;
    void speedUpProducing(int cashPrice) override;

    void harvestCallBack(QVNetResult* result) override;

private:
    static constexpr int kNoStage = -1;

    QVFarm* field() const;
    const QVItemDefault* crop() const;
    bool isRipe() const;

    void readyToUpdateFarmPer();
    void setCropAnimation();
    void onFarmLoad();
    void clearFarmPerForm();
    void fitDisplayRect();

    void sowWith(GameTool& tool);
    void doPlantAction(bool useCash);

    void _harvestOne();
    int yield() const;
    bool canHarvestToSeedPackage();
    void sendHarvest(const QVItemDefault& crop);
    void sendTheft(const QVItemDefault& crop);
    void friendHarvestCallBack();
    void collect();
    void showHarvestProgressBar(const QVItemDefault& crop, int amount);
    void onFinishedHarvest(Node* animation, const QVItemDefault& crop, int amount);

    static AppStatic<int> m_highlightId;  // a data id

    std::string m_seedId;
    RefPtr<Node> m_land;
    RefPtr<Node> m_cropHolder;
    RefPtr<Timelines> m_cropAnimation;  // its timelines are the stages
    int m_growStage = kNoStage;         // the one shown
    const QVItemDefault* m_harvestedCrop = nullptr;
};

}  // namespace Tolvane
