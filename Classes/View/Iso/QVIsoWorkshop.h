#pragma once

#include "Input/Touch.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// The map view of a workshop.
class QVIsoWorkshop : public QVIsoEntity {
public:
    void onFingerOverCell(Touch*) { NOT_BUILT(); }
};

}  // namespace Tolvane
