#pragma once

#include "Prelude.h"

// Lists that the server keeps as texts, such as the days "1,2,5". One that was never written reads "null".
namespace Tolvane::NumberList {

std::vector<int> parse(std::string_view list);
bool contains(std::string_view list, int number);
void append(std::string& list, std::string_view entry);

}  // namespace Tolvane::NumberList
