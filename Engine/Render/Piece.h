#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Core/Geometry.h"

namespace engine {

// A part of a trimmed picture that the sheet's builder has marked, in pixels of the texture. A picture that has them
// is drawn as its pieces alone: what lies outside them is transparent, and what an opaque piece shows has no
// transparency, even under linear filtering.
struct Piece {
    Rect rect;
    bool isOpaque = false;
};

// The pieces that follow a frame's two rectangles in an index, five numbers each: x, y, width, height, and 1 where
// opaque. None for a malformed list.
template <class Number>
std::optional<std::vector<Piece>> readPieces(std::span<const Number> numbers) {
    constexpr std::size_t kNumbersPerPiece = 5;
    if (numbers.size() % kNumbersPerPiece != 0) return std::nullopt;
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < numbers.size(); at += kNumbersPerPiece) {
        const Rect rect{static_cast<float>(numbers[at]), static_cast<float>(numbers[at + 1]),
                        static_cast<float>(numbers[at + 2]), static_cast<float>(numbers[at + 3])};
        if (rect.isEmpty()) return std::nullopt;
        pieces.push_back({rect, numbers[at + 4] == 1});
    }
    return pieces;
}

}  // namespace engine
