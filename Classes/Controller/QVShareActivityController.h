#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the state of the Facebook share activity.
class QVShareActivityController : public Shared<QVShareActivityController> {
public:
    void initData() { NOT_BUILT(); }
    bool hasActivity() const {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
