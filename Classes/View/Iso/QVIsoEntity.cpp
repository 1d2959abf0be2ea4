/*
 * Ties a map object to its record and keeps its tiles, position and picture in line with it.
 * initData() binds the record and claims tiles, visit() has the picture built when it is due, and
 * dispose() lets go of record and tiles. A move takes several steps: moveToGrid() changes the
 * record alone, setPositionByModel() then moves the view, and initTiles() exchanges the tiles. The
 * view may outlive its record, so the getters here fall back to defaults without one.
 */
#include "View/Iso/QVIsoEntity.h"

#include "Controller/QVGameController.h"
#include "Controller/QVIsoInitManager.h"
#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/QVEntity.h"
#include "Render/Renderer.h"
#include "Util/QVGlobalData.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr float kGridLineWidth = 1.5f;

// None before the game scene is built and while the application shuts down.
QVGameIsoStageLayer* stage() {
    const QVGameController* controller = QVGameController::existing();
    return controller ? controller->getIsoStage() : nullptr;
}

}  // namespace

QVIsoEntity::QVIsoEntity() = default;

QVIsoEntity::~QVIsoEntity() = default;

void QVIsoEntity::initData(QVEntity* record) {
    m_model = record;
    const QVRect footprint = getIsoRect();
    const Point top = QVMap::gridToOpengl(footprint.corner());
    const Point bottom = QVMap::gridToOpengl(footprint.x + footprint.width, footprint.y + footprint.height);
    m_mapBounds = {bottom, Size{bottom.x - top.x, top.y - bottom.y}};
    if (!m_awaitsCell) initTiles();
}

void QVIsoEntity::initDataUnplaced(QVEntity* record) {
    // A member flag rather than an argument, so that a subclass's initData() runs in full while
    // the base, deeper in the same call, skips the tiles.
    m_awaitsCell = true;
    initData(record);
    m_awaitsCell = false;
}

void QVIsoEntity::dispose() {
    // Keeps the view alive until the last step, should the menu or another holder drop its
    // reference on the way.
    const RefPtr<QVIsoEntity> self(this);
    clearTiles();
    if (ClickTips* menu = ClickTips::existing(); menu && menu->getIsoEntity() == this) menu->setIsoEntity(nullptr);
    m_debts.clear();
    m_model.reset();
    // canSleep() requires a record, so a view that has just lost its own must not stay asleep.
    wake();
    setOutOfMap(false);
}

void QVIsoEntity::cleanup() {
    // A virtual call, so a subclass's own dispose() runs as well when the view is removed with
    // clean-up.
    dispose();
    QVIsoSprite::cleanup();
}

const QVBuildingDefault* QVIsoEntity::getBuildingRecord() const {
    return m_model ? m_model->buildingRecord : nullptr;
}

int QVIsoEntity::getItemId() const {
    return m_model ? m_model->itemid : 0;
}

bool QVIsoEntity::isMirrored() const {
    return m_model && m_model->direction == "1";
}

void QVIsoEntity::_initSkin() {
    if (!m_skinInitialized) initSkin();
}

void QVIsoEntity::setSkinNode(Node* node, int zOrder) {
    removeChild(std::exchange(m_skinNode, node));
    addChild(node, zOrder);
}

// On a small screen only what is in sight is built at once, so that loading a large farm does not stall a frame.
void QVIsoEntity::buildSkinWhenDue() {
    // Without a stage there is no view port to test against, so the picture is then built at once.
    const bool mayWait = QVGlobalData::shared()->config.lazySkin && stage();
    if (!mayWait || stage()->getInitViewPort().intersects(m_mapBounds)) {
        _initSkin();
    } else if (!std::exchange(m_queuedForSkin, true)) {
        // visit() comes back here every frame until the picture is built; the flag keeps the view
        // from being queued twice.
        QVIsoInitManager::shared()->add(this);
    }
}

void QVIsoEntity::readAheadOwn(int step) const {
    QVIsoSprite::readAheadOwn(step);
    if (step == 0) __builtin_prefetch(&m_skinInitialized);
}

void QVIsoEntity::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!m_skinInitialized) buildSkinWhenDue();
    // Tested again because the call above may have built the picture, which then appears in this
    // same frame. Otherwise nothing is drawn.
    if (m_skinInitialized) QVIsoSprite::visit(renderer, parentToScreen);
}

void QVIsoEntity::draw(Renderer& renderer, const Affine& toScreen) {
    QVIsoSprite::draw(renderer, toScreen);
    if (getIsDrawGrid() && canMove()) drawIsoGrid(renderer, toScreen);
}

