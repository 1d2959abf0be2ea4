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
        if (!convert(found->second, field)) reportBeyondRange(name, found->second);
    }

private:
    // Each reads the text once, and leaves the field as it was when a number in it is beyond what the field holds:
    // one beyond the range would read as the end of it, and the sums that the game makes with it would overflow.
    static bool convert(const std::string& text, int& field);
    static bool convert(const std::string& text, float& field);
    static bool convert(const std::string& text, std::string& field) {
        field = text;
        return true;
    }
    static bool convert(const std::string& text, AttributeList& field);
    static bool convert(const std::string& text, Footprint& field);
    static bool fitsInt(std::string_view text);
    void reportBeyondRange(std::string_view name, const std::string& text) const;

    const QVDBLocalXMLParser::Attributes& m_attributes;
};

}  // namespace Tolvane
