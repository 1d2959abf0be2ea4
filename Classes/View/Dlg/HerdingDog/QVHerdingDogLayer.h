#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Offers the herding dog for inviting friends.
class QVHerdingDogLayer : public SharedDialog<QVHerdingDogLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
