/*
 * Reads a font description into a table of glyphs by character code, then fetches their picture; a
 * font is handed out only when both succeed.
 */
#include "Text/BitmapFont.h"

#include <algorithm>
#include <ranges>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Parse.h"
#include "Render/TextureCache.h"

namespace engine {

RefPtr<BitmapFont> BitmapFont::load(const std::string& file) {
    RefPtr<BitmapFont> font = makeRef<BitmapFont>();
    if (font->parse(files::read(file).value_or(""))) return font;
    logProblem("missing or damaged bitmap font {}", file);
    return nullptr;
}

bool BitmapFont::parse(const std::string& description) {
    const std::vector<std::string> lines = splitText(trimmed(description), '\n');
    if (lines.empty()) return false;
    for (const std::string& line : lines | std::views::drop(1)) {
        const std::vector<std::string> fields = splitText(line, ' ');
        // One line without exactly six fields rejects the whole font. From "65 10 20 8 12 9",
        // character 65 gets an 8 by 12 source at (10, 20) and an advance of 9.
        if (fields.size() != 6) return false;
        const Rect source{toInt(fields[1]), toInt(fields[2]), toInt(fields[3]), toInt(fields[4])};
        m_glyphs[static_cast<char32_t>(toInt(fields[0]))] = {source, toFloat(fields[5])};
        m_lineHeight = std::max(m_lineHeight, source.size.height);
    }
    // Comes last, so a malformed glyph line fails before the picture is requested.
    m_texture = TextureCache::shared()->addImage(lines.front());
    return m_texture != nullptr;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

}  // namespace engine
