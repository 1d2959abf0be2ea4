#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The shrine, at which the player makes offerings.
class QVWorShipLayer : public SharedDialog<QVWorShipLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
