#pragma once

#include "Scene/Layer.h"

namespace engine {

// A layer filled with the node's colour and opacity.
class LayerColor : public Layer {
public:
    // As large as the window unless a size is given.
    static LayerColor* create(Color4 color = {0, 0, 0, 0});
    static LayerColor* create(Color4 color, Size size);
    bool initWithColor(Color4 color);

    void draw(Renderer& renderer, const Affine& toScreen) override;
};

}  // namespace engine
