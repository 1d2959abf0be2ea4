#include <cmath>

#include "Action/Actions.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Controller/QVTextureController.h"
#include "Database/Records.h"
#include "Ext/QVViewport.h"
#include "Map/QVLayerUtil.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr std::uint32_t kHoldMillis = 100;
constexpr float kHoldFadeSeconds = 0.1f;
constexpr Point kHoldMarkOffset{0, 120};  // clear of the finger
constexpr float kHoldDrift = 1;           // points in one event

constexpr double kEdgeZone = 0.3;  // of the window, on each side
constexpr double kFastestEdgeScroll = 40;

// Grows from nothing at the inner border of an edge zone to the fastest at the window's edge.
int edgeScrollSpeed(double position, double extent) {
    const double zone = kEdgeZone * extent;
    if (position < zone) return static_cast<int>((1 - position / zone) * -kFastestEdgeScroll);
    if (position > extent - zone) return static_cast<int>((1 - (extent - position) / zone) * kFastestEdgeScroll);
    return 0;
}

void placeAt(QVIsoEntity& view, GridPoint cell) {
    view.setPosition(QVMap::gridToOpengl(cell));
    if (auto* workshop = dynamic_cast<QVIsoWorkshop*>(&view)) workshop->resetRipeContainPosition();
}

// The layers hold the view in turn; a clean-up would dispose it.
void moveInto(Node& layer, QVIsoEntity& view) {
    const RefPtr<QVIsoEntity> held(&view);
    view.removeFromParent(false);
    layer.addChild(&view);
}

// An animal stops walking while it is lifted; anything else shows its footprint.
void setLifted(QVIsoEntity& view, bool lifted) {
    if (auto* animal = dynamic_cast<QVIsoNewAnimal*>(&view)) {
        lifted ? PetManger::shared()->setMoveableState(animal) : PetManger::shared()->cancelMoveableState(animal);
    } else {
        view.setIsDrawGrid(lifted);
    }
}

}  // namespace

void QVGameIsoStageLayer::beginHold(Touch* touch) {
    m_heldTouch.reset();
    if (touch->getId() > 0) return unschedule(&QVGameIsoStageLayer::onMoveCheck);  // a pinch lifts nothing
    if (isPopupOpen(ContainerTag::kFriendBar) || isPopupOpen(ContainerTag::kShop)) return;
    if (QVGameController::shared()->isVisitFriendHome()) return;
    if (!m_isMoving) {
        ClickTips::shared()->close();
        ClickTips::shared()->setIsoHighLight(false);
    }
    m_heldTouch = touch;
    m_touchBeginTime = CommUtil::getNowTime();
    schedule(&QVGameIsoStageLayer::onMoveCheck);
}

void QVGameIsoStageLayer::onMoveCheck() {
    const Node* cursors = UIUtil::getContainerByTag(ContainerTag::kCursorLayer);
    if (!m_heldTouch || m_movingEntity || (cursors && cursors->getChildrenCount() > 0)) return;
    if (QVGlobalData::shared()->touchOnToolMenu) return;  // see endTouchTakenByToolMenu
    if (CommUtil::getNowTime() - m_touchBeginTime > kHoldMillis) onMove(*m_heldTouch);
}

void QVGameIsoStageLayer::onMove(const Touch& touch) {
    QVIsoEntity* view = viewAt(touch.getLocation());
    if (!view || !view->canMove()) return;
    Sprite* mark = QVTextureController::shared()->createSpriteTryFromSheet("MoveProgressUI.png");
    if (!mark) return;
    mark->setPosition(convertToNodeSpace(touch.getLocation()) + kHoldMarkOffset);
    mark->setOpacity(0);
    m_movableLayer->addChild(mark, ContainerTag::kHoldProgress, ContainerTag::kHoldProgress);
    mark->runAction(act::sequence({act::fadeIn(kHoldFadeSeconds), act::fadeOut(kHoldFadeSeconds),
                                   act::call(this, &QVGameIsoStageLayer::onEnterMoving)}));
    m_movingEntity = view;
    m_holdEnded = false;
    m_touchMoveCount = m_touchEndCount = 0;
    m_tint._buildingTint(*view);
}

void QVGameIsoStageLayer::cancelHold() {
    m_tint._stopBuildingTint(*m_movingEntity);
    m_heldTouch.reset();
    m_movingEntity.reset();
    _removeArrow();
}

