#pragma once

#include <vector>

#include "Map/GridPoint.h"

namespace Tolvane {

// The corners of the views on a layer that the depth sort has not placed yet. It finds the latest of them in child
// order that lies before a far edge on both axes, and takes views out once placed.
//
// A tree of boxes over the corners: the top box holds them all, and each box is cut into two halves of as many corners,
// across x and across y in turn, down to boxes of a few corners. Each box knows the latest child still in it, with that
// child's corner, and the least x and y of the corners still in it. A search takes a box's latest child as soon as its
// corner lies before the edges, whatever the others in the box, goes first into the half with the later child, and
// passes over every box whose latest child is no later than the one found or whose corners all lie beyond an edge. The
// index of 7,000 views takes under 200 KB, which the processor's nearer caches hold.
class CornerIndex {
public:
    // Starts with the corners of all footprints, in child order.
    void reset(const std::vector<QVRect>& footprints);

    // The latest child still here whose corner has an x below `x` and a y below `y`, or -1.
    int latestBefore(int x, int y) const;
    void take(int child);
    bool contains(int child) const { return m_isHere[child]; }

private:
    static constexpr int kLeafCorners = 8;

    struct Corner {
        int x;
        int y;
        int child;  // -1 once taken, and in the places past the last corner
    };
    struct Box {
        int latest;   // child still in it, or -1
        int latestX;  // the corner of that child
        int latestY;
        int leastX;  // of the corners still in it; INT_MAX in an empty box
        int leastY;

        bool operator==(const Box&) const = default;
    };

    void split(int box, int begin, int end, int depth);
    static Box joined(const Box& left, const Box& right);
    Box boundsOfLeaf(int leaf) const;

    int m_firstLeaf = 1;            // boxes are numbered from 1, the halves of box b being 2b and 2b + 1
    std::vector<Corner> m_corners;  // leaf after leaf, kLeafCorners each
    std::vector<Box> m_boxes;
    std::vector<int> m_place;  // of each child among the corners
    std::vector<char> m_isHere;
};

}  // namespace Tolvane
