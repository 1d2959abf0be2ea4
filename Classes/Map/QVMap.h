#pragma once

#include "Map/GridPoint.h"

namespace Tolvane {

// The isometric projection, 2 to 1.
class IsoScreen {
public:
    static constexpr int kRatio = 2;

    static constexpr Point spaceToScreen(Point iso) { return {iso.x - iso.y, (iso.x + iso.y) / kRatio}; }
    static constexpr Point screenToSpace(Point screen) {
        return {screen.y + screen.x / kRatio, screen.y - screen.x / kRatio};
    }
};

// The bounds of the farm map, and the conversions between its four spaces:
//   grid    whole cells
//   iso     the flat ground in points, TILE_SIZE to a cell
//   screen  the ground projected, y down: a cell is a diamond 192 wide and 96 high
//   opengl  points of the map stage, y up
class QVMap {
public:
    QVMap() = delete;

    static constexpr float TILE_SIZE = 96;
    static constexpr int ratio = IsoScreen::kRatio;
    // The whole landscape, in points of the map stage.
    static constexpr Size kWorldSize{7170, 4030};

    // The cells that have a tile; the maxima are one past the last.
    static constexpr int MAPTILE_MIN_X = -14;
    static constexpr int MAPTILE_MAX_X = 60;
    static constexpr int MAPTILE_MIN_Y = -20;
    static constexpr int MAPTILE_MAX_Y = 80;
    // Free tiles can be walked on from here up.
    static constexpr int MAPTILE_AVAILABLE_MIN_X = -10;
    static constexpr int MAPTILE_AVAILABLE_MIN_Y = -11;
    // Land that can hold objects, both ends included.
    static constexpr int MAPTILE_EXTEND_MIN_X = -51;
    static constexpr int MAPTILE_EXTEND_MAX_X = 58;
    static constexpr int MAPTILE_EXTEND_MIN_Y = -51;
    static constexpr int MAPTILE_EXTEND_MAX_Y = 52;
    // Where the player may place objects, both ends included.
    static constexpr int GRID_BOUND_MIN_X = -11;
    static constexpr int GRID_BOUND_MAX_X = 15;
    static constexpr int GRID_BOUND_MIN_Y = -11;
    static constexpr int GRID_BOUND_MAX_Y = 27;

    // The top corner of a cell on the map stage, and the cell under a point of it
    static Point gridToOpengl(int x, int y);
    static Point gridToOpengl(GridPoint cell) { return gridToOpengl(cell.x, cell.y); }
    static GridPoint openGlToGrid(Point point);

    // The steps between
    static Point gridToIso(int x, int y);
    static GridPoint isoToGrid(Point iso);
    static Point isoToScreen(Point iso) { return IsoScreen::spaceToScreen(iso); }
    static Point screenToIso(Point screen) { return IsoScreen::screenToSpace(screen); }
    static Point screenToOpengl(Point screen);
    static Point openGlToScreen(Point point);
    // In cells, not points: TILE_SIZE is not applied.
    static Point gridToScreen(GridPoint cell) { return isoToScreen(cell.getCCPoint()); }
    static GridPoint screenToGrid(float x, float y) { return isoToGrid(screenToIso({x, y})); }
};

}  // namespace Tolvane
