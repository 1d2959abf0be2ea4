/*
 * Converts between frame pixels counted from the top and design points counted from the bottom,
 * using one scale and one centring offset both ways.
 */
#include "Scene/GLView.h"

#include <algorithm>

namespace engine {

float GLView::getScale() const {
    const Size design = getDesignResolutionSize();
    // The smaller ratio fits both sides: a 480 by 320 design in 960 by 720 gets 2, not 2.25.
    return std::min(m_frameSize.width / design.width, m_frameSize.height / design.height);
}

Rect GLView::getViewport() const {
    const Size size = getDesignResolutionSize() * getScale();
    return {m_frameSize.center() - size.center(), size};
}

Point GLView::convertToScene(Point pixel) const {
    return (Point{pixel.x, m_frameSize.height - pixel.y} - getViewport().origin) / getScale();
}

Point GLView::convertToPixel(Point scene) const {
    const Point frame = scene * getScale() + getViewport().origin;
    return {frame.x, m_frameSize.height - frame.y};
}

}  // namespace engine
