/*
 * Turns attribute text into typed fields, one convert() for each field type. Each checks the range
 * before it assigns, and a false result makes the caller log the attribute through
 * reportBeyondRange().
 */
#include "Database/AttributeReader.h"

#include <cmath>
#include <limits>

#include "Core/Log.h"

namespace Tolvane {

// Read as 64 bits so that the excess is still visible: 3000000000 is above 2147483647 and is
// refused.
bool AttributeReader::convert(const std::string& text, int& field) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t number = toInt64(text);
    if (number < Limits::min() || number > Limits::max()) return false;
    field = static_cast<int>(number);
    return true;
}

// Compared as a double, since 1e39 fits one but not a float.
bool AttributeReader::convert(const std::string& text, float& field) {
    if (std::abs(toDouble(text)) > std::numeric_limits<float>::max()) return false;
    field = toFloat(text);
    return true;
}

// Built aside and moved in at the end, so a single piece out of range leaves the whole old list in
// place.
bool AttributeReader::convert(const std::string& text, AttributeList& field) {
    AttributeList list(text);
    if (!std::ranges::all_of(list, fitsInt)) return false;
    field = std::move(list);
    return true;
}

// "2,3" gives the sides 2 and 3; with fewer than two pieces only the text is set.
bool AttributeReader::convert(const std::string& text, Footprint& field) {
    const AttributeList sides(text);
    if (!std::ranges::all_of(sides, fitsInt)) return false;
    field = sides.count() >= 2 ? Footprint{text, sides.intValue(0), sides.intValue(1)} : Footprint{text};
    return true;
}

bool AttributeReader::fitsInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t number = toInt64(text);
    return number >= Limits::min() && number <= Limits::max();
}

void AttributeReader::reportBeyondRange(std::string_view name, const std::string& text) const {
    const auto id = m_attributes.find("id");
    engine::logProblem("the item database's record {} has {}=\"{}\", beyond what the field holds: it is left out",
                       id == m_attributes.end() ? "without an id" : id->second, name, text);
}

}  // namespace Tolvane
