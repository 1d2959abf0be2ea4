#pragma once

#include "Prelude.h"

namespace Tolvane {

// Lets the thief monkey loose on the farm.
class QVMonkeyManager : public Shared<QVMonkeyManager> {
public:
    void start() { NOT_BUILT(); }
    // The load-game reply's "monkey"; none changes nothing.
    void setMonkeyInfo(const Dictionary*) { NOT_BUILT(); }
    void onAimedBuildingClick() { NOT_BUILT(); }
};

}  // namespace Tolvane
