#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// A debugging aid: the outline of a square of 100 points.
class QVNode2 : public Node {
public:
    void draw(Renderer& renderer, const Affine& toScreen) override;
};

}  // namespace Tolvane
