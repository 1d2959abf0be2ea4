#pragma once

#include "Prelude.h"

namespace Tolvane {

// A cell of the farm's grid: x runs towards the lower right of the screen, y towards the lower left.
struct GridPoint {
    int x = 0;
    int y = 0;

    // The same two numbers, unscaled.
    constexpr Point getCCPoint() const { return {x, y}; }

    constexpr GridPoint operator+(GridPoint other) const { return {x + other.x, y + other.y}; }
    constexpr GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const GridPoint&) const = default;
};

// A rectangle of cells, such as a footprint: x to x + width - 1, y to y + height - 1.
struct QVRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr GridPoint corner() const { return {x, y}; }
    constexpr bool contains(GridPoint cell) const {
        return cell.x >= x && cell.x < x + width && cell.y >= y && cell.y < y + height;
    }
    bool operator==(const QVRect&) const = default;
};

}  // namespace Tolvane
