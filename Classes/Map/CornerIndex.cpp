#include "Map/CornerIndex.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace Tolvane {

void CornerIndex::reset(const std::vector<QVRect>& footprints) {
    const int count = static_cast<int>(footprints.size());
    m_size = 1;
    m_levels = 1;
    while (m_size < count) {
        m_size *= 2;
        ++m_levels;
    }
    const auto yOf = [&](int child) { return child < 0 ? INT_MAX : footprints[child].y; };

    std::vector<int> children(m_size, -1);  // at each place of the current level
    std::iota(children.begin(), children.begin() + count, 0);
    std::stable_sort(children.begin(), children.begin() + count,
                     [&](int a, int b) { return footprints[a].x < footprints[b].x; });
    m_xs.assign(m_size, INT_MAX);
    m_place.resize(count);
    for (int place = 0; place < count; ++place) {
        m_xs[place] = footprints[children[place]].x;
        m_place[children[place]] = place;
    }

    m_ys.assign(static_cast<std::size_t>(m_levels) * m_size, INT_MAX);
    m_slot.assign(static_cast<std::size_t>(m_levels) * count, 0);
    m_latest.assign(static_cast<std::size_t>(m_levels) * 2 * m_size, -1);
    m_isHere.assign(count, true);
    std::vector<int> merged(m_size);
    for (int level = 0; level < m_levels; ++level) {
        const int width = 1 << level;
        for (int block = 0; block < m_size / width; ++block) {
            int* tree = blockTree(level, block);
            for (int slot = 0; slot < width; ++slot) {
                const int child = children[(block * width) + slot];
                m_ys[(level * m_size) + (block * width) + slot] = yOf(child);
                if (child >= 0) m_slot[(level * count) + child] = slot;
                tree[width + slot] = child;
            }
            for (int node = width - 1; node >= 1; --node) tree[node] = std::max(tree[2 * node], tree[(2 * node) + 1]);
        }
        if (level + 1 == m_levels) break;
        for (int start = 0; start < m_size; start += 2 * width) {
            const auto first = children.begin() + start;
            std::merge(first, first + width, first + width, first + (2 * width), merged.begin() + start,
                       [&](int a, int b) { return yOf(a) < yOf(b); });
        }
        children.swap(merged);
    }
}

int CornerIndex::latestBefore(int x, int y) const {
    const int count = static_cast<int>(std::ranges::lower_bound(m_xs, x) - m_xs.begin());
    int latest = -1;
    int start = 0;
    // The first `count` corners by x fall into one block of each level whose bit `count` has.
    for (int level = m_levels - 1; level >= 0; --level) {
        const int width = 1 << level;
        if (!(count & width)) continue;
        const int* tree = blockTree(level, start >> level);
        const int* ys = &m_ys[(level * m_size) + start];
        start += width;
        if (tree[1] <= latest) continue;  // nothing in the block comes later
        const int below = static_cast<int>(std::lower_bound(ys, ys + width, y) - ys);
        for (int low = width, high = width + below; low < high; low /= 2, high /= 2) {
            if (low & 1) latest = std::max(latest, tree[low++]);
            if (high & 1) latest = std::max(latest, tree[--high]);
        }
    }
    return latest;
}

void CornerIndex::take(int child) {
    m_isHere[child] = false;
    const int count = static_cast<int>(m_place.size());
    for (int level = 0; level < m_levels; ++level) {
        int* tree = blockTree(level, m_place[child] >> level);
        int node = (1 << level) + m_slot[(level * count) + child];
        tree[node] = -1;
        // Above the first node whose latest is another child, nothing changes.
        for (node /= 2; node >= 1 && tree[node] == child; node /= 2) {
            tree[node] = std::max(tree[2 * node], tree[(2 * node) + 1]);
        }
    }
}

}  // namespace Tolvane
