#pragma once

#include "Prelude.h"

namespace Tolvane {

// So many of an item, as rewards and costs are written: "320001:2".
struct ItemAmount {
    int id = 0;
    int count = 0;

    // A missing part is 0. The names "points", "coin", "coins" and "exp" stand for their items.
    static ItemAmount parse(std::string_view entry);
    // Entries joined by commas; empty ones are left out.
    static std::vector<ItemAmount> parseList(std::string_view list);

    bool operator==(const ItemAmount&) const = default;
};

}  // namespace Tolvane
