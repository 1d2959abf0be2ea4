#pragma once

#include "Input/Touch.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

class QVConstructCompleteAnimation;
class QVItemDefault;
class QVNetCommand;
class QVWorkshopNode;

// A building that makes goods: first a site, then a queue of products that end on a shelf in front of it. The mine,
// the train station and the wishing well build on it. m_skinKey names the picture of the site, without ".png".
class QVIsoWorkshop : public QVIsoEntity {
public:
    static constexpr char kSitePicture[] = "Machine_Construct_1_SW";
    static constexpr char kFinishedSitePicture[] = "Machine_ConstructComplete_1_SW";

    static QVIsoWorkshop* create() { return make<QVIsoWorkshop>(); }
    QVIsoWorkshop();
    ~QVIsoWorkshop() override;
    bool init() override;
    void initData(QVEntity* record) override;
    void dispose() override;

    // The picture
    bool checkRes() override;
    void initSkin() override;
    void onModelChange() override;
    // The site is finished; the opening has been shown.
    virtual void initSkin2();
    virtual void onFinishedShow();
    virtual void playBuildAnimation();
    // Puts an idle building back into its resting pose.
    void closeAnimation();

    // Moving and turning, which the shelf follows
    bool canMove() override { return true; }
    void rotate() override;
    void doRotate() override;
    void setVisible(bool visible) override;
    void resetRipeContainPosition();
    virtual Node* getRipeContainNode() const { return m_shelfContainer; }
    Node* getOverlay() const override { return m_shelfContainer; }

    void onClick() override;
    void onGameTick() override;

    // Building
    bool isConstructing() const;
    void displaySpeedCreatePopup();
    virtual void doConstructCompleteAction();

    // The queue. Times are seconds.
    bool isWorking() const;
    bool isEmpty() const { return !isWorking(); }
    virtual bool isFull() const;
    float calculateReduceTimeRate() const;
    int getLeftTime() override;
    int getTotalTime() override;
    float getAllProductTotalTime();
    std::vector<std::string> getStatusTips() override;
    const QVDBBaseDefault* getCurProduct() override;
    void speedUpProducing(int cashPrice) override;

    // Recipes dragged from the tool menu
    ActionTools currentActionTools() override;
    // Whether the dragged tool came from this view's menu; and whether the player's level allows its item.
    bool fitTool() const;
    static bool fitLevel();
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    // Whether the touch lies in the smallest rectangle around both nodes.
    static bool containPoint(const Touch& touch, const Node& first, const Node& second);
    void onFingerOver() override;
    void onFingerOverCell(Touch* touch);
    void doToolUpAction(Node* dropped) override;
    virtual void checkProduce(int itemId);
    void buyNeedSourceBack() override;
    void useLastSeedBack() override;

    // The shelf
    virtual bool isRipeFull() const;
    // Redraws it from the record's finished list.
    void setHarvestProduct();
    // Whether the storage has room for the oldest product.
    bool canHarvest() const;
    virtual void checkCollect();
    // Redraws the shelf, flies both rewards and lets the record derive its state.
    void collectProduct(Dictionary* goods, Dictionary* experience);
    void harvestCallBack(QVNetResult* result) override;

protected:
    // Makes a new, empty shelf at that offset from the view, which must stand in its place.
    void createShelf(Point offset);
    // The burst over the shelf as a product leaves it.
    void explodeAtShelf();
    // Every fourth call runs shake() and glow(), while the shelf shows something.
    void drawAttentionToShelf();
    void shake();
    void glow();
    void stopShaking();

    // For the ruins that a farm starts with: pays the price, tells the server and becomes a site with that picture.
    void buyRepair(std::string_view sitePicture);
    // Hides the picture behind the opening animation, which adjustAniPos() places and finishPlayConstruct() follows.
    void playOpening(float scale);
    virtual void adjustAniPos();
    virtual void finishPlayConstruct();

    // The box in which the picture takes taps, by its offset from the view.
    void setDisplayBox(Point topLeft, Size size);
    // From the view, which stands on the footprint's top corner, to its bottom corner.
    Point bottomCorner() const;
    // Floats the text of that key over the building.
    void showNotice(std::string_view key) const;

    static AppStatic<bool> m_dirtEnabled;  // while set, the mine throws up dirt every second

    const QVItemDefault* m_recipeItem = nullptr;  // of the last drop
    RefPtr<QVWorkshopNode> m_workshopNode;        // while the picture is one
    RefPtr<QVConstructCompleteAnimation> m_constructAnimation;

private:
    // QVIsoWorkshop.cpp
    void showBuilding();
    void showSite();
    void showSkeleton(float lift);
    bool refusesTap();
    void openToolMenu();
    void throwUpDirt();
    void buySucCallBack(QVNetResult* result);
    void speedUpConstruction(int cashPrice);
    QVNetCommand* addIdentity(QVNetCommand* command) const;
    static QVNetCommand* addBuff(QVNetCommand* command);

    // QVIsoWorkshopQueue.cpp
    int durationOf(const std::string& itemId) const;
    bool makes(const QVItemDefault& product) const;
    void previewInQueue(bool shown);
    void doWorshopAddAction(bool useCash);
    void productCallback(int itemId);
    void speedUpProduct(int cashPrice);
    void doSpeedUpProducing();
    // A building out of sight has no ticks, so products may be done that are still in the queue. Answers whether any
    // was moved to the shelf.
    bool finishWhatIsDone();
    void oneProductMature();

    RefPtr<Node> m_shelfContainer;  // in the stage's product layer, so that no building hides the goods
    RefPtr<Node> m_shelf;
    int m_tickCount = 0;
};

}  // namespace Tolvane
