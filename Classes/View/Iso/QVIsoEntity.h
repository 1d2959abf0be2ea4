#pragma once

#include <map>

#include "Map/GridPoint.h"
#include "View/Iso/ActionTool.h"
#include "View/Iso/QVIsoSprite.h"

namespace Tolvane {

class QVBuildingDefault;
class QVDBBaseDefault;
class QVEntity;
class QVNetResult;

// The base of every object on the farm map. It shows one record: it owns the tiles under the record's footprint,
// builds its picture when that is first needed, and is told of taps, tools and the passing of time.
//
// A kind of view overrides initSkin() and those hooks that it needs. It changes its record at once, sends the
// command, and pays out with flyReward().
class QVIsoEntity : public QVIsoSprite {
public:
    QVIsoEntity();
    ~QVIsoEntity() override;

    // The record
    // Binds the view to its record and claims the tiles at the record's cell. Overrides call the base first.
    virtual void initData(QVEntity* record);
    // The same for a record that has no cell yet, as in the shop: no tile is claimed until initTiles().
    void initDataUnplaced(QVEntity* record);
    // Gives up the record and the tiles. Removal with clean-up does it too, so it may come twice.
    virtual void dispose();
    // None once disposed.
    QVEntity* getModel() const { return m_model; }
    // None, and 0, for a view without a record; garbage and animals have no building record.
    const QVBuildingDefault* getBuildingRecord() const;
    int getItemId() const;
    virtual void onModelChange() {}

    // The picture
    // Overrides build the picture with setSkinNode(), then call the base.
    virtual void initSkin() { m_skinInitialized = true; }
    // Builds the picture unless that has been done.
    virtual void _initSkin();
    virtual bool isSkinInitialized() const { return m_skinInitialized; }
    // The main picture: what is tinted and highlighted.
    Node* getSkinNode() const { return m_skinNode; }
    // What it shows above every view, in a layer of its own; a tap there reaches it as one on its picture does.
    virtual Node* getOverlay() const { return nullptr; }
    // Whether the picture's files are there.
    virtual bool checkRes() { return true; }
    virtual void renderClip() {}
    virtual void doHighLight() {}
    virtual void setIsHighLight(bool on) { m_isHighLight = on; }
    bool getIsHighLight() const { return m_isHighLight; }

    // The footprint. Its sides are swapped while the record is mirrored.
    virtual QVRect getIsoRect() const;
    virtual QVRect getIsoRect2() const { return getIsoRect(); }
    int getWidth() const { return m_model ? QVIsoEntity::getIsoRect().width : 0; }
    int getHeight() const { return m_model ? QVIsoEntity::getIsoRect().height : 0; }
    // Whether it covers the cell; overlaps the area; overlaps or touches the square that reaches `radius` from (x, y).
    virtual bool checkOver(int x, int y) const;
    virtual bool checkOver(const QVRect& area) const;
    virtual bool checkOver(int x, int y, int radius) const;
    // Frees the tiles that it holds and claims those under the footprint.
    virtual void initTiles();
    virtual void setMapTileOwnership();
    virtual void clearTiles();

    // Moving and turning
    virtual bool canMove() { return false; }
    // Whether it joins up with its neighbours, like a fence.
    virtual bool isLinkIso() const { return false; }
    // Changes the record only.
    void moveToGrid(int x, int y);
    void setPositionByModel();
    // Mirrors the picture if the record says so.
    virtual void doRotate();
    // The tool menu's turn button.
    virtual void rotate();

    // Taps. A view that supports double taps gets onTouch() at once, and one of the other two 0.2 s later.
    virtual void onClick() {}
    virtual void onDoubleClick() { onClick(); }
    virtual void onTouch() {}
    virtual bool isSupportDoubleClick() const { return m_supportDoubleClick; }
    void playClickSound() {}

