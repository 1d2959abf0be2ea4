#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// Leads a new player through the first steps on the farm.
class QVNewTutorialManager : public Shared<QVNewTutorialManager, Node> {
public:
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }
    // Every frame, despite the name.
    void onGameTick() { NOT_BUILT(); }
    bool isCurStep(const std::string& /*step*/) const {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
