#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checked reading of text from outside: nothing here throws, overflows or depends on the locale.
namespace engine {

// The number at the start of the text, after blanks; 0 when there is none ("12abc" is 12, "1.9" is the integer 1).
// An integer beyond the type's range becomes the nearest that fits.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);
// False for the empty text, "0" and "false".
bool toBool(std::string_view text);

// None unless the whole text is one number that fits.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

std::string_view trimmed(std::string_view text);
// Keeps empty pieces; the empty text has no pieces.
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace engine
