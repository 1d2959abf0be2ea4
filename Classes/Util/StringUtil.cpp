/*
 * Trims, formats, splits, replaces and lowers texts, relying in several places on how npos behaves
 * as a position. No state is kept between calls, and only trim changes its argument in place; the
 * others return new texts.
 */
#include "Util/StringUtil.h"

#include <cstdarg>
#include <cstdio>

namespace Tolvane {

namespace {

constexpr auto kNone = std::string_view::npos;

}  // namespace

void StringUtil::trim(std::string& text, bool left, bool right) {
    constexpr std::string_view kWhitespace = " \t\r";
    // For a blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
    if (right) text.erase(text.find_last_not_of(kWhitespace) + 1);
    if (left) text.erase(0, text.find_first_not_of(kWhitespace));
}

std::string StringUtil::format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // This first pass only measures. It uses up the argument list, which is why va_start is called
    // again for the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A negative length reports a formatting error and ends as an empty text.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    // The size passed includes the terminating null, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view delimiters, int maxSplits,
                                           bool keepDelimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (int splits = 0; start != kNone; ++splits) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // With "a,,b" split at ",", end is 1 and next is 3, so the run counts as one split. After
        // a trailing run next is npos, which ends the loop without an empty last piece.
        const std::size_t next = text.find_first_not_of(delimiters, end);
        // A run at the very start adds no piece, but still uses up one of maxSplits.
        if (end != start) {
            if (end == kNone || (maxSplits != 0 && splits == maxSplits)) {
                pieces.emplace_back(text.substr(start));
                break;
            }
            pieces.emplace_back(text.substr(start, end - start));
            // The whole run is kept as one piece: "a,,b" gives "a", ",,", "b".
            if (keepDelimiters) pieces.emplace_back(text.substr(end, next - end));
        }
        start = next;
    }
    return pieces;
}

std::string StringUtil::replaced(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern would be found at 0 each time without shortening the text, and the loop
    // would not end.
    if (pattern.empty()) return std::string(text);
    std::string result;
    for (std::size_t found = text.find(pattern); found != kNone; found = text.find(pattern)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::string StringUtil::lowered(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // Bytes of multi-byte UTF-8 characters lie outside this range and pass unchanged.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

}  // namespace Tolvane
