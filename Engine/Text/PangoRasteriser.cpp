/*
 * Lays text out with Pango and paints it through Cairo straight into the memory of an image.
 * Measuring and painting both go through layOut(), so a block breaks into the same lines in both.
 * Measurements are remembered by block, while a picture is painted anew at each call. All layouts
 * share one Pango context, whose options are fixed in the constructor, so the remembered sizes
 * stay valid.
 */
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "Render/Image.h"
#include "Text/TextRasteriser.h"

namespace engine {
namespace {

// Turns a C release function into a deleter without state, so that a unique_ptr frees the object
// by the function that belongs to it.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
// The default suits GObjects, such as layouts and contexts; other types have to name their own
// release function.
template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

PangoAlignment toPango(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Center: return PANGO_ALIGN_CENTER;
        case TextAlignment::Right: return PANGO_ALIGN_RIGHT;
        default: return PANGO_ALIGN_LEFT;
    }
}

// Pango counts in 1024ths: 1536 units are 1.5 points.
float toPoints(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

void setColor(cairo_t* canvas, Color3 color) {
    cairo_set_source_rgb(canvas, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

void strokePath(cairo_t* canvas, float width) {
    if (width <= 0) return;
    cairo_set_line_width(canvas, width);
    // The path is kept, because the next stroke or the fill draws the same letters again.
    cairo_stroke_preserve(canvas);
}

// Cairo keeps a pixel as one native-endian ARGB word; an image wants the bytes R, G, B, A.
void reorderToRgba(std::span<std::uint8_t> pixels) {
    // Goes pixel by pixel, so the size has to be a multiple of four.
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        std::uint32_t argb = 0;
        // The whole pixel is copied out first, since the writes below overwrite its bytes.
        std::memcpy(&argb, &pixels[at], sizeof argb);
        // Opaque 0xFFFF8000 becomes the bytes FF, 80, 00, FF. Only the order changes: the colours
        // stay multiplied by alpha, as Cairo stores them.
        pixels[at] = static_cast<std::uint8_t>(argb >> 16);
        pixels[at + 1] = static_cast<std::uint8_t>(argb >> 8);
        pixels[at + 2] = static_cast<std::uint8_t>(argb);
        pixels[at + 3] = static_cast<std::uint8_t>(argb >> 24);
    }
}

class PangoRasteriser final : public TextRasteriser {
public:
    // The new context is ours to release; the default font map belongs to Pango and is not.
    PangoRasteriser() : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
        // Without hinting a text has the same shape at every density and scale.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context.get(), options.get());
        pango_context_set_round_glyph_positions(m_context.get(), false);
        // A fixed language keeps the choice of faces from following the locale of the device.
        pango_context_set_language(m_context.get(), pango_language_from_string("en"));
    }

    Metrics measure(const TextBlock& block) override {
        if (const auto known = m_measured.find(block); known != m_measured.end()) return known->second;
        // A full table is emptied at once instead of tracking which entries are old. Callers get
        // copies, so none is left with a dangling entry.
        if (m_measured.size() >= kMostMeasured) m_measured.clear();
        return m_measured.emplace(block, measureAnew(block)).first->second;
    }

    // Loading the faces for a size, and their metrics, is most of the first text measured at that size. A short text
    // of digits and letters is enough: the faces' metrics are made from a sample sentence of their own.
    void prepare(const Font& font, float fontSize) override {
        // Goes past measure(), so that the sample takes no place in m_measured.
        measureAnew({.text = "0 Ag", .font = font, .fontSize = fontSize});
    }

    RefPtr<Image> paint(const TextBlock& block, const TextPaint& paint, const Rect& area, float density) override {
        // A side of 10.2 points at density 2 is 20.4 pixels and becomes 21, so the edge is not cut
        // off.
        RefPtr<Image> image = Image::createBlank(static_cast<int>(std::ceil(area.size.width * density)),
                                                 static_cast<int>(std::ceil(area.size.height * density)));
        if (!image) return nullptr;
        // The surface borrows the pixels without copying them, in rows of four bytes a pixel with
        // no gap. The image is declared first and therefore outlives it.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create_for_data(image->getPixels().data(), CAIRO_FORMAT_ARGB32, image->getWidth(),
                                                image->getHeight(), image->getWidth() * 4));
        const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
        cairo_scale(canvas.get(), density, density);
        // Cairo applies the later transform first, so this shift is in points. With an origin of
        // (-2, -2) and density 2, the block's corner lands on pixel (4, 4).
        cairo_translate(canvas.get(), -area.origin.x, -area.origin.y);
        paintLetters(canvas.get(), block, paint);
        // Cairo has to finish its drawing before the bytes are changed behind its back.
        cairo_surface_flush(surface.get());
        reorderToRgba(image->getPixels());
        return image;
    }

private:
    // Labels set again to what they showed, and labels that show the same, such as the counts in a list, are common.
    static constexpr std::size_t kMostMeasured = 1024;

