#pragma once

#include <memory>

#include "Core/RefPtr.h"
#include "Text/TextStyle.h"

namespace engine {

class Image;

// Shapes, measures and paints text: all that a platform has to supply for labels. Rectangles are in points from
// the upper-left corner of the block, y down.
class TextRasteriser {
public:
    struct Metrics {
        Size size;  // of the lines, in whole points; the same text never wraps at this width
        Rect ink;   // what the letters cover, without their outline
        int lines = 0;
    };

    // The rasteriser of this platform.
    static std::shared_ptr<TextRasteriser> create();
    virtual ~TextRasteriser() = default;

    virtual Metrics measure(const TextBlock& block) = 0;
    // Sets up the font at this size ahead of its first text, so that the first text measured in it takes no longer
    // than any other. Nothing is drawn or kept but the font.
    virtual void prepare(const Font& font, float fontSize) = 0;
    // Paints `area` of the block at `density` pixels a point; the picture's sides are rounded up to whole pixels.
    virtual RefPtr<Image> paint(const TextBlock& block, const TextPaint& paint, const Rect& area, float density) = 0;
};

}  // namespace engine
