#pragma once

#include <vector>

#include "Map/GridPoint.h"

namespace Tolvane {

// The corners of the views on a layer that the depth sort has not placed yet. It finds the latest of them in child
// order that lies before a far edge on both axes, and takes views out once placed, each in O(log² n) steps; so the
// whole sort takes O(n log² n) and not n² steps.
class CornerIndex {
public:
    // Starts with the corners of all footprints, in child order.
    void reset(const std::vector<QVRect>& footprints);

    // The latest child still here whose corner has an x below `x` and a y below `y`, or -1.
    int latestBefore(int x, int y) const;
    void take(int child);
    bool contains(int child) const { return m_isHere[child]; }

private:
    // The levels of a tree over the corners sorted by x: at level l each block of 2^l corners has its corners sorted
    // by y, and above them a tree that gives the latest child among any first few of them.
    int* blockTree(int level, int block) { return &m_latest[(level * 2 * m_size) + (2 * (block << level))]; }
    const int* blockTree(int level, int block) const {
        return &m_latest[(level * 2 * m_size) + (2 * (block << level))];
    }

    int m_size = 0;  // the number of corners, rounded up to a power of two
    int m_levels = 0;
    std::vector<int> m_xs;      // ascending
    std::vector<int> m_place;   // of each child among the xs
    std::vector<int> m_ys;      // per level, ascending within each block
    std::vector<int> m_slot;    // per level: where each child is among its block's ys
    std::vector<int> m_latest;  // per level: each block's tree of the latest children, -1 where there is none
    std::vector<char> m_isHere;
};

}  // namespace Tolvane
