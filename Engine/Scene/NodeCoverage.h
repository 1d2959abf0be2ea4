#pragma once

#include <cstdint>

#include "Core/Geometry.h"

namespace engine {

class Node;

// How much the node and its children, drawn as their parent's visit draws them, cover a point of the world: the
// alpha, 0 to 255, of the most opaque picture there. Only that point is drawn, and nothing reaches the screen.
std::uint8_t coverageAt(Node& node, Point world);

}  // namespace engine
