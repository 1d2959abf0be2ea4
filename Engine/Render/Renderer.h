#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Render/DrawList.h"

namespace engine {

// What nodes draw with. It records quads into a DrawList, merging runs of one material, and never touches OpenGL:
// a Gpu draws the list. Colours are given with straight alpha.
class Renderer {
public:
    // Starts an empty picture of that size in points.
    void begin(Size size, Color4 background = {0, 0, 0, 255});
    // Starts a frame that nobody will see: nodes are still visited, but what they draw is dropped.
    void beginUnseen(Size size);
    // False in an unseen frame, so that a node can skip costly geometry.
    bool isRecording() const { return m_recording; }
    const DrawList& getDrawList() const { return m_list; }

    // Draws `source` of the material's texture (pixels, from the upper left) over `target` (node space).
    // A target of negative width or height mirrors the picture.
    void drawImage(const Material& material, const Rect& source, const Rect& target, const Affine& toScreen,
                   Color4 color = kWhite);
    // The same for a trimmed picture, of which the texture holds only `ink`; the rest of `source` is transparent.
    // `known`, if given, keeps the picture's place in a quarter copy (see setMinified) from one drawing to the next;
    // it must be kept for this texture and ink alone.
    void drawTrimmedImage(const Material& material, const Rect& ink, const Rect& source, const Rect& target,
                          const Affine& toScreen, Color4 color, Texture::QuarterPlace* known = nullptr);
    // What drawTrimmedImage draws of a trimmed picture: the part of `source` that is in the texture, and where it lands
    // in `target`; none when no part is. A picture that is drawn often, such as a skeleton's, can work it out once and
    // draw it with drawInked, which draws the same quad.
    struct Inked {
        Rect source;
        Rect target;
    };
    static std::optional<Inked> inkedPart(const Rect& ink, const Rect& source, const Rect& target);
    void drawInked(const Material& material, const Rect& ink, const Inked& part, const Affine& toScreen, Color4 color,
                   Texture::QuarterPlace* known = nullptr) {
        drawPicture(material, ink, part.source, part.target, toScreen, color, known);
    }
    void drawQuad(const Material& material, const Quad& quad);

    // Shapes in node space. A line's width is in screen points, whatever the node's scale.
    void fillRect(const Rect& rect, const Affine& toScreen, Color4 color);
    void fillPolygon(std::span<const Point> convexCorners, const Affine& toScreen, Color4 color);
    void drawLine(Point from, Point to, const Affine& toScreen, Color4 color, float width = 1);
    void drawPolygon(std::span<const Point> corners, const Affine& toScreen, Color4 color, float width = 1);

    // Until the matching pop, draws only inside the screen bounds of `rect` and inside every outer clip.
    void pushClip(const Rect& rect, const Affine& toScreen);
    void popClip();

    // While on, a picture whose texture has a quarter copy (Texture::setQuarterCopy) is read from that copy: for what
    // is drawn at about a quarter of its pictures' pixels or less, such as a map zoomed out. The quad is the same;
    // only its texture coordinates are carried over, as the copy is the picture scaled by a quarter. Off at the start
    // of a picture; gives the setting before.
    bool setMinified(bool on) { return std::exchange(m_minified, on); }

    // For what keeps the quads it had drawn, to give them again while all that made them stays as it was: what
    // besides its own input a picture's quad depends on (the picture's size, the clip, minifying, and the textures'
    // quarter copies and sampling, see Texture::readingChanges), the quads given so far, and a quad given again as it
    // was drawn, which is not culled again.
    struct Setting {
        Size size;
        std::optional<Rect> clip;
        bool minified = false;
        std::uint64_t readingChanges = 0;
        bool operator==(const Setting&) const = default;
    };
    Setting getSetting() const;
    std::size_t quadsDrawn() const { return m_list.quads.size(); }
    void drawAgain(const Material& material, const Quad& quad) {
        ++batchFor(material).quadCount;
        m_list.quads.push_back(quad);
    }

private:
    static constexpr Color4 kWhite{255, 255, 255, 255};

    void drawPicture(const Material& material, const Rect& ink, const Rect& source, const Rect& target,
                     const Affine& toScreen, Color4 color, Texture::QuarterPlace* known);
    bool isOutOfSight(const std::array<Point, 4>& corners) const;
    DrawList::Batch& batchFor(const Material& material);
    void fillScreenQuad(const std::array<Point, 4>& corners, Color4 color);

    DrawList m_list;
    std::vector<Rect> m_clips;
    bool m_recording = false;
    bool m_minified = false;
};

}  // namespace engine
