#include "Render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

Color4 premultiplied(Color4 color) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// In the order of a quad's vertices.
std::array<Point, 4> screenCorners(const Rect& rect, const Affine& toScreen) {
    const auto [left, bottom] = rect.origin;
    const float right = left + rect.size.width;
    const float top = bottom + rect.size.height;
    return {toScreen.apply(Point{left, bottom}), toScreen.apply(Point{right, bottom}), toScreen.apply(Point{left, top}),
            toScreen.apply(Point{right, top})};
}

// What the texture shows between four edges of a picture, in the quad's order of vertices.
Quad quadOf(const std::array<Point, 4>& corners, const Rect& source, Size sheet, Color4 tint) {
    const float left = source.minX() / sheet.width;
    const float right = source.maxX() / sheet.width;
    const float top = source.minY() / sheet.height;
    const float bottom = source.maxY() / sheet.height;
    return {{{corners[0], tint, {left, bottom}},
             {corners[1], tint, {right, bottom}},
             {corners[2], tint, {left, top}},
             {corners[3], tint, {right, top}}}};
}

}  // namespace

void Renderer::begin(Size size, Color4 background) {
    m_list.size = size;
    m_list.background = premultiplied(background);
    m_list.quads.clear();
    m_list.batches.clear();
    m_list.opaqueQuads.clear();
    m_list.opaqueBatches.clear();
    m_clips.clear();
    m_recording = true;
}

void Renderer::beginUnseen(Size size) {
    begin(size);
    m_recording = false;
}

void Renderer::drawImage(const Material& material, const Rect& source, const Rect& target, const Affine& toScreen,
                         Color4 color) {
    if (!m_recording || !material.texture) return;
    // A custom shader may ignore the colour, and other blends may change the screen even at no opacity.
    if (color.a == 0 && !material.shader && material.blend == Blend::normal()) return;

    drawQuad(material,
             quadOf(screenCorners(target, toScreen), source, material.texture->getContentSize(), premultiplied(color)));
}

void Renderer::drawTrimmedImage(const Material& material, const Rect& ink, const Rect& source, const Rect& target,
                                const Affine& toScreen, Color4 color, std::span<const Piece> pieces) {
    if (!pieces.empty() && m_cutsPictures) return drawPieces(material, pieces, source, target, toScreen, color);
    const bool isWhole = ink.minX() <= source.minX() && ink.maxX() >= source.maxX() && ink.minY() <= source.minY() &&
                         ink.maxY() >= source.maxY();
    if (isWhole) return drawImage(material, source, target, toScreen, color);
    const Rect shown = source.intersection(ink);
    if (shown.isEmpty()) return;
    const float across = target.size.width / source.size.width;
    const float up = target.size.height / source.size.height;
    const Point margin{(shown.minX() - source.minX()) * across, (source.maxY() - shown.maxY()) * up};
    drawImage(material, shown, {target.origin + margin, Size{shown.size.width * across, shown.size.height * up}},
              toScreen, color);
}

// Each edge of a piece is placed once, so that neighbours meet without a gap or an overlap.
void Renderer::drawPieces(const Material& material, std::span<const Piece> pieces, const Rect& source,
                          const Rect& target, const Affine& toScreen, Color4 color) {
    if (!m_recording || !material.texture) return;
    if (color.a == 0 && !material.shader && material.blend == Blend::normal()) return;
    const bool mayBeOpaque = color.a == 255 && !material.shader && material.blend == Blend::normal();
    const float across = target.size.width / source.size.width;
    const float up = target.size.height / source.size.height;
    const auto x = [&](float column) { return target.minX() + (column - source.minX()) * across; };
    const auto y = [&](float row) { return target.minY() + (source.maxY() - row) * up; };
    const Size sheet = material.texture->getContentSize();
    const Color4 tint = premultiplied(color);
    for (const Piece& piece : pieces) {
        const Rect part = source.intersection(piece.rect);
        if (part.isEmpty()) continue;
        const float left = x(part.minX());
        const float right = x(part.maxX());
        const float bottom = y(part.maxY());
        const float top = y(part.minY());
        const std::array<Point, 4> corners{toScreen.apply(Point{left, bottom}), toScreen.apply(Point{right, bottom}),
                                           toScreen.apply(Point{left, top}), toScreen.apply(Point{right, top})};
        const Quad quad = quadOf(corners, part, sheet, tint);
        if (piece.isOpaque && mayBeOpaque) {
            drawOpaqueQuad(material.texture, quad);
        } else {
            drawQuad(material, quad);
        }
    }
}

