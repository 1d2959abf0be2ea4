#pragma once

#include <cstdint>
#include <optional>

#include "Map/GridPoint.h"
#include "View/Layer/DragTint.h"
#include "View/Layer/QVLayer.h"

namespace engine {
class SpriteBatchNode;
}

namespace Tolvane {

class QVIsoEntity;
class QVLayerBG;
class QVPopup;
class QVisoExpaned;

// The map stage: everything on the farm map, in a fixed stack of layers that the camera moves and scales as one.
// It ticks the map views, finds the one under a finger, and turns touches into taps, moves and drops from the shop.
// Points are the stage's own unless they are called screen points.
class QVGameIsoStageLayer : public QVLayer {
public:
    // The layer's scale below which the map's sheets are read from their copies of a quarter of their size: where
    // fewer than half a screen pixel falls to a texel of the sheets, a filtered read skips texels, and the copies
    // are the nearer in size (under a half on one side, over two on the other, reckoned in halvings). Never at or
    // above home, which small screens have below that. Wherever a pinch out comes to rest (1.3 times the least zoom,
    // 0.35 of home on a screen of 1024 x 768, 0.47 on one of 1280 x 720, 0.73 on one of 480 x 320) is below it.
    static float quarterCopiesBelow();

    static QVGameIsoStageLayer* create();
    QVGameIsoStageLayer();
    ~QVGameIsoStageLayer() override;
    bool init() override;

    // The layers, from the bottom up
    QVLayerBG* getBgLayer() const { return m_bgLayer; }
    Layer* getFloorLayer() const { return m_floorLayer; }                    // roads
    SpriteBatchNode* getFloorWallLayer() const { return m_floorWallLayer; }  // the fences of locked land
    Layer* getGridLayer() const { return m_gridLayer; }
    Layer* getBuildingLayer() const { return m_buildingLayer; }
    Layer* getAnimationLayer() const { return m_animationLayer; }
    Layer* getMovableLayer() const { return m_movableLayer; }
    Layer* getProductLayer() const { return m_productLayer; }

    // The map views
    // Adds only for ContainerTag::kBuilding; a child tag of 0 is none. `resort` rebuilds the depth order.
    void addIsoObject(Node* node, int layerTag, int childTag, bool resort);
    // Those of the building layer, in its order.
    std::vector<QVIsoEntity*> getViews() const;
    std::vector<QVIsoEntity*> getEntitiesByItemId(int itemId) const;
    std::vector<QVIsoEntity*> getEntitiesByItemId(std::string_view itemId) const;
    Node* getDispNode(int dataId) const;
    // Views that stand partly outside the tile grid list themselves here.
    void setOutTileObject(QVIsoEntity* view);
    void removeOutTileObject(QVIsoEntity* view);
    const std::vector<RefPtr<QVIsoEntity>>& getOutTileArray() const { return m_outTileArray; }
    // Empties the map for another farm. A move or a drag under way is abandoned without a command.
    void dispose();

    // Ticks, from the game scene
    void onEnterFrame();
    void onGameTick();

    // What the window shows, as of the last frame
    Rect getViewPort() const { return m_viewPort; }
    // A view that reaches into this builds its picture at once.
    Rect getInitViewPort() const { return m_initViewPort; }
    Size getWinSize() const { return m_winSize; }
    float getMapScaleRate() const { return m_mapScaleRate; }
    void setMapScaleRate(float rate) { m_mapScaleRate = rate; }
    // Animated camera moves.
    void panMap(Point point, Callback* onArrived, Point offset = {});
    void panMap(const Node* node, Callback* onArrived, Point offset = {});
    void panMap(int dataId, Callback* onArrived, Point offset = {});

    // Picking
    // What a touch at (x, y) means: by footprint first, then by picture. None unless its picture is built.
    QVIsoEntity* getObjectByPoint(float x, float y) const;
    // The same question, answered from the tiles.
    QVIsoEntity* getObjectByPoint(Point point) const;
    QVIsoEntity* getObjectByGrid(Point point, GridPoint cell) const;
    QVIsoEntity* getIsoOutTiles(GridPoint cell) const;
    // The screen point of the latest touch event on the map.
    Point getLastTouchPos() const { return m_lastTouchPos; }
    void setLastTouchPos(Point screen) { m_lastTouchPos = screen; }

    // Move mode: a long press lifts a view, each drag parks it, and a touch elsewhere puts it down for good.
    bool getIsMoving() const { return m_isMoving; }
    QVIsoEntity* getMovingEntity() const { return m_movingEntity; }
    // Puts the lifted view down and sends the move.
    void forceStopMoveEntity();
    // A shop item carried over the map goes back unbought, as when its touch is cancelled; false when none is.
    bool putBackShopItem();
    // Leaves move mode without touching the view.
    void moveStateRefresh();
    // Snaps to the view's "align_grid", or to multiples of a step.
    static GridPoint adjustGrid(GridPoint cell, const QVIsoEntity* view);
    static GridPoint adjustGrid(GridPoint cell, int step);

