#pragma once

#include "Database/QVDBLocalXMLParser.h"
#include "Database/Records.h"

namespace Tolvane {

// Fills the fields of a record from its attributes: read("coin_cost", coin_cost). A field whose attribute is
// missing keeps its value.
class AttributeReader {
public:
    explicit AttributeReader(const QVDBLocalXMLParser::Attributes& attributes) : m_attributes(attributes) {}

    template <class Field>
    void operator()(std::string_view name, Field& field) const {
        if (const auto found = m_attributes.find(name); found != m_attributes.end()) convert(found->second, field);
    }

private:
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
