#include "Map/CornerIndex.h"

#include <algorithm>
#include <climits>

namespace Tolvane {
namespace {

// A corner by one coordinate and then by its child, in one number, so that sorting and merging compare numbers. The
// places past the last corner hold a key after all others.
constexpr std::int64_t kNobody = INT32_MAX;
constexpr std::int64_t kAfterAll = (std::int64_t{INT_MAX} << 32) | kNobody;

std::int64_t keyOf(int coordinate, int child) {
    return (std::int64_t{coordinate} << 32) | child;
}
int coordinateOf(std::int64_t key) {
    return static_cast<int>(key >> 32);
}
int childOf(std::int64_t key) {
    const auto child = static_cast<int>(key & 0xffffffff);
    return child == kNobody ? -1 : child;
}

// The later of a node's two below it.
int latestBelow(const int* tree, int node) {
    const std::ptrdiff_t left = 2 * std::ptrdiff_t{node};
    return std::max(tree[left], tree[left + 1]);
}

// The latest child among the first `count` leaves of a block's tree: below the top, those under the left brothers on
// the way from the leaf after them up to the top.
int latestAmongFirst(const int* tree, int width, int count) {
    if (count == width) return tree[1];
    int latest = -1;
    for (int node = width + count; node > 1; node /= 2) {
        if (node & 1) latest = std::max(latest, tree[node - 1]);
    }
    return latest;
}

// How many of the ascending values lie below each value from the least to one past the greatest, for ranges of
// values that are not much wider than there are values; empty for others.
void countBelow(const std::vector<int>& ascending, int count, int& least, std::vector<int>& below) {
    below.clear();
    if (count == 0) return;
    least = ascending[0];
    const std::int64_t range = std::int64_t{ascending[count - 1]} - least + 2;
    if (range > (4 * std::int64_t{count}) + 1024) return;
    below.resize(range);
    int place = 0;
    for (int value = 0; value < range; ++value) {
        while (place < count && ascending[place] < least + value) ++place;
        below[value] = place;
    }
}

}  // namespace

void CornerIndex::reset(const std::vector<QVRect>& footprints) {
    const int count = static_cast<int>(footprints.size());
    m_size = 1 << kSmallestLevel;
    m_top = kSmallestLevel;
    while (m_size < count) {
        m_size *= 2;
        ++m_top;
    }
    const int levels = m_top - kSmallestLevel + 1;

    m_keys.assign(m_size, kAfterAll);
    for (int child = 0; child < count; ++child) m_keys[child] = keyOf(footprints[child].x, child);
    std::sort(m_keys.begin(), m_keys.begin() + count);
    m_xs.resize(m_size);
    m_ysByX.resize(m_size);
    m_hereByX.resize(m_size);
    m_place.resize(count);
    for (int place = 0; place < m_size; ++place) {
        const int child = childOf(m_keys[place]);
        m_xs[place] = coordinateOf(m_keys[place]);
        m_ysByX[place] = child < 0 ? INT_MAX : footprints[child].y;
        m_hereByX[place] = child;
        if (child >= 0) m_place[child] = place;
        m_keys[place] = child < 0 ? kAfterAll : keyOf(footprints[child].y, child);
    }
    for (int start = 0; start < m_size; start += 1 << kSmallestLevel) {
        std::sort(m_keys.begin() + start, m_keys.begin() + start + (1 << kSmallestLevel));
    }

    m_topYs.resize(m_size);
    m_fromLeft.resize(static_cast<std::size_t>(levels - 1) * m_size);
    m_slot.resize(static_cast<std::size_t>(levels) * count);
    m_latest.resize(static_cast<std::size_t>(levels) * 2 * m_size);
    m_isHere.assign(count, true);
    m_merged.resize(m_size);
    for (int level = kSmallestLevel; level <= m_top; ++level) {
        const int width = 1 << level;
        if (level > kSmallestLevel) {
            for (int block = 0; block < m_size / width; ++block) {
                const int start = block * width;
                int left = start;
                int right = start + (width / 2);
                int* fromLeftHalf =
                    &m_fromLeft[(static_cast<std::size_t>(level - kSmallestLevel - 1) * m_size) + start];
                for (int slot = 0; slot < width; ++slot) {
                    fromLeftHalf[slot] = left - start;
                    const bool takeLeft =
                        right == start + width || (left < start + (width / 2) && m_keys[left] <= m_keys[right]);
                    m_merged[start + slot] = m_keys[takeLeft ? left++ : right++];
                }
            }
            m_keys.swap(m_merged);
        }
        for (int block = 0; block < m_size / width; ++block) {
            int* tree = blockTree(level, block);
            for (int slot = 0; slot < width; ++slot) {
                const int child = childOf(m_keys[(block * width) + slot]);
                if (child >= 0) m_slot[(static_cast<std::size_t>(child) * levels) + level - kSmallestLevel] = slot;
                tree[width + slot] = child;
            }
            for (int node = width - 1; node >= 1; --node) tree[node] = latestBelow(tree, node);
        }
    }
    std::ranges::transform(m_keys, m_topYs.begin(), coordinateOf);
    countBelow(m_xs, count, m_leastX, m_xsBelow);
    countBelow(m_topYs, count, m_leastY, m_ysBelow);
}

int CornerIndex::placesBelow(const std::vector<int>& ascending, const std::vector<int>& table, int least, int value) {
    if (table.empty()) return static_cast<int>(std::ranges::lower_bound(ascending, value) - ascending.begin());
    const std::int64_t offset = std::int64_t{value} - least;
    if (offset <= 0) return 0;
    return offset < std::ssize(table) ? table[offset] : table.back();
}

// The first `count` corners by x fall into one block of each level whose bit `count` has. Going down from the top
// block, each one that lies on the way to the place `count` gives the left half whole when the way goes right.
int CornerIndex::latestBefore(int x, int y) const {
    const int count = placesBelow(m_xs, m_xsBelow, m_leastX, x);
    int below = placesBelow(m_topYs, m_ysBelow, m_leastY, y);
    int latest = -1;
    int start = 0;
    int block = 0;
    for (int level = m_top; count > start; --level) {
        const int width = 1 << level;
        const int* tree = blockTree(level, block);
        if (tree[1] <= latest) break;  // nothing on the rest of the way comes later
        if (count == start + width) return std::max(latest, latestAmongFirst(tree, width, below));
        if (level == kSmallestLevel) {
            for (int place = start; place < count; ++place) {
                if (m_hereByX[place] > latest && m_ysByX[place] < y) latest = m_hereByX[place];
            }
            break;
        }
        const int half = width / 2;
        const int left = below == width ? half : fromLeft(level, block)[below];
        if (count >= start + half) {
            const int* leftTree = blockTree(level - 1, 2 * block);
            if (left > 0 && leftTree[1] > latest) latest = std::max(latest, latestAmongFirst(leftTree, half, left));
            below -= left;
            start += half;
            block = (2 * block) + 1;
        } else {
            below = left;
            block = 2 * block;
        }
    }
    return latest;
}

void CornerIndex::take(int child) {
    m_isHere[child] = false;
    const int place = m_place[child];
    m_hereByX[place] = -1;
    const int levels = m_top - kSmallestLevel + 1;
    const int* slots = &m_slot[static_cast<std::size_t>(child) * levels];
    for (int level = kSmallestLevel; level <= m_top; ++level) {
        int* tree = blockTree(level, place >> level);
        int node = (1 << level) + slots[level - kSmallestLevel];
        tree[node] = -1;
        // Above the first node whose latest is another child, nothing changes.
        for (node /= 2; node >= 1 && tree[node] == child; node /= 2) {
            tree[node] = latestBelow(tree, node);
        }
    }
}

}  // namespace Tolvane
