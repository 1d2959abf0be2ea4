#pragma once

#include <cstdint>

#include "Core/Geometry.h"

namespace engine {

struct DrawList;

// How much a recorded picture covers a point of its own space: the alpha, 0 to 255, of the most opaque quad drawn
// there, its texture's transparency counted. A quad that only erases or masks covers nothing, and neither does one
// that is clipped away from the point.
std::uint8_t coverageAt(const DrawList& list, Point point);

}  // namespace engine
