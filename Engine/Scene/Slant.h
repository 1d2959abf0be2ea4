#pragma once

namespace engine {

class Node;

// Turns a node's upright and level axes clockwise by angles of their own, by means of its skew and scale. Neither
// angle may be a right one.
void slant(Node& node, float uprightDegrees, float levelDegrees);

}  // namespace engine
