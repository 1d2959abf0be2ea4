#include "Layout/LayoutElement.h"

#include <algorithm>

#include "Core/Parse.h"
#include "Core/Xml.h"

namespace engine {
namespace {

class TreeBuilder final : public SaxDelegate {
public:
    void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) override {
        LayoutElement& element = m_open.emplace_back();
        element.className = name;
        for (const XmlAttribute& attribute : attributes) {
            element.attributes.emplace_back(attribute.name, attribute.value);
        }
    }

    void endElement(std::string_view) override {
        LayoutElement finished = std::move(m_open.back());
        m_open.pop_back();
        if (m_open.empty()) {
            root = std::move(finished);
        } else {
            m_open.back().children.push_back(std::move(finished));
        }
    }

    std::optional<LayoutElement> root;

private:
    std::vector<LayoutElement> m_open;
};

float coordinate(std::string_view text, float whole) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return toFloat(text);
    return whole * toFloat(text) / 100 + toFloat(text.substr(percent + 1));
}

std::uint8_t channel(std::string_view text) {
    return static_cast<std::uint8_t>(std::clamp(toInt(text), 0, 255));
}

}  // namespace

std::optional<LayoutElement> LayoutElement::parse(std::string_view bytes, std::string_view fileName) {
    TreeBuilder builder;
    parseXml(bytes, fileName, builder);
    return std::move(builder.root);
}

std::string_view LayoutElement::text(std::string_view name, std::string_view fallback) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return value;
    }
    return fallback;
}

float LayoutElement::number(std::string_view name, float fallback) const {
    return has(name) ? toFloat(text(name)) : fallback;
}

int LayoutElement::integer(std::string_view name, int fallback) const {
    return has(name) ? toInt(text(name)) : fallback;
}

bool LayoutElement::flag(std::string_view name, bool fallback) const {
    return has(name) ? toBool(text(name)) : fallback;
}

Point LayoutElement::point(std::string_view name, Point fallback, Size whole) const {
    const std::vector<std::string> parts = splitText(text(name), ',');
    if (parts.empty()) return fallback;
    return {coordinate(parts.front(), whole.width), coordinate(parts.back(), whole.height)};
}

Size LayoutElement::size(std::string_view name, Size fallback, Size whole) const {
    const Point corner = point(name, {fallback.width, fallback.height}, whole);
    return {corner.x, corner.y};
}

Color3 LayoutElement::color(std::string_view name, Color3 fallback) const {
    const std::vector<std::string> parts = splitText(text(name), ',');
    return parts.size() == 3 ? Color3{channel(parts[0]), channel(parts[1]), channel(parts[2])} : fallback;
}

}  // namespace engine