// The sides are not swapped: the lines are mirrored with the rest of the view.
void QVIsoEntity::drawIsoGrid(Renderer& renderer, const Affine& toScreen) {
    const QVBuildingDefault* building = getBuildingRecord();
    if (!building) return;
    const Color4 color = withAlpha(getIsGridToRed() ? colors::kRed : colors::kGreen);
    const auto drawLine = [&](GridPoint from, GridPoint to) {
        renderer.drawLine(cellOffset(from.x, from.y), cellOffset(to.x, to.y), toScreen, color, kGridLineWidth);
    };
    const Footprint& grid = building->grid;
    // The lines run one cell past the footprint at both ends. For a 2x3 grid there are three lines
    // from -1 to 4 and four from -1 to 3.
    for (int x = 0; x <= grid.width; ++x) drawLine({x, -1}, {x, grid.height + 1});
    for (int y = 0; y <= grid.height; ++y) drawLine({-1, y}, {grid.width + 1, y});
}

QVRect QVIsoEntity::getIsoRect() const {
    if (!m_model) return {1, 1, 1, 1};
    const auto covering = [this](int width, int height) {
        return QVRect{m_model->iso_x, m_model->iso_y, width, height};
    };
    if (const auto* building = m_model->buildingRecord) {
        const Footprint& grid = building->grid;
        // A 2x3 building at (10, 7) covers x 10 to 11 and y 7 to 9; mirrored it covers x 10 to 12
        // and y 7 to 8.
        return isMirrored() ? covering(grid.height, grid.width) : covering(grid.width, grid.height);
    }
    if (const auto* garbage = m_model->garbageRecord) return covering(garbage->grid.width, garbage->grid.height);
    if (const auto* garbage = m_model->activityGarbageRecord)
        return covering(garbage->grid.width, garbage->grid.height);
    return covering(1, 1);
}

bool QVIsoEntity::checkOver(int x, int y) const {
    // Without the record test, a disposed view would claim cell (1, 1), the fallback of
    // getIsoRect().
    return m_model && getIsoRect().contains({x, y});
}

bool QVIsoEntity::checkOver(const QVRect& area) const {
    const QVRect own = getIsoRect();
    // Sharing an edge is no overlap: a footprint at x 2 with width 3 ends at 5, and an area that
    // starts at 5 is clear of it.
    return area.x < own.x + own.width && own.x < area.x + area.width && area.y < own.y + own.height &&
           own.y < area.y + area.height;
}

bool QVIsoEntity::checkOver(int x, int y, int radius) const {
    const QVRect own = getIsoRect();
    return Rect{own.x, own.y, own.width, own.height}.intersects({x - radius, y - radius, 2 * radius, 2 * radius});
}

void QVIsoEntity::initTiles() {
    // Claiming appends to m_tiles without freeing anything, so the old cells must go first.
    clearTiles();
    setMapTileOwnership();
}

void QVIsoEntity::setMapTileOwnership() {
    const QVRect footprint = getIsoRect();
    bool outside = false;
    for (int x = footprint.x; x < footprint.x + footprint.width; ++x) {
        for (int y = footprint.y; y < footprint.y + footprint.height; ++y) {
            QVTile* tile = QVTileManager::shared()->getTile(x, y);
            // One missing tile marks the whole view as out of the map, yet the tiles that do exist
            // are still claimed.
            outside |= !tile;
            if (!tile) continue;
            tile->setOwner(this);
            m_tiles.push_back({x, y});
        }
    }
    setOutOfMap(outside);
}

void QVIsoEntity::clearTiles() {
    // Works from the cells stored when claiming, not from the record, so the right tiles are freed
    // even after moveToGrid(). The list is emptied first, which makes a second call do nothing.
    for (const GridPoint cell : std::exchange(m_tiles, {})) QVTileManager::shared()->getTile(cell)->setOwner(nullptr);
}

void QVIsoEntity::setOutOfMap(bool outside) {
    // The stage hears of changes alone, so claiming tiles again on the same side of the border
    // does not register the view twice.
    if (std::exchange(m_outOfMap, outside) == outside || !stage()) return;
    outside ? stage()->setOutTileObject(this) : stage()->removeOutTileObject(this);
}

void QVIsoEntity::moveToGrid(int x, int y) {
    if (!m_model) return;
    m_model->iso_x = x;
    m_model->iso_y = y;
}

void QVIsoEntity::setPositionByModel() {
    if (m_model) setPositionByGrid(m_model->iso_x, m_model->iso_y);
}

void QVIsoEntity::doRotate() {
    if (isMirrored()) setScaleX(-1);
}

void QVIsoEntity::rotate() {
    // Turns the picture but not the record's direction; the footprint's sides swap once that
    // changes too.
    setScaleX(getScaleX() > 0 ? -1.0f : 1.0f);
}

void QVIsoEntity::doToolUpAction(Node*) {
    QVShowScrollingText::showKey("putInRightPlace");
}

}  // namespace Tolvane
