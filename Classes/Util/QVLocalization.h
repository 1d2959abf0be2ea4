#pragma once

#include <concepts>
#include <initializer_list>
#include <map>

#include "Prelude.h"

namespace Tolvane {

// What fills a placeholder: a text or a whole number.
struct TextValue {
    TextValue(const char* value) : text(value ? value : "") {}
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    TextValue(std::integral auto value) : text(std::to_string(value)) {}

    std::string text;
};

// The text table of the current language. A key that the table lacks reads as the key itself.
class QVLocalization : public Shared<QVLocalization> {
public:
    static QVLocalization* sharedLocalization() { return shared(); }
    // Takes the device record's language; the table stays empty until it is read.
    bool init() override;

    // The language
    const std::string& getLanguge() const { return m_language; }
    static bool isLanguageSupported(std::string_view code);
    // Ignores a language that is not supported, and does not read the table.
    void setLanguage(std::string_view code);

    // Reading the table. A missing or malformed file leaves it as it was.
    void Read_localizationxml();
    void readLocalizationXML(std::string_view file);

    // Texts; localized() below is the short way to them. The values replace "{0}", "{1}" and so on.
    bool hasText(std::string_view key) const { return m_texts.contains(key); }
    std::string getRawText(std::string_view key) const;
    std::string getText(std::string_view key, std::initializer_list<TextValue> values) const;
    std::string getTextEx(std::string_view key, const TextValue& value) const { return getText(key, {value}); }
    std::string getTextEx(std::string_view key, const TextValue& value0, const TextValue& value1) const {
        return getText(key, {value0, value1});
    }

    // The steps that a text takes on its way into the table
    static void replaceStr(std::string& text, std::string_view pattern, std::string_view replacement);
    // Fills in "{coin}" and "{points}".
    void doGeneralReplace(std::string& text) const;
    // Drops <markup> and resolves backslashes.
    static std::string decode(std::string_view text);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    struct Reading;
    static std::map<std::string, Reading, std::less<>>& readings();

    std::string m_language = "en";
    Texts m_texts;
};

// The text of a key in the player's language, with its placeholders filled in: localized("needCoins", 25, name).
// Nothing here is a printf format, so any text and any value is safe.
template <class... Values>
std::string localized(std::string_view key, const Values&... values) {
    return QVLocalization::shared()->getText(key, {TextValue(values)...});
}

}  // namespace Tolvane
