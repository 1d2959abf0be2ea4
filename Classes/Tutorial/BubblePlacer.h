#pragma once

#include <optional>
#include <vector>

#include "Prelude.h"

namespace Tolvane {

// Finds where the guide's words may stand: in the window, as near her head as can be, and over nothing that the
// player has to read or press. A place once found is kept until something comes to lie under it, so that the words
// do not wander while the map moves.
class BubblePlacer {
public:
    // `wanted` is where the words would stand by her head, in the window's points; the answer is their lower left
    // corner. None while every place would hide something: the words wait until the screen has room for them.
    std::optional<Point> place(const Rect& wanted);
    void forget() {
        m_kept.reset();
        m_framesToSearch = 0;
    }

    // What the player has to read or press now, in the window's points: the texts, buttons and small pictures of the
    // dialogs, the strips and the HUD, and the tutorial's arrow with what lies under it. Backgrounds, frames and the
    // dimming behind a dialog may be covered.
    static std::vector<Rect> whatMustStayInSight();

private:
    std::optional<Point> m_kept;
    int m_framesToSearch = 0;  // while no place is free
};

}  // namespace Tolvane
