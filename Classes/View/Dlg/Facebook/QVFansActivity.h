#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Rewards a like of the game's fan page.
class QVFansActivity : public SharedDialog<QVFansActivity> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
