#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The event in which new players help to win the rainbow horse.
class RainBowHorseLayer : public SharedDialog<RainBowHorseLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
