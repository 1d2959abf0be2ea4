#include "Map/QVMap.h"

namespace Tolvane {

namespace {

// The grid's origin on the map stage is the sum of these, (4267, 2609). They are added one after the other, since
// the rounding decides on which side of a cell's edge a point falls.
constexpr Point kOriginOnFarm{2067, 1744};
constexpr Point kFarmInWorld{2200, 865};

float flippedY(float y) {
    return (kOriginOnFarm.y - y) + kFarmInWorld.y;
}

int cellOf(float isoCoordinate) {
    return static_cast<int>(std::floor(isoCoordinate / QVMap::TILE_SIZE));
}

}  // namespace

Point QVMap::gridToOpengl(int x, int y) {
    return screenToOpengl(isoToScreen(gridToIso(x, y)));
}

GridPoint QVMap::openGlToGrid(Point point) {
    return isoToGrid(screenToIso(openGlToScreen(point)));
}

Point QVMap::gridToIso(int x, int y) {
    return Point{x, y} * TILE_SIZE;
}

GridPoint QVMap::isoToGrid(Point iso) {
    return {cellOf(iso.x), cellOf(iso.y)};
}

Point QVMap::screenToOpengl(Point screen) {
    return {(screen.x + kOriginOnFarm.x) + kFarmInWorld.x, flippedY(screen.y)};
}

Point QVMap::openGlToScreen(Point point) {
    return {(point.x - kOriginOnFarm.x) - kFarmInWorld.x, flippedY(point.y)};
}

}  // namespace Tolvane
