#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Sells tickets for cash.
class QVTicketLayer : public SharedDialog<QVTicketLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
