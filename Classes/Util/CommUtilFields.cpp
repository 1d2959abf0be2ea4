/*
 * Finds the active player's field at a cell by scanning the entities in order and returning the
 * first match; a map point is converted to its cell first.
 */
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Util/CommUtil.h"

namespace Tolvane {

QVEntity* CommUtil::getFarmLandByGridXY(int x, int y) {
    constexpr int kFieldSide = 2;
    for (QVEntity* record : activePlayer()->entities) {
        const QVRect field{record->iso_x, record->iso_y, kFieldSide, kFieldSide};
        if (record->itemid == ItemId::kField && field.contains({x, y})) return record;
    }
    return nullptr;
}

QVEntity* CommUtil::checkCollision(Point mapPoint) {
    const GridPoint cell = QVMap::openGlToGrid(mapPoint);
    return getFarmLandByGridXY(cell.x, cell.y);
}

}  // namespace Tolvane
