#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The market stall of the farm on screen.
class TradePopup : public SharedDialog<TradePopup> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
