#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The tool menu that opens over a tapped object.
class ClickTips : public SharedDialog<ClickTips> {
public:
    // The tutorials' highlight step; every frame, despite the name.
    void doOnGameTick() { NOT_BUILT(); }
};

}  // namespace Tolvane
