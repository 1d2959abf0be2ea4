#pragma once

#include "Map/GridPoint.h"

namespace Tolvane {

// What a search knows about one cell.
struct QVAstarItem {
    enum class State { Untouched, Closed, Open };

    int f() const { return g + h; }
    void reset() { *this = {}; }

    GridPoint cell;
    State state = State::Untouched;
    int g = 0;  // the cost from the start
    int h = 0;  // the estimate to the goal
    const QVAstarItem* parent = nullptr;
};

// Finds walking paths over the walkable tiles. It prefers a quick answer to the shortest way: the estimate is too
// high for diagonals, which may cut corners, and it gives up after a thousand cells.
class QVAstar : public Shared<QVAstar> {
public:
    QVAstar();

    // The cells from the start to the goal, both included. When the goal is out of reach, the path ends at the
    // nearest cell found, at worst the start itself; it is never empty.
    std::vector<GridPoint> findPath(GridPoint start, GridPoint goal);
    std::vector<GridPoint> findPath(int x0, int y0, int x1, int y1) { return findPath({x0, y0}, {x1, y1}); }

private:
    void search(GridPoint start);
    void expand(const QVAstarItem& from);
    void reach(GridPoint cell, const QVAstarItem* from, int cost);
    void resetSearch();

    // The open list is a heap of our own, since how it breaks ties decides which of two equal ways is walked.
    void siftUp(std::size_t place);
    QVAstarItem* takeCheapest();

    GridPoint m_goal;
    std::vector<QVAstarItem> m_items;  // one a tile
    std::vector<QVAstarItem*> m_open;
    std::vector<QVAstarItem*> m_closed;  // in the order of closing
};

}  // namespace Tolvane
