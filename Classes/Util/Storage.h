#pragma once

#include <optional>
#include <vector>

namespace Tolvane {

class QVItemDefault;

// The player's seed or material storage as it is now, for the HUD's storage strip.
struct Storage {
    // The one that takes the item; none for an item that takes up no room.
    static std::optional<Storage> of(const QVItemDefault& item);

    int total = 0;
    int capacity = 0;
    std::vector<int>& savedTotals;  // the session's: the total before each reward that is still in flight
};

}  // namespace Tolvane
