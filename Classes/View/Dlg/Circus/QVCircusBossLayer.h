#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The circus owner's introduction.
class QVCircusBossLayer : public SharedDialog<QVCircusBossLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
