/*
 * Gathers the fuzz targets under their names and supplies what they share: odd numbers and JSON
 * values, a way to plant such a number in a text, and small text splitters. Choices are drawn from
 * the caller's dice, so nothing is kept between calls.
 */
#include "Fuzz/FuzzTarget.h"

#include <set>

#include "Core/Log.h"
#include "Core/Parse.h"

namespace fuzz {

Targets allTargets() {
    // A name that is taken already keeps its first target: merging leaves the later one behind.
    Targets all = readerTargets();
    all.merge(gameTargets());
    all.merge(serverTargets());
    return all;
}

std::string oddNumber(Dice& dice) {
    const Texts numbers = engine::splitText(
        "0 0 -1 -1 1 2 3 7 99 256 -1000 65536 999999 1000000000 2147483647 -2147483648 4294967296 "
        "9223372036854775807 -9223372036854775808 0.5 1e-30 3e38 -3e38",
        ' ');
    return dice.pick(numbers);
}

std::string oddValue(Dice& dice) {
    // The list is split at blanks, so no value in it may contain one.
    const Texts values = engine::splitText(
        R"(null true false "" "x" "%s%n{}" "," ":" "1:" "1,2,3" "_|;" "../x" [] {} [[]] [{}] [1] ["x",null] {"0":1})",
        ' ');
    if (dice.chance(2)) return '"' + std::string(3000, 'W') + '"';
    return dice.chance(50) ? oddNumber(dice) : dice.pick(values);
}

// The search starts at a random place, wraps to the front, then backs up to the number's first
// digit: from the 2 in "a128b" it replaces all of 128. A minus sign stays, and "1.5" counts as two
// numbers.
std::string withOddNumber(std::string text, Dice& dice) {
    constexpr char kDigits[] = "0123456789";
    std::size_t start = text.find_first_of(kDigits, dice.below(std::ssize(text) + 1));
    if (start == std::string::npos) start = text.find_first_of(kDigits);
    if (start == std::string::npos) return text + oddNumber(dice);
    start = text.find_last_not_of(kDigits, start) + 1;
    return text.replace(start, text.find_first_not_of(kDigits, start) - start, oddNumber(dice));
}

std::pair<std::string, std::string> splitAtBlank(const std::string& line) {
    const std::size_t blank = line.find(' ');
    return {line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)};
}

Texts quotedIn(const std::string& source) {
    std::set<std::string> quoted;
    // Going line by line keeps an unclosed quote from turning the following lines inside out. Of a
    // "b" c "d", pieces 1 and 3 are kept.
    for (const std::string& line : engine::splitText(source, '\n')) {
        const Texts pieces = engine::splitText(line, '"');
        for (std::size_t i = 1; i < pieces.size(); i += 2) quoted.insert(pieces[i]);
    }
    return {quoted.begin(), quoted.end()};
}

void ignoreLog() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

}  // namespace fuzz
