#include "Core/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

template <class Number>
Number leadingNumber(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if constexpr (std::is_integral_v<Number>) {
        if (result.ec != std::errc::result_out_of_range) return number;
        return text.starts_with('-') ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max();
    } else {
        return std::isfinite(number) ? number : 0;
    }
}

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

std::int64_t toInt64(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}

float toFloat(std::string_view text) {
    return leadingNumber<float>(text);
}

double toDouble(std::string_view text) {
    return leadingNumber<double>(text);
}

bool toBool(std::string_view text) {
    return !text.empty() && text != "0" && text != "false";
}

std::optional<int> parseInt(std::string_view text) {
    return wholeNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return wholeNumber<float>(text);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (;;) {
        const auto end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine
