/*
 * Turns reward and cost texts into item ids and counts, trying a few fixed names before reading
 * the id as a number.
 */
#include "Model/ItemAmount.h"

#include "Model/ItemId.h"

namespace Tolvane {

namespace {

int idOf(std::string_view name) {
    if (name == "points") return ItemId::kCash;
    if (name == "coin" || name == "coins") return ItemId::kCoin;
    if (name == "exp") return ItemId::kExp;
    return toInt(name);
}

}  // namespace

ItemAmount ItemAmount::parse(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    // "coin:50" gives {100021, 50}. Without a colon, substr(0, npos) takes the whole entry, so
    // "320001" gives {320001, 0}.
    return {idOf(entry.substr(0, colon)), colon == std::string_view::npos ? 0 : toInt(entry.substr(colon + 1))};
}

std::vector<ItemAmount> ItemAmount::parseList(std::string_view list) {
    std::vector<ItemAmount> amounts;
    for (const std::string& entry : splitText(list, ',')) {
        if (!entry.empty()) amounts.push_back(parse(entry));
    }
    return amounts;
}

}  // namespace Tolvane
