#include "Map/FreeSpotSearch.h"

#include "Core/Random.h"
#include "Map/QVTileManager.h"

namespace Tolvane {
namespace {

// The landscape owns no tiles: the fence stands in one column, and the road, the rails and the woods begin at these.
constexpr int kFenceX = 16;
constexpr GridPoint kEndOfMeadow{22, 29};

bool isOpenGround(int x, int y) {
    return x != kFenceX && x < kEndOfMeadow.x && y < kEndOfMeadow.y;
}

}  // namespace

FreeSpotSearch::FreeSpotSearch(GridPoint size, GridPoint margin, int lead)
    : m_size(size), m_limit(GridPoint{QVMap::MAPTILE_MAX_X, QVMap::MAPTILE_MAX_Y} - margin - size), m_lead(lead) {
    // A 31-bit draw scaled exactly, the column's before the row's.
    const auto drawBelow = [](int limit) { return static_cast<int>(Random::next() * 0x1p-31 * limit); };
    m_start.x = drawBelow(m_limit.x);
    m_start.y = drawBelow(m_limit.y);
}

bool FreeSpotSearch::checkPosition(GridPoint spot) const {
    for (int x = spot.x; x < spot.x + m_size.x; ++x) {
        for (int y = spot.y; y < spot.y + m_size.y; ++y) {
            const QVTile* tile = QVTileManager::shared()->getTile(x, y);
            if (!tile || tile->getOwner() || !isOpenGround(x, y)) return false;
        }
    }
    return true;
}

// The diagonal and the columns are given up at their first taken spot, so only that one is ever tried.
std::optional<GridPoint> FreeSpotSearch::run() const {
    if (const GridPoint first = m_start - GridPoint{m_lead, m_lead}; checkPosition(first)) return first;
    if (const auto spot = searchRow()) return spot;
    return searchColumns();
}

// After a taken spot the search goes on in row 0.
std::optional<GridPoint> FreeSpotSearch::searchRow() const {
    for (GridPoint spot{m_start.x - m_lead, m_start.y}; spot.x < m_limit.x; spot = {spot.x + 1, 0}) {
        if (checkPosition(spot)) return spot;
    }
    return std::nullopt;
}

std::optional<GridPoint> FreeSpotSearch::searchColumns() const {
    for (int x = m_start.x + m_lead; x >= 1; --x) {
        if (checkPosition({x, m_start.y - m_lead})) return GridPoint{x, m_start.y - m_lead};
        if (m_start.y > 0 && checkPosition({x, m_start.y})) return GridPoint{x, m_start.y};
    }
    return std::nullopt;
}

}  // namespace Tolvane