    // Buying: the shop puts its item into the movable layer under ContainerTag::kShopItem and sets this flag.
    bool getIsBuy() const { return m_isBuy; }
    void setIsBuy(bool buying) { m_isBuy = buying; }
    void dobuyEntityAct(QVIsoEntity* view);
    void dobuyAnimalAct(QVIsoEntity* house, Node* animal);
    // Gives a dropped animal to the house that it is meant for.
    void doToolUpAction(GridPoint cell, Node* animal);
    // Where a bought pet was dropped; only the first to ask gets it.
    std::optional<GridPoint> takePetDropCell() { return std::exchange(m_petDropCell, std::nullopt); }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToScreen) override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onTouchesMoved(const TouchSet& touches) override;
    void onTouchesEnded(const TouchSet& touches) override;
    void onTouchesCancelled(const TouchSet& touches) override;

private:
    // QVGameIsoStageLayer.cpp
    template <class T>
    T* addLayer(T* layer, int tag);
    static std::vector<QVIsoEntity*> viewsIn(const Node& layer);
    void tickViews(void (QVIsoEntity::*tick)());
    void abandonGestures();

    // QVGameIsoStageLayerPicking.cpp
    GridPoint cellAt(Point screen) const;
    QVIsoEntity* viewAt(Point screen) const;
    QVIsoEntity* getAnimationObjectByPoint(Point point) const;
    QVIsoEntity* shownAt(Point point) const;
    QVIsoEntity* pick(Point point) const;
    static QVisoExpaned* lockedParcelAt(GridPoint cell);

    // QVGameIsoStageLayerTouches.cpp
    bool isPopupOpen(int tag) const;
    void highlightParcel(QVisoExpaned* parcel);
    bool isDoubleTapOnGround(const Touch& touch, const QVIsoEntity* touched);
    bool hasADialogOpenedSinceTheTouchBegan() const;
    void endPlainTouch(QVIsoEntity* touched);
    void endTouchTakenByToolMenu();
    void takeBackShopItem(Node& item);
    void clickHandler(QVIsoEntity* view);
    void clickHandlerCB();

    // QVGameIsoStageLayerMoving.cpp
    void beginHold(Touch* touch);
    void onMoveCheck();
    void onMove(const Touch& touch);
    void cancelHold();
    void _removeArrow();
    void onEnterMoving();
    void _showRotateTick();
    void dragSelection(const Touch& touch);
    void releaseSelection(QVIsoEntity* touched);
    void _doMove();
    void returnToLastPlace();
    void endMoved(Touch* touch);
    // Shared with the drag from the shop.
    GridPoint snappedCellAt(Point screen, const QVIsoEntity& view) const;
    bool canStandAt(QVIsoEntity& view, GridPoint cell) const;
    bool hoverAt(QVIsoEntity& view, GridPoint cell);
    static void relink(QVIsoEntity& view, GridPoint cell, bool placeable);
    void _moveAndMapScroll(Point screen);
    void armEdgeZones(Point screen, bool afresh);
    void followEdgeScroll();

    // QVGameIsoStageLayerBuying.cpp
    Node* getShopItem() const;
    void dragShopItem(Node& item);
    void dropShopItem(Node& item);
    void dropShopView(QVIsoEntity& view);
    void rejectShopView(QVIsoEntity& view);
    bool dropPetAt(GridPoint cell, QVIsoEntity& pet);

    QVLayerBG* m_bgLayer = nullptr;
    Layer* m_floorLayer = nullptr;
    SpriteBatchNode* m_floorWallLayer = nullptr;
    Layer* m_gridLayer = nullptr;
    Layer* m_buildingLayer = nullptr;
    Layer* m_animationLayer = nullptr;
    Layer* m_movableLayer = nullptr;
    Layer* m_productLayer = nullptr;
    std::vector<RefPtr<QVIsoEntity>> m_outTileArray;

    Rect m_viewPort;
    Rect m_initViewPort;
    Size m_winSize;
    float m_mapScaleRate = 0;

    // Touches and taps; times are milliseconds of the device.
    Point m_lastTouchPos;
    bool m_movedFar = false;
    std::optional<std::uint32_t> m_touchEndTime;
    WeakPtr<QVisoExpaned> m_highlightedParcel;
    WeakPtr<QVPopup> m_popupAtTouchStart;
    RefPtr<QVIsoEntity> m_pendingClickEntity;  // waits for a second tap
    std::uint32_t m_lastClickTime = 0;
    bool m_isDoubleClick = false;

    // The long press and move mode
    RefPtr<Touch> m_heldTouch;  // while the press is being timed
    std::uint32_t m_touchBeginTime = 0;
    RefPtr<QVIsoEntity> m_movingEntity;  // selected by the press, and lifted once m_isMoving is set
    bool m_isMoving = false;
    bool m_holdEnded = false;  // the press's animation has run out, whether or not move mode came of it
    bool m_touchOnToolMenu = false;
    int m_touchMoveCount = 0;  // since the selection
    int m_touchEndCount = 0;
    QVRect m_oldIsoRect;  // the last place where it could stand
    DragTint m_tint;
    std::optional<Point> m_edgeScrollStep;  // points a frame, while the finger is near an edge
    // Whether the finger has been clear of the edge zones across (x) and along (y) since the touch began: a drag
    // that starts in a zone, as every one out of the shop does, scrolls only once it has come out of it.
    bool m_edgeArmedX = false;
    bool m_edgeArmedY = false;

    bool m_isBuy = false;
    std::optional<GridPoint> m_petDropCell;
};

}  // namespace Tolvane
