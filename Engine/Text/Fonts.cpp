#include "Text/Fonts.h"

#include "Core/Log.h"
#include "Core/PropertyList.h"
#include "Text/BitmapFont.h"
#include "Text/TextRasteriser.h"

namespace engine {

namespace {

constexpr const char* kDefaultFont = "default";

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

const Font& Fonts::getFont(const std::string& name) {
    const auto [entry, isNew] = m_fonts.try_emplace(name, m_fonts[kDefaultFont]);
    if (isNew && !name.empty()) logProblem("missing font {}", name);
    return entry->second;
}

BitmapFont* Fonts::getBitmapFont(const std::string& file) {
    const auto [entry, isNew] = m_bitmapFonts.try_emplace(file);
    if (isNew) entry->second = BitmapFont::load(file);
    return entry->second;
}

}  // namespace engine
