#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the activities in which all players take part.
class QVGlobalActivityController : public Shared<QVGlobalActivityController> {
public:
    void initData() { NOT_BUILT(); }
};

}  // namespace Tolvane
