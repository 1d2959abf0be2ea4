/*
 * Builds the map stage as a stack of tagged layers, links it to the camera and the touch input,
 * and passes frame and game ticks to the views on the building layer. On each visit it works out
 * which part of the map is seen and whether the small texture copies are used. Lookups by item or
 * data id search the building layer only. dispose() empties the stage in a fixed order but leaves
 * the layers themselves in place.
 */
#include "View/Layer/QVGameIsoStageLayer.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVInputController.h"
#include "Ext/QVViewport.h"
#include "Map/QVLayerUtil.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/QVEntity.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Scene/NodeCast.h"
#include "Scene/SpriteBatchNode.h"
#include "Util/QVGlobalData.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/Containers.h"
#include "View/Layer/MapSheets.h"
#include "View/Layer/QVLayerBG.h"
#include "View/Layer/ViewLayer.h"

namespace Tolvane {

namespace {

constexpr int kTouchPriority = 7;
constexpr GridPoint kFirstCellInView{1, 12};
constexpr float kInitMargin = 320;               // to the left and below only
constexpr float kCopiesDecodedAheadFrom = 1.5f;  // times the scale below which the quarter copies are read

QVViewport* camera() {
    return QVGameController::shared()->getMapViewport();
}

}  // namespace

QVGameIsoStageLayer* QVGameIsoStageLayer::create() {
    return make<QVGameIsoStageLayer>();
}

QVGameIsoStageLayer::QVGameIsoStageLayer() = default;

QVGameIsoStageLayer::~QVGameIsoStageLayer() = default;

template <class T>
T* QVGameIsoStageLayer::addLayer(T* layer, int tag) {
    if (layer) layer->setAnchorPoint({0, 0});
    addChild(layer, tag, tag);
    return layer;
}

bool QVGameIsoStageLayer::init() {
    m_bgLayer = addLayer(make<QVLayerBG>(), ContainerTag::kBackground);
    if (!m_bgLayer) return false;
    // Takes back the tag that addLayer() gave, so a search for kBackground doesn't find this
    // layer; the z order was already set by addChild().
    m_bgLayer->setTag(kNoTag);
    m_floorLayer = addLayer(make<ViewLayer>(), ContainerTag::kFloor);
    m_floorWallLayer = addLayer(SpriteBatchNode::create(MapSheet::kScenery), ContainerTag::kFloorWall);
    m_gridLayer = addLayer(make<QVLayerGrid>(), ContainerTag::kGrid);
    m_buildingLayer = addLayer(make<QVLayerBuilding>(), ContainerTag::kBuilding);
    m_animationLayer = addLayer(make<QVLayerAnimation>(), ContainerTag::kAnimation);
    m_movableLayer = addLayer(make<QVLayerMovable>(), ContainerTag::kMovable);
    m_productLayer = addLayer(Layer::create(), ContainerTag::kProduct);
    return true;
}

void QVGameIsoStageLayer::onEnter() {
    m_winSize = Director::shared()->getWinSize();
    QVLayer::onEnter();
    camera()->setMapSize(m_bgLayer->getMapSize());
    camera()->scrollTo(UIUtil::moveToCenterPostion(QVMap::gridToOpengl(kFirstCellInView)));
    setTouchPriority(kTouchPriority);
    QVInputController::shared()->addStandardTouchEnabledLayer(this);
}

void QVGameIsoStageLayer::onExit() {
    // existing() may give null, and then there is nothing to sign off from.
    if (QVInputController* input = QVInputController::existing()) input->removeStandardTouchEnabledLayer(this);
    QVLayer::onExit();
}

void QVGameIsoStageLayer::visit(Renderer& renderer, const Affine& parentToScreen) {
    const float zoom = camera()->getCurZoomScale();
    // Converts the window from screen to map units. With the layer at (-600, -300), a zoom of 0.5
    // and a window of 1000 by 600, the origin is (1200, 600) and the size 2000 by 1200.
    m_viewPort = {-getPosition() / zoom, m_winSize / zoom};
    // Joining the view with a copy of itself moved left and down widens it on those two sides: the
    // example above becomes origin (880, 280) and size 2320 by 1520.
    m_initViewPort = m_viewPort.united({m_viewPort.origin - Point{kInitMargin, kInitMargin}, m_viewPort.size});
    // Zoomed far out, the map's pictures are drawn at about a quarter of their pixels, and their quarter copies are
    // nearer to what is seen; nearer home they are read as made.
    const float below = quarterCopiesBelow();
    // On the way out, the copies are decoded on other threads, so that the frame that first reads them waits for none.
    if (getScale() < below * kCopiesDecodedAheadFrom) {
        for (const auto& [sheet, index] : MapSheet::kQuarterCopies)
            TextureCache::shared()->paintQuarterCopyAhead(sheet);
    }
    // The earlier setting is kept and put back after the children are drawn, so that whatever is
    // drawn after the stage isn't affected.
    const bool before = renderer.setMinified(getScale() < below);
    QVLayer::visit(renderer, parentToScreen);
    renderer.setMinified(before);
}

float QVGameIsoStageLayer::quarterCopiesBelow() {
    constexpr float kScreenPixelsATexel = 0.5f;
    // The lower limit wins. With a view scale of 2 and a resolution rate of 0.4 the result is
    // 0.25; with a view scale of 1 it is 0.4.
    return std::min(kScreenPixelsATexel / GLView::shared()->getScale(), QVViewport::getResolutionRate());
}

void QVGameIsoStageLayer::addIsoObject(Node* node, int layerTag, int childTag, bool resort) {
    if (layerTag == ContainerTag::kBuilding) {
        childTag != 0 ? m_buildingLayer->addChild(node, 0, childTag) : m_buildingLayer->addChild(node);
    }
    if (resort) QVLayerUtil::shared()->renderScene(m_buildingLayer);
}

std::vector<QVIsoEntity*> QVGameIsoStageLayer::getViews() const {
    return viewsIn(*m_buildingLayer);
}

// Looks at direct children only. The returned pointers hold no reference, so use them before
// anything can remove the views.
std::vector<QVIsoEntity*> QVGameIsoStageLayer::viewsIn(const Node& layer) {
    std::vector<QVIsoEntity*> views;
    for (Node* child : layer.getChildren()) {
        if (auto* view = nodeCast<QVIsoEntity>(child)) views.push_back(view);
    }
    return views;
}

std::vector<QVIsoEntity*> QVGameIsoStageLayer::getEntitiesByItemId(int itemId) const {
    std::vector<QVIsoEntity*> views = getViews();
    // A view without a model is dropped before its item id is asked for.
    std::erase_if(views,
                  [itemId](const QVIsoEntity* view) { return !view->getModel() || view->getItemId() != itemId; });
    return views;
}

std::vector<QVIsoEntity*> QVGameIsoStageLayer::getEntitiesByItemId(std::string_view itemId) const {
    return getEntitiesByItemId(toInt(itemId));
}

Node* QVGameIsoStageLayer::getDispNode(int dataId) const {
    const bool known = std::ranges::any_of(getViews(), [dataId](const QVIsoEntity* view) {
        return view->getModel() && view->getModel()->dataid == dataId;
    });
    // The scan only proves that a view with this data id exists; the node itself is found by tag.
    // A view must therefore sit in the layer under its data id as its tag, or null comes back.
    return known ? m_buildingLayer->getChildByTag(dataId) : nullptr;
}

void QVGameIsoStageLayer::setOutTileObject(QVIsoEntity* view) {
    m_outTileArray.emplace_back(view);
}

void QVGameIsoStageLayer::removeOutTileObject(QVIsoEntity* view) {
    std::erase(m_outTileArray, view);
}

void QVGameIsoStageLayer::dispose() {
    // Debts are paid while the views are still in their layers. The movable layer counts too, as
    // it holds a view that is being moved, and abandonGestures() empties it just below.
    for (const Layer* layer : {m_buildingLayer, m_movableLayer}) {
        for (Node* child : layer->getChildren()) {
            if (auto* view = nodeCast<QVIsoEntity>(child)) view->payDebts();
        }
    }
    abandonGestures();
    QVTileManager::shared()->disposeGrid();
    for (Node* layer : std::initializer_list<Node*>{m_buildingLayer, m_floorLayer, m_floorWallLayer, m_productLayer}) {
        layer->removeAllChildren();
    }
    m_outTileArray.clear();
}

// Drops whatever a touch had under way: the held touch, the moved view, a purchase, edge
// scrolling, the highlighted parcel and the pending click. The shared shop and cursor flags are
// cleared as well, since they live outside this layer and would outlast it.
void QVGameIsoStageLayer::abandonGestures() {
    m_heldTouch.reset();
    m_movableLayer->removeAllChildren();
    moveStateRefresh();
    m_isBuy = false;
    m_edgeScrollStep.reset();
    m_edgeArmedX = m_edgeArmedY = false;
    m_highlightedParcel.reset();
    m_pendingClickEntity.reset();
    QVGlobalData::shared()->shopItemPicked = false;
    UIUtil::setCursorDragging(false);
}

void QVGameIsoStageLayer::onEnterFrame() {
    followEdgeScroll();
    tickViews(&QVIsoEntity::onEnterFrame);
}

void QVGameIsoStageLayer::onGameTick() {
    tickViews(&QVIsoEntity::onGameTick);
}

void QVGameIsoStageLayer::tickViews(void (QVIsoEntity::*tick)()) {
    for (Node* child : ViewLayer::wakefulChildren(*m_buildingLayer)) {
        // One view's tick may remove another.
        if (!child->isVisible() || child->getParent() != m_buildingLayer) continue;
        // A view gets no tick until its skin is initialized.
        if (auto* view = nodeCast<QVIsoEntity>(child); view && view->isSkinInitialized()) (view->*tick)();
    }
}

void QVGameIsoStageLayer::panMap(Point point, Callback* onArrived, Point offset) {
    // The point is in map units and scales with the zoom, while the offset is in screen units. At
    // a zoom of 0.5, a point of (100, 0) moves the map by 50 and an offset of (20, 0) by the full
    // 20.
    camera()->scrollTo(getPosition() - point * camera()->getCurZoomScale() - offset, onArrived, true);
}

void QVGameIsoStageLayer::panMap(const Node* node, Callback* onArrived, Point offset) {
    const Point centred = UIUtil::moveToCenterPostion(node->getPosition());
    // Here the offset is in map units, unlike in the overload above: at a zoom of 0.5, an offset
    // of 20 moves the map by 10.
    camera()->scrollTo(centred - offset * camera()->getCurZoomScale(), onArrived, true);
}

void QVGameIsoStageLayer::panMap(int dataId, Callback* onArrived, Point offset) {
    verify(dataId != 0, "no data id");
    const Node* node = getDispNode(dataId);
    verify(node != nullptr, "no view has that data id");
    // With no node found nothing scrolls, and onArrived isn't passed on.
    if (node) panMap(node, onArrived, offset);
}

}  // namespace Tolvane
