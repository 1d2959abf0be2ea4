#pragma once

#include "Prelude.h"

// Where the pieces of the background's sheet lie. Content/pictures/landscape.py draws them and shares their lengths.
namespace Tolvane::landscape {

struct Placement {
    const char* frame;
    Point position;  // of the picture's middle, in the map layer
    float rotation = 0;
    bool mirrored = false;
};

// Pieces of one kind, from the back to the front.
struct Group {
    std::vector<Placement> placements;
    int zOrder = 0;
};

// The same in every run; the groups are in drawing order.
std::vector<Group> groups();

}  // namespace Tolvane::landscape
