#pragma once

#include <string>

#include "Scene/Node.h"
#include "Text/TextRasteriser.h"

namespace engine {

class Texture;

// Text in any script, in the node's colour, anchored at its centre. Its content size is right at once after every
// change; the letters are painted only when they are drawn.
class Label : public Node {
public:
    static Label* create(const std::string& text = {}, const std::string& fontName = {}, float fontSize = 20,
                         Size dimensions = {}, TextAlignment alignment = TextAlignment::Center,
                         VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    Label();

    // UTF-8; bytes that are not well-formed are not shown.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    // A name from the font table; see Fonts.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float points);
    float getFontSize() const { return m_fontSize; }

    // The box that the text wraps and is aligned in. A side of 0 is free: it follows the text. A text that would
    // still stick out is drawn smaller, down to half its size; it is never cut off.
    void setDimensions(Size box);
    Size getDimensions() const { return m_box; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_alignment; }
    void setVerticalAlignment(VerticalAlignment alignment) { m_verticalAlignment = alignment; }
    VerticalAlignment getVerticalAlignment() const { return m_verticalAlignment; }
    // What the lines take up, whatever the box.
    Size getTextSize() const { return m_metrics.size; }
    // The size of the letters as they are drawn, and what they cover of the node's space.
    float getShownFontSize() const { return m_block.fontSize; }
    Rect getInkBox() const;

    // An outline around the letters; it does not count towards the size. A width of 0 is none. One that is
    // nearly black is drawn white while the letters are dark themselves.
    void enableStroke(Color3 color, float width);
    Color3 getStrokeColor() const { return m_paint.stroke; }
    float getStrokeWidth() const { return m_paint.strokeWidth; }

    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    template <class T>
    void change(T& property, const T& value);
    void layOut();
    bool sticksOut() const;
    Rect paintedArea() const;
    float topOfText() const;
    RefPtr<Texture> createTexture(float density) const;

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 20;
    Size m_box;
    TextAlignment m_alignment = TextAlignment::Center;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Top;
    TextPaint m_paint;

    TextBlock m_block;  // as it is shown
    TextRasteriser::Metrics m_metrics;
    RefPtr<Texture> m_texture;  // none until drawn
    float m_density = 0;        // pixels a point of the texture
};

}  // namespace engine
