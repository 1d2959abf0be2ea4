#pragma once

#include "Prelude.h"

namespace Tolvane {

// Shows the activities and offers that greet the player, one after the other.
class QVActivityManager : public Shared<QVActivityManager> {
public:
    void start() { NOT_BUILT(); }
    void finish(std::string_view /*step*/) { NOT_BUILT(); }
    void guideActivity() { NOT_BUILT(); }
};

}  // namespace Tolvane
