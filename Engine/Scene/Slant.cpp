/*
 * Replaces both skews but multiplies the scales, so a second call on the same node compounds the
 * scaling.
 */
#include "Scene/Slant.h"

#include <cmath>

#include "Scene/Node.h"

namespace engine {

void slant(Node& node, float uprightDegrees, float levelDegrees) {
    const float upright = toRadians(uprightDegrees);
    const float level = toRadians(levelDegrees);
    // For 30 and 0 degrees, skew X is atan(0.5), about 26.6 degrees, skew Y is 0, and scale Y is
    // multiplied by about 0.866.
    node.setSkewX(toDegrees(std::atan(std::sin(upright) / std::cos(level))));
    node.setSkewY(toDegrees(std::atan(-std::sin(level) / std::cos(upright))));
    node.setScaleX(node.getScaleX() * std::cos(level));
    node.setScaleY(node.getScaleY() * std::cos(upright));
}

}  // namespace engine
