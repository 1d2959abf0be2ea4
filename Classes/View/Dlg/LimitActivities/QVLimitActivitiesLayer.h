#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Sells a limited number of super pigs.
class QVLimitActivitiesLayer : public SharedDialog<QVLimitActivitiesLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
