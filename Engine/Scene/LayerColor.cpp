/*
 * Fills the layer's whole rectangle with the node's displayed colour, read anew at each draw, so
 * later colour, opacity or size changes need no other step.
 */
#include "Scene/LayerColor.h"

#include "Render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(Color4 color) {
    LayerColor* layer = make<LayerColor>();
    layer->initWithColor(color);
    return layer;
}

LayerColor* LayerColor::create(Color4 color, Size size) {
    LayerColor* layer = create(color);
    // Replaces the window's size, which the Layer constructor has set.
    layer->setContentSize(size);
    return layer;
}

bool LayerColor::initWithColor(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toScreen) {
    renderer.fillRect({{}, getContentSize()}, toScreen, getDisplayedColor());
}

}  // namespace engine
