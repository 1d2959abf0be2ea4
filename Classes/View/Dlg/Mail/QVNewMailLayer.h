#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The mail box.
class QVNewMailLayer : public SharedDialog<QVNewMailLayer> {
public:
    void open() { NOT_BUILT(); }
    void jumpToTab(int) { NOT_BUILT(); }
};

}  // namespace Tolvane
