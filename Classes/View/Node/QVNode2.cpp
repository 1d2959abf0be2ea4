/*
 * Draws a fixed white square from the node's origin, placed by the given transform.
 */
#include "View/Node/QVNode2.h"

#include "Render/Renderer.h"

namespace Tolvane {

void QVNode2::draw(Renderer& renderer, const Affine& toScreen) {
    constexpr Point kCorners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    renderer.drawPolygon(kCorners, toScreen, withAlpha(colors::kWhite));
}

}  // namespace Tolvane
