#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// Runs the guides that introduce a feature when it unlocks.
class QVTutorialManager : public Shared<QVTutorialManager, Node> {
public:
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }
    std::string getAniName() const {
        NOT_BUILT();
        return {};
    }
    // Every frame, despite the name.
    void onGameTick() { NOT_BUILT(); }
};

}  // namespace Tolvane
