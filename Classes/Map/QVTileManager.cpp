/*
 * Hands out the map's tiles from a table that starts with null slots, and empties the tiles in
 * place for reuse.
 */
#include "Map/QVTileManager.h"

namespace Tolvane {

QVTileManager::QVTileManager() : m_tiles(kTileCount) {}

QVTile* QVTileManager::getTile(GridPoint cell) {
    if (!kCells.contains(cell)) return nullptr;
    RefPtr<QVTile>& tile = m_tiles[indexOf(cell)];
    if (!tile) {
        tile = makeRef<QVTile>();
        tile->setGrid(cell.x - kCells.x, cell.y - kCells.y);
    }
    return tile.get();
}

QVTile* QVTileManager::getTile(int x, int y, Mode mode) {
    // Indices 14, 20 name cell (0, 0).
    return getTile(mode == Mode::Cell ? GridPoint{x, y} : kCells.corner() + GridPoint{x, y});
}

void QVTileManager::disposeGrid() {
    for (QVTile* tile : m_tiles) {
        // Slots that were never asked for are still null.
        if (tile) tile->dispose();
    }
}

}  // namespace Tolvane
