/*
 * Filters out finger jitter by comparing how far the finger is from the touch's start with the
 * distance last stored.
 */
#include "View/Layer/QVLayer.h"

#include <cmath>

namespace Tolvane {
namespace {

constexpr float kMoveThreshold = 7;

}  // namespace

bool QVLayer::moveableCheck(Touch* touch) {
    const float distance = m_touchStartPos.distanceTo(touch->getLocation());
    if (std::abs(distance - m_lastMoveDistance) < kMoveThreshold) return false;
    // From a stored 0, 6 fails, 8 passes and is stored, then 14 fails and 15 passes. Coming back
    // from 15 to 5 is stored too, yet answers false.
    m_lastMoveDistance = distance;
    return distance >= kMoveThreshold;
}

}  // namespace Tolvane
