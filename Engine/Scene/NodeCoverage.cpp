#include "Scene/NodeCoverage.h"

#include "Render/Coverage.h"
#include "Render/Renderer.h"
#include "Scene/Node.h"

namespace engine {

std::uint8_t coverageAt(Node& node, Point world) {
    // A picture of one point, with the world's point in its middle: the renderer drops every quad that misses it.
    constexpr Point kMiddle{0.5f, 0.5f};
    Renderer renderer;
    renderer.begin({1, 1}, {0, 0, 0, 0});
    const Affine parentToWorld = node.getParent() ? node.getParent()->nodeToWorldTransform() : Affine{};
    node.visit(renderer, Affine::translation(kMiddle - world) * parentToWorld);
    return coverageAt(renderer.getDrawList(), kMiddle);
}

}  // namespace engine
