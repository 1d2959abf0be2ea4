#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The views are valid only during the call that receives them.
struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// Receives a document from parseXml(), piece by piece, attributes in their written order.
class SaxDelegate {
public:
    virtual void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) = 0;
    virtual void endElement(std::string_view) {}
    virtual void textHandler(std::string_view) {}

protected:
    ~SaxDelegate() = default;
};

// A missing or malformed document is logged under its name, and the delegate gets nothing of it.
bool parseXml(std::string_view document, std::string_view name, SaxDelegate& delegate);
bool parseXmlFile(std::string_view file, SaxDelegate& delegate);

}  // namespace engine
