/*
 * Turns pictures, shapes and ready-made quads into screen quads, appended in drawing order to one
 * list that is cut into batches. Pictures pass through drawPicture, which may switch to the
 * quarter copy, to drawImage; shapes pass through fillScreenQuad to drawQuad. Both ends drop what
 * is out of sight, count the quad in the batch from batchFor and then append it. Recording is off
 * until begin, so whatever is drawn earlier is dropped. The clip stack and the minified flag hold
 * for the draws that follow, until they are changed or begin resets them.
 */
#include "Render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

// Adding 127 before the division rounds to the nearest value: channel 99 at alpha 128 is 49.69 and
// gives 50, where plain division would give 49.
Color4 premultiplied(Color4 color) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// In the order of a quad's vertices.
std::array<Point, 4> screenCorners(const Rect& rect, const Affine& toScreen) {
    // The edges are not sorted, so a negative width or height swaps left and right or top and
    // bottom. The corners then change places while their texture coordinates do not, which is what
    // mirrors a picture.
    const auto [left, bottom] = rect.origin;
    const float right = left + rect.size.width;
    const float top = bottom + rect.size.height;
    return {toScreen.apply(Point{left, bottom}), toScreen.apply(Point{right, bottom}), toScreen.apply(Point{left, top}),
            toScreen.apply(Point{right, top})};
}

}  // namespace

void Renderer::begin(Size size, Color4 background) {
    m_list.size = size;
    m_list.background = premultiplied(background);
    m_list.quads.clear();
    m_list.batches.clear();
    // Clips left without a pop in the last picture must not cut this one.
    m_clips.clear();
    m_recording = true;
    m_minified = false;
}

void Renderer::beginUnseen(Size size) {
    begin(size);
    // Must follow begin, which turns recording on.
    m_recording = false;
}

void Renderer::drawImage(const Material& material, const Rect& source, const Rect& target, const Affine& toScreen,
                         Color4 color) {
    if (!m_recording || !material.texture) return;
    // A custom shader may ignore the colour, and other blends may change the screen even at no opacity.
    if (color.a == 0 && !material.shader && material.blend == Blend::normal()) return;

    const auto corners = screenCorners(target, toScreen);
    // Culling comes before batchFor, so that a hidden quad neither starts a batch nor breaks a
    // run.
    if (isOutOfSight(corners)) return;
    const Size sheet = material.texture->getContentSize();
    const float left = source.minX() / sheet.width;
    const float right = source.maxX() / sheet.width;
    // Texture coordinates run down from the upper edge, while the target runs up. For a sheet 64
    // pixels high, a source from y 16 to 48 gives top 0.25 and bottom 0.75, and the lower corners
    // take 0.75.
    const float top = source.minY() / sheet.height;
    const float bottom = source.maxY() / sheet.height;
    const Color4 tint = premultiplied(color);
    // Before the quad is appended: a new batch records the current number of quads as the index of
    // its first one.
    ++batchFor(material).quadCount;
    m_list.quads.push_back({{{corners[0], tint, {left, bottom}},
                             {corners[1], tint, {right, bottom}},
                             {corners[2], tint, {left, top}},
                             {corners[3], tint, {right, top}}}});
}

void Renderer::drawTrimmedImage(const Material& material, const Rect& ink, const Rect& source, const Rect& target,
                                const Affine& toScreen, Color4 color, Texture::QuarterPlace* known) {
    if (const std::optional<Inked> part = inkedPart(ink, source, target)) {
        drawPicture(material, ink, part->source, part->target, toScreen, color, known);
    }
}

// Scales the overlap of source and ink into the target. With source 0,0,100,50, target 0,0,50,25
// and ink 20,10,40,20, both scales are 0.5, and the result lands at 10,10 with size 20 by 10.
std::optional<Renderer::Inked> Renderer::inkedPart(const Rect& ink, const Rect& source, const Rect& target) {
    const bool isWhole = ink.minX() <= source.minX() && ink.maxX() >= source.maxX() && ink.minY() <= source.minY() &&
                         ink.maxY() >= source.maxY();
    // Nothing is trimmed off, so both rectangles go back untouched, without rounding from the
    // scaling below.
    if (isWhole) return Inked{source, target};
    const Rect shown = source.intersection(ink);
    if (shown.isEmpty()) return std::nullopt;
    const float across = target.size.width / source.size.width;
    const float up = target.size.height / source.size.height;
    // The vertical margin is measured from the lower edge of the source, as the target's origin is
    // its lower corner: (50 - 30) * 0.5 = 10 in the example above. Mirrored targets work too,
    // since the scale is then negative.
    const Point margin{(shown.minX() - source.minX()) * across, (source.maxY() - shown.maxY()) * up};
    return Inked{shown, {target.origin + margin, Size{shown.size.width * across, shown.size.height * up}}};
}

