#include "Database/AttributeReader.h"

#include <cmath>
#include <limits>

#include "Core/Log.h"

namespace Tolvane {

bool AttributeReader::fits(const std::string& text, const float&) {
    return std::abs(toDouble(text)) <= std::numeric_limits<float>::max();
}

bool AttributeReader::fits(const std::string& text, const AttributeList&) {
    return std::ranges::all_of(AttributeList(text), fitsInt);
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
