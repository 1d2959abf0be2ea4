#pragma once

#include "Database/QVDBLocalXMLParser.h"
#include "Database/Records.h"

namespace Tolvane {

// Fills the fields of a record from its attributes: read("coin_cost", coin_cost). A field whose attribute is
// missing keeps its value, and so does one whose number is beyond what the field holds, with a line in the log.
class AttributeReader {
public:
    explicit AttributeReader(const QVDBLocalXMLParser::Attributes& attributes) : m_attributes(attributes) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) const {
        const auto found = m_attributes.find(name);
        if (found == m_attributes.end()) return;
        if (!fits(found->second, field)) return reportBeyondRange(name, found->second);
        convert(found->second, field);
    }

private:
    // Whether each number in the text fits the field: one beyond the range would read as the end of it, and the
    // sums that the game makes with it would overflow.
    static bool fits(const std::string& text, const int&) { return fitsInt(text); }
    static bool fits(const std::string& text, const float&);
    static bool fits(const std::string& text, const AttributeList& field);
    static bool fits(const std::string& text, const Footprint&) { return fits(text, AttributeList()); }
    static bool fits(const std::string&, const std::string&) { return true; }
    static bool fitsInt(std::string_view text);
    void reportBeyondRange(std::string_view name, const std::string& text) const;

    static void convert(const std::string& text, int& field) { field = toInt(text); }
    static void convert(const std::string& text, float& field) { field = toFloat(text); }
    static void convert(const std::string& text, std::string& field) { field = text; }
    static void convert(const std::string& text, AttributeList& field) { field = AttributeList(text); }
    static void convert(const std::string& text, Footprint& field) {
        const AttributeList sides(text);
        field = sides.count() >= 2 ? Footprint{text, sides.intValue(0), sides.intValue(1)} : Footprint{text};
    }

    const QVDBLocalXMLParser::Attributes& m_attributes;
};

}  // namespace Tolvane
