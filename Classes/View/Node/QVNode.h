#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// A node that can be placed on a cell of the map's grid.
class QVNode : public Node {
public:
    // Moves to the cell's corner, through the virtual position setter.
    virtual void setPositionByGrid(int x, int y);
};

}  // namespace Tolvane