    // Leaves out the font's thickening, which equality does compare: blocks that differ in it
    // alone share a hash but keep separate entries.
    struct HashOfBlock {
        std::size_t operator()(const TextBlock& block) const {
            std::size_t hash = std::hash<std::string>()(block.text);
            const auto mix = [&hash](std::size_t part) {
                hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
            };
            mix(std::hash<std::string>()(block.font.families));
            mix(std::hash<float>()(block.fontSize));
            mix(std::hash<float>()(block.wrapWidth));
            // The shift frees the lowest bit for bold: right-aligned bold gives 2 * 2 + 1 = 5.
            mix(static_cast<std::size_t>(block.alignment) << 1 | static_cast<std::size_t>(block.font.bold));
            return hash;
        }
    };

    Metrics measureAnew(const TextBlock& block) const {
        const auto layout = layOut(block);
        PangoRectangle ink;
        PangoRectangle lines;
        pango_layout_get_extents(layout.get(), &ink, &lines);
        const Rect letters{toPoints(ink.x), toPoints(ink.y), toPoints(ink.width), toPoints(ink.height)};
        // The size is rounded up so that the text fits when wrapped at it; the ink stays exact and
        // may begin left of or above zero.
        return {{std::ceil(toPoints(lines.width)), std::ceil(toPoints(lines.height))},
                letters,
                pango_layout_get_line_count(layout.get())};
    }

    Owned<PangoLayout> layOut(const TextBlock& block) const {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), block.font.families.c_str());
        pango_font_description_set_weight(font.get(), block.font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // An absolute size is not scaled by a screen resolution: 16 points are 16 * 1024 units.
        pango_font_description_set_absolute_size(font.get(), block.fontSize * PANGO_SCALE);

        Owned<PangoLayout> layout(pango_layout_new(m_context.get()));
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), block.text.data(), static_cast<int>(block.text.size()));
        // Pango takes -1 as no wrapping.
        pango_layout_set_width(layout.get(), block.wrapWidth > 0 ? pango_units_from_double(block.wrapWidth) : -1);
        pango_layout_set_alignment(layout.get(), toPango(block.alignment));
        // Otherwise a right-to-left paragraph would swap the meaning of left and right alignment.
        pango_layout_set_auto_dir(layout.get(), false);
        return layout;
    }

    void paintLetters(cairo_t* canvas, const TextBlock& block, const TextPaint& paint) const {
        const float thicken = block.font.thicken * block.fontSize;
        pango_cairo_layout_path(canvas, layOut(block).get());
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        if (paint.strokeWidth > 0) {
            setColor(canvas, paint.stroke);
            // A stroke lies half inside the path, hence the doubling. With 1 for thickening and an
            // outline of 2, the line is 5 wide and reaches 2.5 out; the thickened fill covers 0.5
            // of that and leaves 2.
            strokePath(canvas, thicken + 2 * paint.strokeWidth);
        }
        setColor(canvas, paint.fill);
        strokePath(canvas, thicken);
        cairo_fill(canvas);
    }

    Owned<PangoContext> m_context;
    std::unordered_map<TextBlock, Metrics, HashOfBlock> m_measured;
};

}  // namespace

std::shared_ptr<TextRasteriser> TextRasteriser::create() {
    return std::make_shared<PangoRasteriser>();
}

}  // namespace engine