void QVGameIsoStageLayer::_removeArrow() {
    m_movableLayer->removeChildByTag(ContainerTag::kHoldProgress);
}

void QVGameIsoStageLayer::onEnterMoving() {
    if (!m_movingEntity) return;
    m_holdEnded = true;
    QVIsoEntity& view = *m_movingEntity;
    if (!view.getModel()) return cancelHold();  // it has left the map meanwhile
    if (view.getModel()->targeted && dynamic_cast<QVIsoWorkshop*>(&view)) {
        QVShowScrollingText::showKey("monkeyAimedTip");
        return;
    }
    m_isMoving = true;
    m_oldIsoRect = view.getIsoRect();
    _removeArrow();  // before a view whose data id is the mark's tag joins it
    moveInto(*m_movableLayer, view);
    UIUtil::setCursorDragging(true);
    setLifted(view, true);
    _showRotateTick();
    if (view.isLinkIso()) QVIsoDecLinkController::shared()->endRefreshIso(&view);
}

void QVGameIsoStageLayer::_showRotateTick() {
    const QVBuildingDefault* record = m_movingEntity->getBuildingRecord();
    if (!record || record->type == ItemType::kPasture || record->type == "animal") return;
    const bool isStorage = record->id == ItemId::kSeedStorage || record->id == ItemId::kMaterialStorage;
    if (record->type != ItemType::kDecoration || isStorage) {
        ClickTips::shared()->showRotate(m_movingEntity, {{"refreshBtn", ToolKind::Rotate}});
        return;
    }
    const auto* decoration = dynamic_cast<QVIsoDecoration*>(m_movingEntity.get());
    if (!decoration || !decoration->getIsDoingInteraction()) ClickTips::shared()->show(m_movingEntity, record->id);
}

void QVGameIsoStageLayer::dragSelection(const Touch& touch) {
    ++m_touchMoveCount;
    if (!m_isMoving) {
        const Point drift = touch.getDelta();
        if (std::abs(drift.x) > kHoldDrift || std::abs(drift.y) > kHoldDrift) cancelHold();
        return;
    }
    QVIsoEntity& view = *m_movingEntity;
    UIUtil::setCursorDragging(true);
    const GridPoint cell = snappedCellAt(m_lastTouchPos, view);
    const bool placeable = hoverAt(view, cell);
    _moveAndMapScroll(m_lastTouchPos);
    if (!m_edgeScrollStep) relink(view, cell, placeable);
}

// A press lifted before its animation has run out is a tap, however long it was: most clicks of a mouse, and many
// taps of a finger, outlast the 100 ms after which the press selects the view.
void QVGameIsoStageLayer::releaseSelection(QVIsoEntity* touched) {
    const bool endsTheLongPress = ++m_touchEndCount == 1 && m_touchMoveCount == 0;
    if (!m_isMoving) {
        const bool isTap = !m_holdEnded;
        cancelHold();
        if (isTap) endPlainTouch(touched);
        return;
    }
    if (!std::exchange(m_touchOnToolMenu, false) && !endsTheLongPress) _doMove();
}

void QVGameIsoStageLayer::_doMove() {
    QVIsoEntity& view = *m_movingEntity;
    const GridPoint cell = snappedCellAt(m_lastTouchPos, view);
    if (!canStandAt(view, cell)) return returnToLastPlace();
    placeAt(view, cell);
    view.moveToGrid(cell.x, cell.y);
    m_oldIsoRect = view.getIsoRect();
}

void QVGameIsoStageLayer::returnToLastPlace() {
    QVIsoEntity& view = *m_movingEntity;
    placeAt(view, m_oldIsoRect.corner());
    relink(view, m_oldIsoRect.corner(), true);
    if (view.isLinkIso()) QVIsoDecLinkController::shared()->endRefreshIso(&view);
    ClickTips::shared()->updatePosition(true);
    m_tint._buildingTint(view);
}

void QVGameIsoStageLayer::endMoved(Touch* touch) {
    if (!m_isMoving) return;
    const GridPoint cell = cellAt(touch->getLocation());
    if (m_movingEntity->checkOver(cell.x, cell.y)) return;
    if (isPopupOpen(ContainerTag::kToolMenu) && ClickTips::shared()->isTouchInTipButtons(touch)) {
        m_touchOnToolMenu = true;
    } else {
        forceStopMoveEntity();
    }
}

