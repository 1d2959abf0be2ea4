#pragma once

#include <map>
#include <string>

#include "Core/Geometry.h"
#include "Core/RefPtr.h"

namespace engine {

class Texture;

// Letters that are cut from one picture. The font's file names the picture in its first line; each further line is
// "code x y width height advance", in pixels from the picture's upper-left corner.
class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect source;
        float advance = 0;  // the letter is centred on this width
    };

    // None, and a log line, when the file or its picture is missing or damaged.
    static RefPtr<BitmapFont> load(const std::string& file);

    Texture* getTexture() const { return m_texture; }
    float getLineHeight() const { return m_lineHeight; }
    // None for a character that the font lacks.
    const Glyph* findGlyph(char32_t character) const;

private:
    bool parse(const std::string& description);

    RefPtr<Texture> m_texture;
    std::map<char32_t, Glyph> m_glyphs;
    float m_lineHeight = 0;
};

}  // namespace engine