// `source` lies within the picture `ink`, or is all of a whole copy's texture, repeated.
void Renderer::drawPicture(const Material& material, const Rect& ink, const Rect& source, const Rect& target,
                           const Affine& toScreen, Color4 color, Texture::QuarterPlace* known) {
    const Texture::QuarterCopy* copy = m_minified && material.texture ? material.texture->getQuarterCopy() : nullptr;
    if (!copy) return drawImage(material, source, target, toScreen, color);
    std::optional<Point> place;
    // The serial tells whether the remembered place belongs to the copy now in use. "No place" is
    // remembered as well, so a picture that the copy lacks is not looked up at each drawing.
    if (known && known->copy == copy->serial) {
        place = known->place;
    } else {
        place = copy->placeOf(ink.origin);
        if (known) *known = {copy->serial, place};
    }
    if (!place) return drawImage(material, source, target, toScreen, color);
    Material smaller = material;
    smaller.texture = copy->texture.get();
    // The offset within the ink shrinks with the picture. With ink at 64,32 placed at 10,5, a
    // source at 72,40 of 80 by 40 is read at 12,7 as 20 by 10. The target stays as it was.
    drawImage(smaller, {*place + (source.origin - ink.origin) / 4, source.size / 4}, target, toScreen, color);
}

Renderer::Setting Renderer::getSetting() const {
    // The innermost clip is enough, as each one was already cut by those around it when pushed.
    return {m_list.size, m_clips.empty() ? std::nullopt : std::optional(m_clips.back()), m_minified,
            Texture::readingChanges()};
}

// The quad is taken as it stands: positions in screen points and colours already premultiplied.
// Unlike drawImage, it needs no texture, which the plain shapes rely on.
void Renderer::drawQuad(const Material& material, const Quad& quad) {
    if (!m_recording || isOutOfSight({quad[0].position, quad[1].position, quad[2].position, quad[3].position})) return;
    ++batchFor(material).quadCount;
    m_list.quads.push_back(quad);
}

void Renderer::fillRect(const Rect& rect, const Affine& toScreen, Color4 color) {
    fillScreenQuad(screenCorners(rect, toScreen), color);
}

void Renderer::fillPolygon(std::span<const Point> convexCorners, const Affine& toScreen, Color4 color) {
    // A fan around the first corner, two triangles a quad.
    const auto corner = [&](std::size_t i) {
        return toScreen.apply(convexCorners[std::min(i, convexCorners.size() - 1)]);
    };
    // Each step covers the triangles i, i+1, 0 and i+1, 0, i+2. Five corners give the quads
    // 1,2,0,3 and 3,4,0,4; the index held at the last corner makes the spare triangle flat. Fewer
    // than three corners draw nothing.
    for (std::size_t i = 1; i + 1 < convexCorners.size(); i += 2) {
        fillScreenQuad({corner(i), corner(i + 1), corner(0), corner(i + 2)}, color);
    }
}

void Renderer::drawLine(Point from, Point to, const Affine& toScreen, Color4 color, float width) {
    const Point start = toScreen.apply(from);
    const Point end = toScreen.apply(to);
    const float length = start.distanceTo(end);
    // Without a direction there is no side to widen to, and the division below would be by zero.
    if (length == 0) return;
    // The line turned a quarter and scaled to half the width. From 0,0 to 10,0 at width 2 it is
    // 0,1, so the quad reaches from y -1 to 1. The ends are transformed first, which keeps the
    // width in screen points.
    const Point side = Point{start.y - end.y, end.x - start.x} * (width / 2 / length);
    fillScreenQuad({start - side, end - side, start + side, end + side}, color);
}

void Renderer::drawPolygon(std::span<const Point> corners, const Affine& toScreen, Color4 color, float width) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first.
        drawLine(corners[i], corners[(i + 1) % corners.size()], toScreen, color, width);
    }
}

void Renderer::pushClip(const Rect& rect, const Affine& toScreen) {
    // The upright box around the transformed rectangle, so under a rotation the clip is larger
    // than the rectangle itself.
    const Rect bounds = toScreen.apply(rect);
    m_clips.push_back(m_clips.empty() ? bounds : bounds.intersection(m_clips.back()));
}

void Renderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

// Compares the box around the corners with the clip or, without one, the whole picture. A quad
// that only touches the edge counts as outside, while a slanted one may be kept although only its
// box overlaps.
bool Renderer::isOutOfSight(const std::array<Point, 4>& corners) const {
    const Rect sight = m_clips.empty() ? Rect{0, 0, m_list.size.width, m_list.size.height} : m_clips.back();
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return right <= sight.minX() || left >= sight.maxX() || top <= sight.minY() || bottom >= sight.maxY();
}

// Only the last batch is considered, since joining an earlier one would change what covers what.
// The caller must add to quadCount and append its quad at once; a new batch starts at zero, and
// the reference may not outlive the next one added.
DrawList::Batch& Renderer::batchFor(const Material& material) {
    if (!m_list.batches.empty()) {
        DrawList::Batch& last = m_list.batches.back();
        if (last.texture.get() == material.texture && last.shader.get() == material.shader &&
            last.blend == material.blend && last.quadCount < DrawList::kMaxQuadsPerBatch &&
            (m_clips.empty() ? !last.clip : last.clip == m_clips.back())) {
            return last;
        }
    }
    const std::optional<Rect> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    m_list.batches.push_back({material.texture, material.shader, material.blend, clip, m_list.quads.size(), 0});
    return m_list.batches.back();
}

void Renderer::fillScreenQuad(const std::array<Point, 4>& corners, Color4 color) {
    if (color.a == 0) return;
    const Color4 tint = premultiplied(color);
    drawQuad({}, {{{corners[0], tint, {}}, {corners[1], tint, {}}, {corners[2], tint, {}}, {corners[3], tint, {}}}});
}

}  // namespace engine
