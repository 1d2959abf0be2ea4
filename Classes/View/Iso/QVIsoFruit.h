#pragma once

#include "View/Iso/ClearableView.h"
#include "View/Node/QVFruitNode.h"

namespace Tolvane {

class QVFruit;
class QVNetCommand;

// A fruit tree on the map. Its fruits are picked one by one; once withered it is felled, or revived by a friend.
class QVIsoFruit : public ClearableView {
public:
    static QVIsoFruit* create() { return make<QVIsoFruit>(); }
    QVIsoFruit();
    bool init() override;

    QVFruit* getTreeModle() const;

    // The picture
    void initData(QVEntity* record) override;
    void initSkin() override;
    void refresh();
    void treeDie() { refresh(); }
    void setFlip() { setScaleX(-1); }
    // "1" to "3" by its size, with "HALF" while it blossoms; or "Wither".
    std::string getTreeState() const;
    static QVFruitNode::State parseNodeFruitState(std::string_view treeState);
    // The picture of the withered tree.
    std::string getCacheKey() const;
    // A sprite for each fruit that still hangs, tagged with its slot.
    Node* getFruitLayer() const { return m_fruitLayer; }

    // Taps and tools
    bool canMove() override { return true; }
    using ClearableView::checkOver;
    bool checkOver(int x, int y) const override;
    void onClick() override;
    ActionTools currentActionTools() override;
    void onFingerOver() override;
    void buyNeedSourceBack() override;
    void harvestCallBack(QVNetResult* result) override;

    // Growth
    void onGameTick() override;
    std::vector<std::string> getStatusTips() override;
    const QVDBBaseDefault* getCurProduct() override;
    int getLeftTime() override;
    int getTotalTime() override;
    void speedUpProducing(int cashPrice) override;

private:
    // QVIsoFruit.cpp
    bool isWithered() const;
    bool isGrowing() const;
    bool halfshow() const;  // whether it is ripe
    bool asksForHelp() const;
    std::string reviveTool() const;
    void addWitheredPicture(Point corner);
    void addLivingPicture(const std::string& treeState);
    void readyToUpdateFarmPer();
    void initFruit();
    void clearFruits() { m_fruitLayer->removeAllChildren(); }
    void readyToUpdateBrand();
    void initBrand();
    void clearBrand() { m_brandLayer->removeAllChildren(); }

    // QVIsoFruitActions.cpp
    QVNetCommand* naming(QVNetCommand* command) const;
    int destroyItem() const;
    void onVisitorClick();
    void showProgressBar();
    void showTip();
    Node* getSelectFruit() const;
    bool mayStealFruit();
    bool canHarvestToSeedPackage();
    void pickFruit();
    void showHarvestProgressBar();
    void speedtoHarvest(int cash);
    void applyDestroyItem();
    void destroytree(int useCash);
    void destroyCollect() override;
    void askForHelp();
    void blowHorn();
    void friendHelpTree();
    void treeRelive();

    RefPtr<Node> m_treeRoot;  // holds the picture and the fruits, and sways
    RefPtr<Node> m_fruitLayer;
    RefPtr<Node> m_brandLayer;  // the help sign or the thank-you card
    Point m_treeOffset;
    bool m_hornBlown = false;
};

}  // namespace Tolvane
