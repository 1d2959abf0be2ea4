#pragma once

#include "Map/QVMap.h"
#include "Map/QVTile.h"

namespace Tolvane {

// Owns the tiles of the map, which serve one farm after the other.
class QVTileManager : public Shared<QVTileManager> {
public:
    // The cells that have a tile.
    static constexpr QVRect kCells{QVMap::MAPTILE_MIN_X, QVMap::MAPTILE_MIN_Y,
                                   QVMap::MAPTILE_MAX_X - QVMap::MAPTILE_MIN_X,
                                   QVMap::MAPTILE_MAX_Y - QVMap::MAPTILE_MIN_Y};
    static constexpr int kTileCount = kCells.width * kCells.height;
    // The place of one of those cells in a table of all, column by column.
    static constexpr int indexOf(GridPoint cell) { return (cell.x - kCells.x) * kCells.height + (cell.y - kCells.y); }

    // What the two numbers of getTile() are.
    enum class Mode { Indices, Cell };

    QVTileManager();
    // A pet and its tile hold each other until the tile is emptied.
    ~QVTileManager() override { disposeGrid(); }

    // None outside the map. The same tile for a cell until the table goes.
    QVTile* getTile(GridPoint cell);
    QVTile* getTile(int x, int y, Mode mode = Mode::Cell);

    void initGrids() {}
    // Empties every tile, before another farm is shown.
    void disposeGrid();

private:
    // A tile is made when it is first asked for: most of the map is never looked at, and an app start would otherwise
    // make thousands. One made late is as fresh as an emptied one.
    std::vector<RefPtr<QVTile>> m_tiles;
};

}  // namespace Tolvane
