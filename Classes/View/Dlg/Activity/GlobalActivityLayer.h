#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The events that all players take part in.
class GlobalActivityLayer : public SharedDialog<GlobalActivityLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
