#include "Core/PropertyList.h"

#include "Core/Log.h"
#include "Core/Xml.h"

namespace engine {

namespace {

class PropertyListBuilder final : public SaxDelegate {
public:
    RefPtr<Dictionary> result(std::string_view name) const {
        auto* top = dynamic_cast<Dictionary*>(m_top.get());
        if (!top) logProblem("{}: the property list holds no dictionary", name);
        return top;
    }

    void startElement(std::string_view name, const std::vector<XmlAttribute>&) override {
        m_text.clear();
        if (name == "dict") open(makeRef<Dictionary>());
        if (name == "array") open(makeRef<Array>());
    }

    void textHandler(std::string_view text) override { m_text += text; }

    void endElement(std::string_view name) override {
        if (name == "dict" || name == "array") {
            m_open.pop_back();
        } else if (name == "key") {
            m_key = m_text;
        } else if (name == "true" || name == "false") {
            place(makeRef<String>(name == "true" ? "1" : "0"));
        } else if (name != "plist") {
            place(makeRef<String>(m_text));
        }
    }

private:
    void open(Ref* container) {
        place(container);
        m_open.emplace_back(container);
    }

    void place(Ref* value) {
        Ref* container = m_open.empty() ? nullptr : m_open.back().get();
        if (auto* dictionary = dynamic_cast<Dictionary*>(container)) dictionary->set(m_key, value);
        if (auto* array = dynamic_cast<Array*>(container)) array->add(value);
        if (!m_top) m_top = value;
    }

    RefPtr<Ref> m_top;
    std::vector<RefPtr<Ref>> m_open;
    std::string m_key;
    std::string m_text;
};

}  // namespace

RefPtr<Dictionary> parsePropertyList(std::string_view document, std::string_view name) {
    PropertyListBuilder builder;
    return parseXml(document, name, builder) ? builder.result(name) : nullptr;
}

RefPtr<Dictionary> readPropertyList(std::string_view file) {
    PropertyListBuilder builder;
    return parseXmlFile(file, builder) ? builder.result(file) : nullptr;
}

}  // namespace engine
