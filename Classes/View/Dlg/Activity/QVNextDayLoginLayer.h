#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The mystery box that opens on the next day.
class QVNextDayLoginLayer : public SharedDialog<QVNextDayLoginLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
