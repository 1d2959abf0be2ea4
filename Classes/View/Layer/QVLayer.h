#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace Tolvane {

// The base of the map stage and the UI layer: a layer that tells a real move from a trembling finger.
class QVLayer : public Layer {
public:
    // True when the finger is 7 points from where it went down, and that distance has changed by 7 points since
    // the last move that counted.
    bool moveableCheck(Touch* touch);

    void setTouchStartPos(Point location) { m_touchStartPos = location; }
    Point getTouchStartPos() const { return m_touchStartPos; }

private:
    Point m_touchStartPos;
    float m_lastMoveDistance = 0;  // carried over from touch to touch
};

}  // namespace Tolvane