void QVGameIsoStageLayer::forceStopMoveEntity() {
    if (!m_isMoving) return;
    const RefPtr<QVIsoEntity> view = m_movingEntity;
    if (!canStandAt(*view, QVMap::openGlToGrid(view->getPosition()))) returnToLastPlace();

    const QVBuildingDefault* record = view->getBuildingRecord();
    moveInto(record && record->baseType == "road" ? *m_floorLayer : *m_buildingLayer, *view);
    const GridPoint cell = QVMap::openGlToGrid(view->getPosition());
    view->moveToGrid(cell.x, cell.y);
    view->initTiles();
    if (view->isLinkIso()) QVIsoDecLinkController::shared()->endRefreshIso(view);
    QVGameController::shared()->doMoved(m_buildingLayer, view);
    QVLayerUtil::shared()->renderScene(m_buildingLayer);

    m_tint._stopBuildingTint(*view);
    setLifted(*view, false);
    moveStateRefresh();
}

void QVGameIsoStageLayer::moveStateRefresh() {
    if (ClickTips* menu = ClickTips::existing()) menu->close();
    m_isMoving = false;
    m_movingEntity.reset();
    m_touchOnToolMenu = false;
    m_touchMoveCount = m_touchEndCount = 0;
    m_tint.forget();
}

GridPoint QVGameIsoStageLayer::adjustGrid(GridPoint cell, const QVIsoEntity* view) {
    const QVBuildingDefault* record = view ? view->getBuildingRecord() : nullptr;
    return record ? adjustGrid(cell, record->align_grid) : cell;
}

GridPoint QVGameIsoStageLayer::adjustGrid(GridPoint cell, int step) {
    return step > 1 ? GridPoint{cell.x / step * step, cell.y / step * step} : cell;
}

GridPoint QVGameIsoStageLayer::snappedCellAt(Point screen, const QVIsoEntity& view) const {
    return adjustGrid(cellAt(screen), &view);
}

bool QVGameIsoStageLayer::canStandAt(QVIsoEntity& view, GridPoint cell) const {
    return QVGameController::shared()->canMoveCheck(m_buildingLayer, &view, cell);
}

// Shows the view at the cell, tinted by whether it may stand there, and answers that.
bool QVGameIsoStageLayer::hoverAt(QVIsoEntity& view, GridPoint cell) {
    placeAt(view, cell);
    const bool placeable = canStandAt(view, cell);
    m_tint._redOrTint(view, placeable);
    return placeable;
}

// Fences join by their tiles, so a dragged piece takes its cell at once, to show how it would join.
void QVGameIsoStageLayer::relink(QVIsoEntity& view, GridPoint cell, bool placeable) {
    if (!view.isLinkIso()) return;
    if (placeable) {
        view.moveToGrid(cell.x, cell.y);
        view.initTiles();
    } else {
        view.clearTiles();
    }
    QVIsoDecLinkController::shared()->refreshIsoDec(&view);
}

// A finger that rests in an edge zone scrolls the map, but only on an axis on which it has come into the zone from the
// middle: a person who drags an item out of the shop, or lifts a building, near an edge and holds it still over the
// spot they chose must not see the spot slide away under it.
void QVGameIsoStageLayer::_moveAndMapScroll(Point screen) {
    armEdgeZones(screen, false);
    const Point step{m_edgeArmedX ? edgeScrollSpeed(screen.x, m_winSize.width) : 0,
                     m_edgeArmedY ? edgeScrollSpeed(screen.y, m_winSize.height) : 0};
    m_edgeScrollStep = step == Point{} ? std::nullopt : std::optional(step);
}

void QVGameIsoStageLayer::armEdgeZones(Point screen, bool afresh) {
    const bool clearAcross = edgeScrollSpeed(screen.x, m_winSize.width) == 0;
    const bool clearAlong = edgeScrollSpeed(screen.y, m_winSize.height) == 0;
    m_edgeArmedX = clearAcross || (!afresh && m_edgeArmedX);
    m_edgeArmedY = clearAlong || (!afresh && m_edgeArmedY);
}

void QVGameIsoStageLayer::followEdgeScroll() {
    if (!m_edgeScrollStep) return;
    QVIsoEntity* view = m_isMoving ? m_movingEntity.get() : dynamic_cast<QVIsoEntity*>(getShopItem());
    if (!view) return;
    const GridPoint cell = snappedCellAt(m_lastTouchPos, *view);
    relink(*view, cell, hoverAt(*view, cell));
    QVGameController::shared()->getMapViewport()->scrollBy(*m_edgeScrollStep);
}

}  // namespace Tolvane
