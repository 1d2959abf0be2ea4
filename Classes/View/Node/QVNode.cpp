/*
 * Converts a grid cell to map coordinates and moves there.
 */
#include "View/Node/QVNode.h"

#include "Map/QVMap.h"

namespace Tolvane {

void QVNode::setPositionByGrid(int x, int y) {
    setPosition(QVMap::gridToOpengl(x, y));
}

}  // namespace Tolvane