void Renderer::drawQuad(const Material& material, const Quad& quad) {
    if (!m_recording || isOutOfSight(quad)) return;
    const std::optional<Rect> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    ++batchFor(m_list.batches, m_list.quads.size(), material, clip).quadCount;
    const float depth = nextDepth();
    Quad& added = m_list.quads.emplace_back(quad);
    for (Vertex& vertex : added) vertex.depth = depth;
}

void Renderer::drawOpaqueQuad(Texture* texture, Quad quad) {
    if (m_list.quads.size() + m_list.opaqueQuads.size() >= DrawList::kDepthSteps) return drawQuad({texture}, quad);
    if (isOutOfSight(quad)) return;
    const std::optional<Rect> clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    const Material material{texture, nullptr, Blend::opaque()};
    ++batchFor(m_list.opaqueBatches, m_list.opaqueQuads.size(), material, clip).quadCount;
    const float depth = nextDepth();
    for (Vertex& vertex : quad) vertex.depth = depth;
    m_list.opaqueQuads.push_back(quad);
}

// From far to near in clip space, a step of the depth buffer a quad; those past the last step share the nearest.
float Renderer::nextDepth() const {
    const std::size_t drawn = std::min(m_list.quads.size() + m_list.opaqueQuads.size(), DrawList::kDepthSteps);
    constexpr float kStep = 2.f / 65535;
    return 1 - static_cast<float>(drawn + 1) * kStep;
}

void Renderer::fillRect(const Rect& rect, const Affine& toScreen, Color4 color) {
    fillScreenQuad(screenCorners(rect, toScreen), color);
}

void Renderer::fillPolygon(std::span<const Point> convexCorners, const Affine& toScreen, Color4 color) {
    // A fan around the first corner, two triangles a quad.
    const auto corner = [&](std::size_t i) {
        return toScreen.apply(convexCorners[std::min(i, convexCorners.size() - 1)]);
    };
    for (std::size_t i = 1; i + 1 < convexCorners.size(); i += 2) {
        fillScreenQuad({corner(i), corner(i + 1), corner(0), corner(i + 2)}, color);
    }
}

void Renderer::drawLine(Point from, Point to, const Affine& toScreen, Color4 color, float width) {
    const Point start = toScreen.apply(from);
    const Point end = toScreen.apply(to);
    const float length = start.distanceTo(end);
    if (length == 0) return;
    const Point side = Point{start.y - end.y, end.x - start.x} * (width / 2 / length);
    fillScreenQuad({start - side, end - side, start + side, end + side}, color);
}

void Renderer::drawPolygon(std::span<const Point> corners, const Affine& toScreen, Color4 color, float width) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        drawLine(corners[i], corners[(i + 1) % corners.size()], toScreen, color, width);
    }
}

void Renderer::pushClip(const Rect& rect, const Affine& toScreen) {
    const Rect bounds = toScreen.apply(rect);
    m_clips.push_back(m_clips.empty() ? bounds : bounds.intersection(m_clips.back()));
}

void Renderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

bool Renderer::isOutOfSight(const Quad& quad) const {
    const Rect sight = m_clips.empty() ? Rect{0, 0, m_list.size.width, m_list.size.height} : m_clips.back();
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right <= sight.minX() || left >= sight.maxX() || top <= sight.minY() || bottom >= sight.maxY();
}

DrawList::Batch& Renderer::batchFor(std::vector<DrawList::Batch>& batches, std::size_t quadCount,
                                    const Material& material, const std::optional<Rect>& clip) {
    if (!batches.empty()) {
        DrawList::Batch& last = batches.back();
        if (last.texture.get() == material.texture && last.shader.get() == material.shader &&
            last.blend == material.blend && last.clip == clip && last.quadCount < DrawList::kMaxQuadsPerBatch) {
            return last;
        }
    }
    batches.push_back({material.texture, material.shader, material.blend, clip, quadCount, 0});
    return batches.back();
}

void Renderer::fillScreenQuad(const std::array<Point, 4>& corners, Color4 color) {
    if (color.a == 0) return;
    const Color4 tint = premultiplied(color);
    drawQuad({}, {{{corners[0], tint, {}}, {corners[1], tint, {}}, {corners[2], tint, {}}, {corners[3], tint, {}}}});
}

}  // namespace engine
