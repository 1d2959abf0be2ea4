/*
 * Turns the game's list texts into numbers and back: split cuts a text, toNumber reads a piece,
 * and join and toText put the separators in again. Bad input is not reported; a non-empty piece
 * without a number at its start counts as 0.
 */
#include "Lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace server {

std::int64_t toNumber(std::string_view text) {
    std::int64_t number = 0;
    // On failure from_chars leaves the number as it was, so one out of range gives 0 too; "12x"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<std::string> split(std::string_view text, char separator) {
    if (text.empty()) return {};
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, char separator) {
    return fmt::to_string(fmt::join(pieces, std::string(1, separator)));
}

std::vector<int> numbers(std::string_view list) {
    std::string text(list);
    std::ranges::replace_if(
        text, [](char letter) { return std::string_view(" :_|").find(letter) != std::string::npos; }, ',');
    std::vector<int> result;
    for (const std::string& piece : split(text, ',')) {
        // Two separators in a row, as in "1, 2", leave an empty piece that would otherwise count
        // as 0.
        if (!piece.empty()) result.push_back(static_cast<int>(toNumber(piece)));
    }
    return result;
}

Rows toRows(std::string_view list, std::size_t fields) {
    Rows rows;
    for (const std::string& entry : split(list, ',')) {
        auto& row = rows.emplace_back();
        for (const std::string& field : split(entry, ':')) row.push_back(toNumber(field));
        // Only lengthens: with two fields, "5:1:9,7" gives {5, 1, 9} and {7, 0}.
        row.resize(std::max(row.size(), fields));
    }
    return rows;
}

std::string toText(const Rows& rows) {
    std::vector<std::string> entries;
    for (const auto& row : rows) entries.push_back(fmt::to_string(fmt::join(row, ":")));
    return join(entries, ',');
}

}  // namespace server
