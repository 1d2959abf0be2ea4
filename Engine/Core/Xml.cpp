/*
 * Parses a document into a tinyxml2 tree, then replays the tree to a delegate as start, text and
 * end calls. Parsing is complete before the first call, so an error never leaves a delegate
 * halfway.
 */
#include "Core/Xml.h"

#include <tinyxml2.h>

#include "Core/Files.h"
#include "Core/Log.h"

namespace engine {

namespace {

// Goes depth first: <a>x<b/>y</a> gives start a, text x, start b, end b, text y, end a. Comments
// are passed over.
void walk(const tinyxml2::XMLElement& element, SaxDelegate& delegate) {
    std::vector<XmlAttribute> attributes;
    for (const auto* each = element.FirstAttribute(); each; each = each->Next()) {
        // These views point into the tree, which parseXml() keeps until the walk returns.
        attributes.push_back({each->Name(), each->Value()});
    }
    delegate.startElement(element.Name(), attributes);
    for (const auto* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) walk(*child->ToElement(), delegate);
        if (child->ToText()) delegate.textHandler(child->Value());
    }
    delegate.endElement(element.Name());
}

}  // namespace

bool parseXml(std::string_view document, std::string_view name, SaxDelegate& delegate) {
    tinyxml2::XMLDocument tree;
    // A document holding just a comment parses without error yet has no root, hence the second
    // test.
    if (tree.Parse(document.data(), document.size()) != tinyxml2::XML_SUCCESS || !tree.RootElement()) {
        logProblem("{}: malformed XML: {}", name, tree.Error() ? tree.ErrorStr() : "no element");
        return false;
    }
    walk(*tree.RootElement(), delegate);
    return true;
}

bool parseXmlFile(std::string_view file, SaxDelegate& delegate) {
    const auto document = files::read(file);
    if (!document) logProblem("{}: no such file", file);
    return document && parseXml(*document, file, delegate);
}

}  // namespace engine
