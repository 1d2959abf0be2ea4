#pragma once

#include <string>

#include "Core/Color.h"
#include "Core/Geometry.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// An installed typeface.
struct Font {
    std::string families = "sans-serif";  // comma-separated, tried in order for each character
    bool bold = false;
    float thicken = 0;  // share of the font size that is added to every stem

    bool operator==(const Font&) const = default;
};

// A text with all that decides its shape. Lengths are points.
struct TextBlock {
    std::string text;  // valid UTF-8
    Font font;
    float fontSize = 0;
    float wrapWidth = 0;  // 0: lines end only at '\n'
    TextAlignment alignment = TextAlignment::Left;

    bool operator==(const TextBlock&) const = default;
};

struct TextPaint {
    Color3 fill{255, 255, 255};
    Color3 stroke{0, 0, 0};
    float strokeWidth = 0;  // outside the letters

    bool operator==(const TextPaint&) const = default;
};

}  // namespace engine
