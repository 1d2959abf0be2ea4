#include "Map/CornerIndex.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace Tolvane {

void CornerIndex::reset(const std::vector<QVRect>& footprints) {
    const int count = static_cast<int>(footprints.size());
    int leaves = 1;
    while (leaves * kLeafCorners < count) leaves *= 2;
    m_firstLeaf = leaves;
    m_corners.assign(static_cast<std::size_t>(leaves) * kLeafCorners, Corner{INT_MAX, INT_MAX, -1});
    for (int child = 0; child < count; ++child) m_corners[child] = {footprints[child].x, footprints[child].y, child};
    m_boxes.resize(2 * static_cast<std::size_t>(leaves));
    split(1, 0, static_cast<int>(m_corners.size()), 0);

    m_place.resize(count);
    for (int place = 0; place < std::ssize(m_corners); ++place) {
        if (m_corners[place].child >= 0) m_place[m_corners[place].child] = place;
    }
    m_isHere.assign(count, true);
}

// Below box `box`, which holds the corners from `begin` to `end`, and `depth` boxes down from the top: its halves,
// cut alternately across x and across y. The places past the last corner sort after all others, so they fill the
// last leaves.
void CornerIndex::split(int box, int begin, int end, int depth) {
    if (box >= m_firstLeaf) {
        m_boxes[box] = boundsOfLeaf(box);
        return;
    }
    const int middle = begin + ((end - begin) / 2);
    const auto first = m_corners.begin();
    if (depth % 2 == 0) {
        std::nth_element(first + begin, first + middle, first + end,
                         [](const Corner& a, const Corner& b) { return a.x < b.x; });
    } else {
        std::nth_element(first + begin, first + middle, first + end,
                         [](const Corner& a, const Corner& b) { return a.y < b.y; });
    }
    split(2 * box, begin, middle, depth + 1);
    split((2 * box) + 1, middle, end, depth + 1);
    m_boxes[box] = joined(m_boxes[2 * box], m_boxes[(2 * box) + 1]);
}

CornerIndex::Box CornerIndex::joined(const Box& left, const Box& right) {
    const Box& later = left.latest > right.latest ? left : right;
    return {later.latest, later.latestX, later.latestY, std::min(left.leastX, right.leastX),
            std::min(left.leastY, right.leastY)};
}

CornerIndex::Box CornerIndex::boundsOfLeaf(int leaf) const {
    Box bounds{-1, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    const int begin = (leaf - m_firstLeaf) * kLeafCorners;
    for (int place = begin; place < begin + kLeafCorners; ++place) {
        const Corner& corner = m_corners[place];
        if (corner.child < 0) continue;
        bounds.leastX = std::min(bounds.leastX, corner.x);
        bounds.leastY = std::min(bounds.leastY, corner.y);
        if (corner.child > bounds.latest) bounds = {corner.child, corner.x, corner.y, bounds.leastX, bounds.leastY};
    }
    return bounds;
}

int CornerIndex::latestBefore(int x, int y) const {
    int latest = -1;
    // A box is opened only while it may hold a later child before both edges.
    const auto mayHoldOne = [&](const Box& box) { return box.latest > latest && box.leastX < x && box.leastY < y; };
    std::array<int, 2 * 32> toSearch;  // a box's halves wait beside those of the boxes above it
    int waiting = 0;
    if (mayHoldOne(m_boxes[1])) toSearch[waiting++] = 1;
    while (waiting > 0) {
        const int box = toSearch[--waiting];
        const Box& bounds = m_boxes[box];
        if (bounds.latest <= latest) continue;  // one found meanwhile is later
        if (bounds.latestX < x && bounds.latestY < y) {
            latest = bounds.latest;
            continue;
        }
        if (box >= m_firstLeaf) {
            const int begin = (box - m_firstLeaf) * kLeafCorners;
            for (int place = begin; place < begin + kLeafCorners; ++place) {
                const Corner& corner = m_corners[place];
                const bool isLater = (corner.child > latest) & (corner.x < x) & (corner.y < y);
                latest = isLater ? corner.child : latest;
            }
            continue;
        }
        // The half with the later child is searched first, so that the other is more often passed over.
        const int left = 2 * box;
        const bool isLeftLater = m_boxes[left].latest > m_boxes[left + 1].latest;
        const int first = isLeftLater ? left : left + 1;
        const int second = isLeftLater ? left + 1 : left;
        if (mayHoldOne(m_boxes[second])) toSearch[waiting++] = second;
        if (mayHoldOne(m_boxes[first])) toSearch[waiting++] = first;
    }
    return latest;
}

void CornerIndex::take(int child) {
    m_isHere[child] = false;
    const int place = m_place[child];
    m_corners[place].child = -1;
    int box = m_firstLeaf + (place / kLeafCorners);
    m_boxes[box] = boundsOfLeaf(box);
    // Above the first box that its halves leave as it was, nothing changes.
    for (box /= 2; box >= 1; box /= 2) {
        const Box bounds = joined(m_boxes[2 * box], m_boxes[(2 * box) + 1]);
        if (bounds == m_boxes[box]) break;
        m_boxes[box] = bounds;
    }
}

}  // namespace Tolvane
