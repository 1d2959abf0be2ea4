/*
 * Lays the text out once, when it is set, into a list of source rectangles and positions that
 * drawing then walks without looking glyphs up again.
 */
#include "Text/BitmapLabel.h"

#include "Render/Renderer.h"
#include "Text/Fonts.h"
#include "Text/Utf8.h"

namespace engine {

BitmapLabel* BitmapLabel::create(const std::string& text, const std::string& fontFile) {
    BitmapFont* font = Fonts::shared()->getBitmapFont(fontFile);
    if (!font) return nullptr;
    auto* label = make<BitmapLabel>(font);
    label->setString(text);
    return label;
}

BitmapLabel::BitmapLabel(BitmapFont* font) : m_font(font) {
    Node::setAnchorPoint({0.5f, 0.5f});
}

void BitmapLabel::setString(const std::string& text) {
    m_text = text;
    m_letters.clear();
    float pen = 0;
    for (const char32_t character : utf8::decode(text)) {
        const BitmapFont::Glyph* glyph = m_font->findGlyph(character);
        // Skipped before the pen moves, so a missing character leaves no gap.
        if (!glyph) continue;
        // With the pen at 20, a glyph 6 wide with an advance of 10 lands at 22, and the pen goes
        // on to 30.
        m_letters.push_back({glyph->source, {pen + (glyph->advance - glyph->source.size.width) / 2, 0}});
        pen += glyph->advance;
    }
    // Empty text is 0 wide but still a line high.
    setContentSize({pen, m_font->getLineHeight()});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toScreen) {
    const Material material{m_font->getTexture(), getShader()};
    for (const auto& [source, position] : m_letters) {
        renderer.drawImage(material, source, {position, source.size}, toScreen, getDisplayedColor());
    }
}

}  // namespace engine
