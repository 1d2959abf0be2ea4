/*
 * Reads and extends comma-joined number texts, in which "null" counts as no entry.
 */
#include "Model/NumberList.h"

#include <algorithm>

namespace Tolvane::NumberList {

std::vector<int> parse(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& entry : splitText(list, ',')) {
        if (!entry.empty() && entry != "null") numbers.push_back(toInt(entry));
    }
    return numbers;
}

bool contains(std::string_view list, int number) {
    // Whole numbers are compared, so 1 is not found in "12".
    return std::ranges::count(parse(list), number) > 0;
}

void append(std::string& list, std::string_view entry) {
    // Otherwise the first entry would give "null,5".
    if (list == "null") list.clear();
    if (!list.empty()) list += ',';
    list += entry;
}

}  // namespace Tolvane::NumberList
