#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The questions and answers, and the form that writes to the support team.
class QVHelpLayer : public SharedDialog<QVHelpLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
