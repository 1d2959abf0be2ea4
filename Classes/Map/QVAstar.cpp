/*
 * Finds a walking path with an A* search over the tiles. findPath runs the search from the start,
 * follows the parent links back from the best closed cell, and then resets what was touched. Cells
 * move from m_open, a binary heap ordered by f, to m_closed; both hold pointers into m_items,
 * which is sized once and must not grow.
 */
#include "Map/QVAstar.h"

#include "Map/QVTileManager.h"

namespace Tolvane {

namespace {

using State = QVAstarItem::State;

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr std::size_t kMaxClosed = 1000;
constexpr GridPoint kSteps[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};

// One diagonal step costs 14 but is estimated at 20, so the estimate can exceed the true cost.
int estimate(GridPoint from, GridPoint to) {
    return kStraightCost * (std::abs(to.x - from.x) + std::abs(to.y - from.y));
}

std::vector<GridPoint> pathTo(const QVAstarItem* end) {
    std::vector<GridPoint> path;
    for (const QVAstarItem* item = end; item; item = item->parent) path.push_back(item->cell);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

QVAstar::QVAstar() : m_items(QVTileManager::kTileCount) {}

std::vector<GridPoint> QVAstar::findPath(GridPoint start, GridPoint goal) {
    // A goal off the grid needs no such test: no cell equals it, and the path ends at the nearest
    // one closed.
    if (!QVTileManager::kCells.contains(start)) return {start};
    m_goal = goal;
    // reach computes estimates from m_goal, so the goal is set first. The start is closed without
    // a check that it is walkable, which keeps m_closed from being empty below.
    search(start);
    // The goal, if it was reached; otherwise the first of the cells nearest to it.
    std::vector<GridPoint> path = pathTo(*std::ranges::min_element(m_closed, {}, &QVAstarItem::h));
    // Only after the path is copied out, since this wipes the parent links. Each touched item is
    // in one of the two lists, so the rest of m_items needs no visit.
    resetSearch();
    return path;
}

void QVAstar::search(GridPoint start) {
    reach(start, nullptr, 0);
    while (!m_open.empty() && m_closed.size() <= kMaxClosed) {
        QVAstarItem* item = takeCheapest();
        item->state = State::Closed;
        m_closed.push_back(item);
        if (item->cell == m_goal) return;
        expand(*item);
    }
}

void QVAstar::expand(const QVAstarItem& from) {
    for (const GridPoint step : kSteps) {
        const QVTile* tile = QVTileManager::shared()->getTile(from.cell + step);
        const int stepCost = step.x != 0 && step.y != 0 ? kDiagonalCost : kStraightCost;
        if (tile && tile->getisWalkable()) reach(tile->getCell(), &from, from.g + stepCost);
    }
}

void QVAstar::reach(GridPoint cell, const QVAstarItem* from, int cost) {
    QVAstarItem& item = m_items[QVTileManager::indexOf(cell)];
    if (item.state == State::Untouched) {
        item = {cell, State::Open, cost, estimate(cell, m_goal), from};
        m_open.push_back(&item);
        siftUp(m_open.size() - 1);
    } else if (item.state == State::Open && cost < item.g) {
        item.g = cost;
        item.parent = from;
        // A lower g only lowers f, so the item can move up the heap but never down.
        siftUp(std::ranges::find(m_open, &item) - m_open.begin());
    }
}

void QVAstar::resetSearch() {
    for (QVAstarItem* item : m_open) item->reset();
    for (QVAstarItem* item : m_closed) item->reset();
    m_open.clear();
    m_closed.clear();
}

void QVAstar::siftUp(std::size_t place) {
    while (place > 0) {
        const std::size_t parent = (place - 1) / 2;
        if (m_open[place]->f() >= m_open[parent]->f()) return;
        std::swap(m_open[place], m_open[parent]);
        place = parent;
    }
}

QVAstarItem* QVAstar::takeCheapest() {
    QVAstarItem* cheapest = std::exchange(m_open.front(), m_open.back());
    m_open.pop_back();
    for (std::size_t place = 0, child = 1; child < m_open.size(); place = child, child = 2 * place + 1) {
        // Of two equal children the right one rises. Changing this, or the comparison in siftUp,
        // changes which of two equal paths is returned.
        if (child + 1 < m_open.size() && m_open[child]->f() >= m_open[child + 1]->f()) ++child;
        if (m_open[place]->f() <= m_open[child]->f()) break;
        std::swap(m_open[place], m_open[child]);
    }
    return cheapest;
}

}  // namespace Tolvane
