#pragma once

#include <cstdint>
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
    // The corners of a block smaller than 2^kSmallestLevel are searched one after the other.
    static constexpr int kSmallestLevel = 4;

    // A tree over the corners sorted by x: at each level from the smallest up, each block of 2^level corners has its
    // corners sorted by y, and above them a tree that gives the latest child among any first few of them. Only the
    // top block keeps the ys themselves; below it, a block tells for each first few of its corners how many come
    // from its left half, which finds the same place in both halves without a search.
    // How many of the ascending values lie below the value, from the table of such counts where there is one.
    static int placesBelow(const std::vector<int>& ascending, const std::vector<int>& table, int least, int value);

    int* blockTree(int level, int block) { return &m_latest[treeAt(level, block)]; }
    const int* blockTree(int level, int block) const { return &m_latest[treeAt(level, block)]; }
    std::size_t treeAt(int level, int block) const {
        return (static_cast<std::size_t>(level - kSmallestLevel) * 2 * m_size) +
               (2 * static_cast<std::size_t>(block << level));
    }
    const int* fromLeft(int level, int block) const {
        return &m_fromLeft[(static_cast<std::size_t>(level - kSmallestLevel - 1) * m_size) + (block << level)];
    }

    int m_size = 0;              // the number of corners, rounded up to a power of two of at least the smallest block
    int m_top = 0;               // the level of the block that holds them all
    std::vector<int> m_xs;       // ascending
    std::vector<int> m_ysByX;    // of the corners in that order, for the search one by one
    std::vector<int> m_hereByX;  // the child at each place in that order, -1 once taken
    std::vector<int> m_place;    // of each child among the xs
    std::vector<int> m_topYs;    // ascending
    int m_leastX = 0;
    int m_leastY = 0;
    std::vector<int> m_xsBelow;  // for each x from the least on, how many xs lie below it, if the xs are not too spread
    std::vector<int> m_ysBelow;  // the same for the ys
    std::vector<int> m_fromLeft;  // per level above the smallest
    std::vector<int> m_slot;      // per level: where each child is among its block's ys
    std::vector<int> m_latest;    // per level: each block's tree of the latest children, -1 where there is none
    std::vector<char> m_isHere;
    std::vector<std::int64_t> m_keys;    // while the index is built: corners by a coordinate, then by child
    std::vector<std::int64_t> m_merged;  // the same, for the level above
};

}  // namespace Tolvane
