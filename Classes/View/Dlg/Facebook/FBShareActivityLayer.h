#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Rewards sharing the game on Facebook.
class FBShareActivityLayer : public SharedDialog<FBShareActivityLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
