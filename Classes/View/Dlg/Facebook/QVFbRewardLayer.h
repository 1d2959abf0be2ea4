#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Offers a reward for logging in to Facebook.
class QVFbRewardLayer : public SharedDialog<QVFbRewardLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
