/*
 * Draws the cell borders as white lines, each grid end being projected to the screen's isometric
 * layout by gridToOpengl.
 */
#include "Map/IsoGrid.h"

#include "Map/QVTileManager.h"
#include "Render/Renderer.h"

namespace Tolvane {

void IsoGrid::draw(Renderer& renderer, const Affine& toScreen) {
    const auto line = [&](GridPoint from, GridPoint to) {
        renderer.drawLine(QVMap::gridToOpengl(from), QVMap::gridToOpengl(to), toScreen, withAlpha(colors::kWhite));
    };
    const int columns = QVTileManager::kCells.width;
    const int rows = QVTileManager::kCells.height;
    // The last index is included, since the far edge of the last column needs a line too.
    for (int x = QVMap::GRID_BOUND_MIN_X; x <= columns; ++x) line({x, 0}, {x, rows});
    for (int y = QVMap::GRID_BOUND_MIN_Y; y <= rows; ++y) line({0, y}, {columns, y});
}

}  // namespace Tolvane
