/*
 * Builds the text table from an XML file and fills placeholders on lookup. setLanguage() only
 * decides the name of the file; Read_localizationxml() then has TextFile collect the pairs, and
 * each text passes through doGeneralReplace() and decode() before it is stored. Until that
 * reading, lookups still see the old language's texts.
 */
#include "Util/QVLocalization.h"

#include "Core/Files.h"
#include "Core/Xml.h"
#include "Util/QVGlobalData.h"
#include "Util/StringUtil.h"

namespace Tolvane {

namespace {

constexpr std::array<std::string_view, 12> kLanguages{"en", "zh_tw", "zh_cn", "de", "it", "ru",
                                                      "nl", "pl",    "pt",    "th", "es", "fr"};

// The root holds one container, and that holds the items: the first attribute is the key, the second the text.
struct TextFile final : SaxDelegate {
    void startElement(std::string_view, const std::vector<XmlAttribute>& attributes) override {
        ++depth;
        if (depth == 2) ++containers;
        // Depth is 1 at the root, 2 at a container and 3 at an item, so the items of a second
        // container and anything nested deeper are passed over.
        if (depth == 3 && containers == 1 && attributes.size() >= 2) {
            items.emplace_back(attributes[0].value, attributes[1].value);
        }
    }
    void endElement(std::string_view) override { --depth; }

    int depth = 0;
    int containers = 0;
    std::vector<std::pair<std::string, std::string>> items;
};

}  // namespace

bool QVLocalization::init() {
    setLanguage(QVGlobalData::shared()->config.language);
    return true;
}

bool QVLocalization::isLanguageSupported(std::string_view code) {
    return std::ranges::find(kLanguages, code) != kLanguages.end();
}

void QVLocalization::setLanguage(std::string_view code) {
    if (isLanguageSupported(code)) m_language = code;
}

void QVLocalization::Read_localizationxml() {
    readLocalizationXML(fmt::format("text_{}.xml", m_language));
}

// The game reads its language's table again whenever it starts over, so what a file made is kept for the process with
// the bytes that made it, by the file's name. Main thread only.
struct QVLocalization::Reading {
    std::string bytes;
    Texts texts;
};

std::map<std::string, QVLocalization::Reading, std::less<>>& QVLocalization::readings() {
    static std::map<std::string, Reading, std::less<>> all;
    return all;
}

void QVLocalization::readLocalizationXML(std::string_view file) {
    std::optional<std::string> bytes = files::read(file);
    const auto kept = readings().find(file);
    // The bytes are compared as well as the name, so a file replaced while the app runs is parsed
    // anew.
    if (bytes && kept != readings().end() && kept->second.bytes == *bytes) {
        m_texts = kept->second.texts;
        return;
    }

    TextFile content;
    if (!(bytes ? parseXml(*bytes, file, content) : parseXmlFile(file, content))) return;
    if (content.containers == 0) {
        logProblem("{} holds no texts", file);
        return;
    }
    m_texts.clear();
    for (auto& [key, text] : content.items) {
        // This looks into the table being filled: "coin" and "points" must stand before the texts
        // that use them, or "{coin}" turns into the bare key "coin".
        doGeneralReplace(text);
        if (!key.empty()) m_texts[key] = decode(text);
    }
    if (bytes) readings()[std::string(file)] = {std::move(*bytes), m_texts};
}

std::string QVLocalization::getRawText(std::string_view key) const {
    const auto found = m_texts.find(key);
    return found == m_texts.end() ? std::string(key) : found->second;
}

std::string QVLocalization::getText(std::string_view key, std::initializer_list<TextValue> values) const {
    std::string text = getRawText(key);
    int index = 0;
    // For index 1 the doubled braces give the pattern "{1}". Values go in one after another, so a
    // "{1}" inside the first value is filled as well.
    for (const TextValue& value : values) replaceStr(text, fmt::format("{{{}}}", index++), value.text);
    return text;
}

void QVLocalization::replaceStr(std::string& text, std::string_view pattern, std::string_view replacement) {
    text = StringUtil::replaced(text, pattern, replacement);
}

void QVLocalization::doGeneralReplace(std::string& text) const {
    replaceStr(text, "{coin}", getRawText("coin"));
    replaceStr(text, "{points}", getRawText("points"));
}

std::string QVLocalization::decode(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            // Without a closing '>' the rest is dropped. The npos of find() is cut to the size
            // because the loop's ++at would wrap it to 0 and start over.
            at = std::min(text.find('>', at), text.size());
        } else if (text[at] != '\\') {
            plain += text[at];
        } else if (++at < text.size() && text[at] != 'r') {
            // "\n" is a line break and any other escaped character stands for itself, so "\<"
            // yields a '<' that opens no markup. "\r" and a lone backslash at the end vanish.
            plain += text[at] == 'n' ? '\n' : text[at];
        }
    }
    return plain;
}

}  // namespace Tolvane
