#pragma once

#include "Prelude.h"

namespace Tolvane {

// Small operations on texts. For what the player reads, see localized() in QVLocalization.h.
class StringUtil {
public:
    StringUtil() = delete;

    static constexpr std::string_view BLANK{};

    // Strips spaces, tabs and carriage returns, but not line feeds.
    static void trim(std::string& text, bool left = true, bool right = true);
    // ASCII letters only.
    static std::string lowered(std::string_view text);
    // Like printf. The compiler accepts only a literal format, and checks the arguments against it.
    [[gnu::format(printf, 1, 2)]] static std::string format(const char* format, ...);
    // Splits at runs of the delimiter characters, at most `maxSplits` times unless that is 0. The empty text is one
    // empty piece.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters, int maxSplits = 0,
                                          bool keepDelimiters = false);
    // Replaces every occurrence, left to right; what was inserted is not searched again.
    static std::string replaced(std::string_view text, std::string_view pattern, std::string_view replacement);
};

}  // namespace Tolvane
