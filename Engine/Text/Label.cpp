#include "Text/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Render/Image.h"
#include "Render/Renderer.h"
#include "Render/Texture.h"
#include "Text/Fonts.h"
#include "Text/Utf8.h"

namespace engine {

namespace {

constexpr float kLargestFontSize = 256;  // shrinking takes a step a point
constexpr float kSmallestShare = 0.5f;   // of the font size
constexpr float kDensity = 2;            // pixels a point, so that text stays sharp when it is scaled up
constexpr float kLeastDensity = 0.125f;
constexpr float kLongestSide = float{Image::kMaxSide} / kDensity;

// A label drawn at a small fraction of its size is painted at fewer pixels a point, halving until its picture is at
// most four times as large as it is drawn: the texture's filter reads four pixels of a picture, so a picture shrunk
// further loses the thin strokes of small letters and their outline, where the rasteriser paints them whole. A dialog
// that grows from half its size keeps its first picture, and a zoom paints a label anew only when its scale passes a
// power of two.
float densityFor(const Affine& toScreen) {
    constexpr float kMostShrinking = 4;
    const float pixelsPerPoint = std::hypot(toScreen.a, toScreen.b);
    float density = kDensity;
    while (density > kLeastDensity && density / kMostShrinking > pixelsPerPoint) density /= 2;
    return density;
}

// Dark letters, such as the red of a warning, would be a blot in an outline of ink.
TextPaint legible(TextPaint paint) {
    const bool hasDarkLetters = 0.3f * paint.fill.r + 0.59f * paint.fill.g + 0.11f * paint.fill.b < 110;
    const bool hasInkyOutline = std::max({paint.stroke.r, paint.stroke.g, paint.stroke.b}) < 110;
    if (hasDarkLetters && hasInkyOutline) paint.stroke = colors::kWhite;
    return paint;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment, VerticalAlignment verticalAlignment) {
    auto* label = make<Label>();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_box = dimensions;
    label->m_alignment = alignment;
    label->m_verticalAlignment = verticalAlignment;
    label->layOut();
    return label;
}

Label::Label() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

template <class T>
void Label::change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    layOut();
}

void Label::setString(const std::string& text) {
    change(m_text, text);
}

void Label::setFontName(const std::string& name) {
    change(m_fontName, name);
}

void Label::setFontSize(float points) {
    change(m_fontSize, points);
}

void Label::setDimensions(Size box) {
    change(m_box, box);
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    change(m_alignment, alignment);
}

void Label::enableStroke(Color3 color, float width) {
    m_paint.stroke = color;
    m_paint.strokeWidth = std::max(width, 0.0f);
    m_texture.reset();
}

void Label::layOut() {
    m_texture.reset();
    m_metrics = {};
    if (!m_text.empty() && m_fontSize > 0) {
        Fonts* fonts = Fonts::shared();
        const std::u32string characters = utf8::decode(m_text);
        const float fullSize = std::min(m_fontSize, kLargestFontSize);
        m_block = {utf8::encode(characters), fonts->getFont(m_fontName, characters), fullSize, m_box.width,
                   m_alignment};
        m_metrics = fonts->getRasteriser()->measure(m_block);
        while (sticksOut() && m_block.fontSize - 1 >= fullSize * kSmallestShare) {
            m_block.fontSize -= 1;
            m_metrics = fonts->getRasteriser()->measure(m_block);
        }
    }
    setContentSize({m_box.width > 0 ? m_box.width : m_metrics.size.width,
                    m_box.height > 0 ? m_box.height : m_metrics.size.height});
}

bool Label::sticksOut() const {
    // One line keeps its size in a low box: most of a line's height is air.
    const bool tooHigh = m_box.height > 0 && m_metrics.lines > 1 && m_metrics.size.height > m_box.height;
    return tooHigh || (m_box.width > 0 && m_metrics.size.width > std::ceil(m_box.width));
}

Rect Label::getInkBox() const {
    const Rect& ink = m_metrics.ink;
    return {Point{ink.minX(), topOfText() - ink.maxY()}, ink.size};
}

// In whole points from the upper-left corner of the text, y down.
Rect Label::paintedArea() const {
    const float margin = std::ceil(m_paint.strokeWidth + m_block.font.thicken * m_block.fontSize) + 1;
    const Rect& ink = m_metrics.ink;
    const Point corner{std::floor(ink.minX()) - margin, std::floor(ink.minY()) - margin};
    return {corner, Size{std::min(std::ceil(ink.maxX()) + margin - corner.x, kLongestSide),
                         std::min(std::ceil(ink.maxY()) + margin - corner.y, kLongestSide)}};
}

float Label::topOfText() const {
    const float boxHeight = getContentSize().height;
    switch (m_verticalAlignment) {
        case VerticalAlignment::Center: return std::round((boxHeight + m_metrics.size.height) / 2);
        case VerticalAlignment::Bottom: return m_metrics.size.height;
        default: return boxHeight;
    }
}

// Labels that show the same letters in the same way, such as the prices on a shop's items, share one picture, which is
// painted once. A picture is known here only while a label holds it.
RefPtr<Texture> Label::createTexture(float density) const {
    struct Painting {
        TextBlock block;
        TextPaint paint;
        Rect area;
        float density = 0;

        bool operator==(const Painting&) const = default;
    };
    static std::vector<std::pair<Painting, WeakPtr<Texture>>> painted;

    Painting painting{m_block, legible(m_paint), paintedArea(), density};
    std::erase_if(painted, [](const auto& known) { return !known.second; });
    for (const auto& [known, texture] : painted) {
        if (known == painting) return texture.lock();
    }
    const Size pixels{std::ceil(painting.area.size.width * density), std::ceil(painting.area.size.height * density)};
    RefPtr<Texture> texture =
        Texture::createDeferred(pixels, [rasteriser = Fonts::shared()->getRasteriser(), painting] {
            return rasteriser->paint(painting.block, painting.paint, painting.area, painting.density);
        });
    painted.emplace_back(std::move(painting), texture);
    return texture;
}

void Label::draw(Renderer& renderer, const Affine& toScreen) {
    if (!renderer.isRecording() || m_metrics.ink.isEmpty()) return;
    // The colour is painted in, not multiplied on, so that the outline keeps its own.
    const Color4 color = getDisplayedColor();
    const float density = densityFor(toScreen);
    if (!m_texture || m_paint.fill != color.rgb() || m_density != density) {
        m_paint.fill = color.rgb();
        m_density = density;
        m_texture = createTexture(density);
    }
    const Rect area = paintedArea();
    renderer.drawImage({m_texture, getShader()}, m_texture->getRect(),
                       {Point{area.minX(), topOfText() - area.maxY()}, area.size}, toScreen,
                       withAlpha(colors::kWhite, color.a));
}

}  // namespace engine
