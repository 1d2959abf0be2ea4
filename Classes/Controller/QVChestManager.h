#pragma once

#include "Prelude.h"

namespace Tolvane {

// Hides a treasure chest on the farm, and opens it.
class QVChestManager : public Shared<QVChestManager> {
public:
    void loadRewardBox() { NOT_BUILT(); }
    void shakeOnclick() { NOT_BUILT(); }
};

}  // namespace Tolvane