    // Tools
    virtual ActionTools currentActionTools() { return {}; }
    // A dragged tool has entered the footprint.
    virtual void onFingerOver() {}
    virtual void setIsOverMyContent(bool over) { m_overMyContent = over; }
    virtual bool getIsOverMyContent() const { return m_overMyContent; }
    virtual bool isOverMyContent() const { return false; }
    // A tool (none) or an animal from the shop was dropped here. The base turns it down.
    virtual void doToolUpAction(Node* dropped);
    // The player has bought what was lacking, or has agreed to use the last seed: go on with what was asked.
    virtual void buyNeedSourceBack() {}
    virtual void useLastSeedBack() {}

    // What the tool menu and the timer bar show. Times are seconds.
    virtual std::vector<std::string> getStatusTips() { return {}; }
    virtual const QVDBBaseDefault* getCurProduct() { return nullptr; }
    virtual std::vector<std::string> currentOrders() { return {}; }
    virtual int getLeftTime() { return 0; }
    virtual int getTotalTime() { return 1000; }
    virtual void speedUpProducing([[maybe_unused]] int cashPrice) {}

    // Every frame and every second, while the view is on screen and its picture is built
    virtual void onEnterFrame() {}
    virtual void onGameTick() {}

    // Rewards and inputs
    // Flies a reward (see Reward.h) to the HUD and credits it on landing. Every flight credits the whole dictionary,
    // so it must hold one reward. Package items are filed at the start, unless the caller has done that already.
    void flyReward(Dictionary* reward, bool filePackageItems = true, Point start = {});
    // For a payout that the server has made and that waits for an animation: the callback makes it, once. So does
    // payDebts(), when the player leaves the farm before the animation has ended.
    Callback* owe(std::function<void()> payout);
    void payDebts();
    // Flies "item:count" inputs into the view, one after another.
    void flyInputs(std::vector<std::string> inputs);
    // The ends of those flights.
    virtual void addValueForPlayer(Node* icon, Dictionary* reward);
    virtual void buildInputBack(Node* icon, std::vector<std::string> inputs);
    // The success callback of a harvest command: flies the reply's lucky find, if there is one.
    virtual void harvestCallBack(QVNetResult* result);
    // Files an item in a reward dictionary, under the key that its kind has.
    static void onDealwithRewardDic(Dictionary* reward, const std::string& itemId, int count);

    // Gates. A level check is true when the player's level is too low, and has told the player so.
    static bool levelCheck(int level);
    static bool levelCheck_onePara(int level, std::string_view message);
    // With a bubble that introduces the feature.
    static bool levelCheck_function(int level, const std::string& introduction);
    // Whether the visiting player may steal from this object now.
    bool canThief();

    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;
    void draw(Renderer& renderer, const Affine& toScreen) override;
    void drawIsoGrid(Renderer& renderer, const Affine& toScreen) override;

protected:
    bool canSleep() const override { return m_model && m_skinInitialized && QVIsoSprite::canSleep(); }
    void readAheadOwn(int step) const override;

    // Makes the node the main picture and a child, in place of the previous one.
    void setSkinNode(Node* node, int zOrder = 0);
    void setSupportDoubleClick(bool support) { m_supportDoubleClick = support; }
    bool isMirrored() const;

private:
    bool hasSomethingToSteal();
    void buildSkinWhenDue();
    void setOutOfMap(bool outside);

    RefPtr<QVEntity> m_model;
    RefPtr<Node> m_skinNode;
    std::vector<GridPoint> m_tiles;                // the cells of those that it holds
    Rect m_mapBounds;                              // decides only how early the picture is built
    std::map<int, std::function<void()>> m_debts;  // in the order in which they were made
    int m_debtsMade = 0;
    bool m_awaitsCell = false;
    bool m_outOfMap = false;  // part of the footprint has no tile
    bool m_skinInitialized = false;
    bool m_queuedForSkin = false;
    bool m_supportDoubleClick = false;
    bool m_isHighLight = false;
    bool m_overMyContent = false;
};

}  // namespace Tolvane
