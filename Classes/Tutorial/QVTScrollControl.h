#pragma once

#include "Prelude.h"

namespace Tolvane {

// Locks and frees the map for the tutorials.
class QVTScrollControl {
public:
    static void setScenceTouch(bool /*scrolls*/, bool /*zooms*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
