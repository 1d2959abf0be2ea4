/*
 * Resolves names to fonts and files to bitmap fonts through two maps that also remember failures,
 * once init has filled the font table and created the rasteriser that prepare uses.
 */
#include "Text/Fonts.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/PropertyList.h"
#include "Text/BitmapFont.h"
#include "Text/TextRasteriser.h"

namespace engine {

namespace {

constexpr const char* kDefaultFont = "default";
constexpr const char* kInternationalFont = "international";

// Latin-1, and the dashes, quotes and currency signs that go with it.
bool isWestern(char32_t character) {
    return character <= 0xff || (character >= 0x2000 && character <= 0x20cf);
}

}  // namespace

bool Fonts::init() {
    m_rasteriser = TextRasteriser::create();
    const RefPtr<Dictionary> table = readPropertyList("fonts.plist");
    if (!table) return true;
    for (const auto& [name, value] : *table) {
        if (const auto* font = dynamic_cast<Dictionary*>(value.get())) {
            m_fonts[name] = {font->text("families"), font->boolValue("bold"), font->floatValue("thicken")};
        }
    }
    return true;
}

const Font& Fonts::getFont(const std::string& name, std::u32string_view text) {
    // An unknown name is stored with a copy of the default font, so the next request finds it and
    // logs nothing.
    const auto [entry, isNew] = m_fonts.try_emplace(name, m_fonts[kDefaultFont]);
    if (isNew && !name.empty()) logProblem("missing font {}", name);
    // Empty text counts as Western, so prepare, which passes none, gets the named font.
    return std::ranges::all_of(text, isWestern) ? entry->second : m_fonts[kInternationalFont];
}

void Fonts::prepare(const std::string& name, std::span<const float> sizes) {
    const Font& font = getFont(name, {});
    for (const float size : sizes) m_rasteriser->prepare(font, size);
}

BitmapFont* Fonts::getBitmapFont(const std::string& file) {
    const auto [entry, isNew] = m_bitmapFonts.try_emplace(file);
    // A failed load leaves null in the map, so the file is not read again.
    if (isNew) entry->second = BitmapFont::load(file);
    return entry->second;
}

}  // namespace engine
