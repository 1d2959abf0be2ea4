#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The game keeps lists in texts: "320001:2,100003:1".
namespace server {

// The number at the start of the text; 0 when there is none.
std::int64_t toNumber(std::string_view text);

// Keeps empty pieces; the empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, char separator);

// Every number of a list, whichever of the usual separators stand between them.
std::vector<int> numbers(std::string_view list);

// A list of entries whose fields are numbers, such as a pen's animals or a workshop's queue.
using Rows = std::vector<std::vector<std::int64_t>>;
Rows toRows(std::string_view list, std::size_t fields);  // a shorter entry is filled up with zeros
std::string toText(const Rows& rows);

}  // namespace server
