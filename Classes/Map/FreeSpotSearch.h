#pragma once

#include <optional>

#include "Map/GridPoint.h"

namespace Tolvane {

// Finds room for something that turns up by itself. From a random cell it tries the diagonal, then the row, then
// the columns before it.
class FreeSpotSearch {
public:
    // Draws the cell, which leaves the footprint `margin` cells short of the map's far edges. Each line is entered
    // `lead` cells before it.
    FreeSpotSearch(GridPoint size, GridPoint margin, int lead = 0);

    std::optional<GridPoint> run() const;
    // Whether every cell of a footprint at the spot is open ground, and has a tile without an owner.
    bool checkPosition(GridPoint spot) const;

private:
    std::optional<GridPoint> searchRow() const;
    std::optional<GridPoint> searchColumns() const;

    GridPoint m_size;
    GridPoint m_limit;
    GridPoint m_start;
    int m_lead;
};

}  // namespace Tolvane
