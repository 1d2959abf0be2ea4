#pragma once

#include <optional>

#include "Core/Geometry.h"
#include "Core/Shared.h"

namespace engine {

// The surface that the game is shown on. The frame is measured in pixels, the design resolution in points; the
// whole design area stays visible, scaled uniformly and centred.
class GLView : public Shared<GLView> {
public:
    void setFrameSize(Size pixels) { m_frameSize = pixels; }
    Size getFrameSize() const { return m_frameSize; }

    // The screen's density; a desktop monitor counts as a phone of medium density.
    void setDotsPerInch(float density) { m_dotsPerInch = density; }
    float getDotsPerInch() const { return m_dotsPerInch; }

    // Until it is set, the design resolution is the frame size.
    void setDesignResolutionSize(Size points) { m_designSize = points; }
    Size getDesignResolutionSize() const { return m_designSize.value_or(m_frameSize); }

    // Pixels a point.
    float getScale() const;
    // Where the design area lies in the frame.
    Rect getViewport() const;
    // From a frame pixel, counted from the upper left, to a point of the scene.
    Point convertToScene(Point pixel) const;
    // And back.
    Point convertToPixel(Point scene) const;

private:
    Size m_frameSize{1024, 768};
    float m_dotsPerInch = 160;
    std::optional<Size> m_designSize;
};

}  // namespace engine
