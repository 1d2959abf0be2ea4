#pragma once

#include "Prelude.h"

namespace Tolvane {

// Runs the feature guides.
class QVTAManager : public Shared<QVTAManager> {
public:
    void removeAni() { NOT_BUILT(); }
    void removeArrow() { NOT_BUILT(); }
    void setneedShowLevelUp(bool) { NOT_BUILT(); }
};

}  // namespace Tolvane
