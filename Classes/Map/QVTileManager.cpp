#include "Map/QVTileManager.h"

namespace Tolvane {

QVTileManager::QVTileManager() : m_tiles(kTileCount) {
    for (int index = 0; index < kTileCount; ++index) {
        m_tiles[index] = makeRef<QVTile>();
        m_tiles[index]->setGrid(index / kCells.height, index % kCells.height);
    }
}

QVTile* QVTileManager::getTile(GridPoint cell) {
    return kCells.contains(cell) ? m_tiles[indexOf(cell)].get() : nullptr;
}

QVTile* QVTileManager::getTile(int x, int y, Mode mode) {
    return getTile(mode == Mode::Cell ? GridPoint{x, y} : kCells.corner() + GridPoint{x, y});
}

void QVTileManager::disposeGrid() {
    for (QVTile* tile : m_tiles) tile->dispose();
}

}  // namespace Tolvane
