#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Promotes an offer to new players.
class QVGuideActivityLayer : public SharedDialog<QVGuideActivityLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
