#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// Lets a new player help another towards the rainbow horse.
class RainBowHorseLayer2 : public SharedDialog<RainBowHorseLayer2> {
public:
    void open() { NOT_BUILT(); }
    void setBuilding(QVIsoEntity*) { NOT_BUILT(); }
};

}  // namespace Tolvane
