#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace Tolvane {

// A debugging aid for the map stage: draws the lines between the cells.
class IsoGrid : public Layer {
public:
    void draw(Renderer& renderer, const Affine& toScreen) override;
};

}  // namespace Tolvane
