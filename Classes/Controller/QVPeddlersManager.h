#pragma once

#include "Prelude.h"

namespace Tolvane {

// Runs the peddler, who fetches goods for a fee.
class QVPeddlersManager : public Shared<QVPeddlersManager> {
public:
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }
};

}  // namespace Tolvane
