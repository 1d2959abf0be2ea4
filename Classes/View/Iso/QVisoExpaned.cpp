/*
 * Shows a locked parcel as ground sprites and a filled diamond, and ties it to the map's tiles and
 * the shared wall controller. initSkin() asks for a wall on each border cell and onExpaned() gives
 * up the same set, so the parcel's iso rect must not change in between. A tap passes a chain of
 * checks before the purchase dialog is handed this view.
 */
#include "View/Iso/QVisoExpaned.h"

#include <algorithm>

#include "Controller/QVExpanedWallController.h"
#include "Map/QVTileManager.h"
#include "Model/QVGarbages.h"
#include "Render/Renderer.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/EnlargeHome/EnlargeHome.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr int kExpansionLevel = 18;
constexpr Color3 kGround{135, 127, 29};
constexpr Color3 kTouchedGround{195, 189, 125};

std::vector<GridPoint> cellsOf(const QVRect& area) {
    std::vector<GridPoint> cells;
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int y = area.y; y < area.y + area.height; ++y) cells.push_back({x, y});
    }
    return cells;
}

}  // namespace

QVisoExpaned::QVisoExpaned() {
    setClassName("QVisoExpaned");
}

QVisoExpaned::~QVisoExpaned() = default;

QVGarbages* QVisoExpaned::getGarbageModel() const {
    return dynamic_cast<QVGarbages*>(getModel());
}

std::array<Point, 4> QVisoExpaned::corners() const {
    const auto [x, y, width, height] = getIsoRect();
    return {QVMap::gridToOpengl(x, y), QVMap::gridToOpengl(x + width, y), QVMap::gridToOpengl(x + width, y + height),
            QVMap::gridToOpengl(x, y + height)};
}

// Takes one row and one column more than the parcel has, then drops the inner cells. A 3 by 3
// parcel at (0, 0) starts with 16 cells and loses the four from (1, 1) to (2, 2), which leaves 12.
// A neighbour at (3, 0) shares the border cells with x = 3.
std::vector<GridPoint> QVisoExpaned::borderCells() const {
    const auto [x, y, width, height] = getIsoRect();
    std::vector<GridPoint> cells = cellsOf({x, y, width + 1, height + 1});
    const QVRect inside{x + 1, y + 1, width - 1, height - 1};
    std::erase_if(cells, [&](GridPoint cell) { return inside.contains(cell); });
    return cells;
}

// The view itself stays at the map's origin.
void QVisoExpaned::initSkin() {
    for (const GridPoint cell : cellsOf(getIsoRect())) {
        Sprite* ground = CommUtil::imageToSprite("kuodi2.png");
        // The picture is the same for each cell, so one failure ends the loop; the fence is still
        // put up.
        if (!ground) break;
        ground->setAnchorPoint({0.5f, 1.1f});
        ground->setScale(0.5f);
        ground->setPosition(QVMap::gridToOpengl(cell));
        addChild(ground);
    }
    for (const auto [x, y] : borderCells()) QVExpanedWallController::shared()->addWall(x, y);

    const auto [top, right, bottom, left] = corners();
    setDisplayContentRect({left.x, bottom.y, right.x - left.x, top.y - bottom.y});
    QVIsoEntity::initSkin();
}

void QVisoExpaned::setMapTileOwnership() {
    for (const GridPoint cell : cellsOf(getIsoRect())) {
        QVTile* tile = QVTileManager::shared()->getTile(cell);
        if (!tile) continue;
        tile->setexpanedEntity(this);
        m_coveredTiles.emplace_back(tile);
    }
}

void QVisoExpaned::clearTiles() {
    // The member is emptied before the loop runs, so a second call has nothing left to free.
    for (QVTile* tile : std::exchange(m_coveredTiles, {})) tile->setexpanedEntity(nullptr);
}

void QVisoExpaned::draw(Renderer& renderer, const Affine& toScreen) {
    renderer.fillPolygon(corners(), toScreen, withAlpha(m_highlight ? kTouchedGround : kGround));
}

void QVisoExpaned::setHightlight(bool on) {
    if (!isOnFriendsFarm()) m_highlight = on;
}

void QVisoExpaned::onClick() {
    if (!getModel() || isOnFriendsFarm()) return;
    // The order picks the message: is_lock is reported before the level or the neighbouring land
    // is looked at.
    if (getGarbageModel()->is_lock == 1) {
        QVShowScrollingText::showKey("enlargelayer_next");
    } else if (levelCheck_function(kExpansionLevel, localized("levelInfo_enlargeHome"))) {
        return;
    } else if (checkCanExpaned()) {
        EnlargeHome::shared()->initData(this);
        EnlargeHome::shared()->open();
    } else {
        QVShowScrollingText::showKey("NotYet");
    }
}

// Tests only the row just past the far y edge: for a 3 by 3 parcel at (6, 9) these are (6, 12),
// (7, 12) and (8, 12). One open tile is enough, and a cell without a tile counts as closed.
bool QVisoExpaned::checkCanExpaned() const {
    const auto [x, y, width, height] = getIsoRect();
    return std::ranges::any_of(cellsOf({x, y + height, width, 1}), [](GridPoint cell) {
        const QVTile* tile = QVTileManager::shared()->getTile(cell);
        return tile && tile->getisExpaned();
    });
}

void QVisoExpaned::onExpaned() {
    if (!getModel()) return;
    clearTiles();
    for (const auto [x, y] : borderCells()) QVExpanedWallController::shared()->destoryWall(x, y);
    // Comes last, since leaving the parent may drop the last reference to this view.
    removeFromParent();
}

}  // namespace Tolvane
