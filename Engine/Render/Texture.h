#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Geometry.h"
#include "Core/RefPtr.h"
#include "Render/GpuObject.h"

namespace engine {

class Image;
struct DrawList;

// A picture that can be drawn. It knows its size from the start, but produces its pixels only when the GPU first
// needs them, and again after the OpenGL context was lost. Files are shared through the TextureCache.
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };  // repeating needs sides that are powers of two
    using Painter = std::function<RefPtr<Image>()>;

    // None, and a log line, when the file is missing or no picture.
    static RefPtr<Texture> createWithFile(const std::string& file);
    static RefPtr<Texture> createWithImage(Image* image);
    // `paint` may be called late, several times or never, so it must own what it needs.
    static RefPtr<Texture> createDeferred(Size size, Painter paint);
    // A texture that shows a recorded picture.
    static RefPtr<Texture> createWithDrawing(const DrawList& drawing);

    Texture(Size size, Painter paint);
    ~Texture() override;

    Size getContentSize() const { return m_size; }
    Rect getRect() const { return {0, 0, m_size.width, m_size.height}; }

    // Starts producing the pixels on another thread, so the painter must be safe there. They serve the first upload
    // and are then let go; a file is streamed again after a lost context.
    void paintAhead();

    // How opaque the picture is about a point given as a texture coordinate ((0, 0) is the upper-left corner), 0 to
    // 255. The first question reads the pixels once more and keeps the most opaque of each block of 4 by 4 of them,
    // which is what a finger can tell apart.
    std::uint8_t alphaAt(Point texCoord) const;

    // A copy of the picture at a quarter of its size, for where it is drawn at about a quarter of its pixels or less
    // (see Renderer::setMinified): there each pixel reads a near texel instead of one rows away from the last, and thin
    // lines do not flicker as they move. Its index is a property list: `texture` names the copy's file, and `places`
    // maps the rectangle of each picture here ("x,y,width,height", pixels) to that of its copy there, each copy
    // packed apart from the others; without `places` the copy is the whole texture. Both are read when first asked
    // for, and the copy's pixels when first drawn.
    struct QuarterCopy {
        // Where the corner of a picture lands in the copy; none for a picture that has no copy.
        std::optional<Point> placeOf(Point corner) const;

        std::uint64_t serial = 0;  // no two copies read in a process share one
        RefPtr<Texture> texture;
        bool isWhole = false;
        std::unordered_map<std::uint64_t, Point> places;  // by the corner here
    };
    // A picture's place in its texture's quarter copy as last looked up, kept by what draws the picture often so that
    // the copy's places are searched once for it (see Renderer::drawTrimmedImage); a copy read anew is searched again.
    struct QuarterPlace {
        std::uint64_t copy = 0;  // the serial of the copy searched; none yet
        std::optional<Point> place;
    };
    void setQuarterCopy(const std::string& indexFile);
    // None without one, or when its files are missing or damaged (logged once).
    const QuarterCopy* getQuarterCopy() {
        const bool isUpToDate =
            m_quarterIndex.empty() &&
            (!m_quarter || (m_quarter->texture->m_filter == m_filter && m_quarter->texture->m_wrap == m_wrap));
        return isUpToDate ? m_quarter.get() : updatedQuarterCopy();
    }
    // Has the copy's pixels decoded on another thread, once, for when it is about to be drawn (see paintAhead).
    void paintQuarterCopyAhead();

    // Counts the changes, to any texture, that can change how a picture is read: a quarter copy set, or a filter or
    // wrap changed.
    static std::uint64_t readingChanges() { return s_readingChanges.load(std::memory_order_relaxed); }

    void setFilter(Filter filter);
    Filter getFilter() const { return m_filter; }
    void setWrap(Wrap wrap);
    Wrap getWrap() const { return m_wrap; }

private:
    friend class Gpu;

    struct AlphaMap {
        int width = 0;  // in blocks
        int height = 0;
        std::vector<std::uint8_t> blocks;
    };
    AlphaMap readAlpha() const;
    std::unique_ptr<const QuarterCopy> readQuarterCopy(const std::string& indexFile) const;
    // Reads the copy if it is still to be read, and gives it this texture's sampling.
    const QuarterCopy* updatedQuarterCopy();
    // The map of a picture of this many pixels, empty, and the alpha of pixel rows starting at `top` added to it. The
    // GPU adds the rows of a file as it streams them, so that the first question need not read the file again.
    static AlphaMap emptyAlphaMap(int width, int height);
    static void addAlphaRows(AlphaMap& map, std::span<const std::uint8_t> rows, int width, int top);

    static inline std::atomic<std::uint64_t> s_readingChanges{0};

    Size m_size;
    Painter m_paint;
    std::string m_streamedFile;          // if set, the GPU may read the pixels from here instead of having them painted
    std::future<RefPtr<Image>> m_early;  // painted ahead, until the first upload takes them
    std::unique_ptr<const DrawList> m_drawing;
    Filter m_filter = Filter::Linear;
    Wrap m_wrap = Wrap::Clamp;
    bool m_samplingChanged = false;
    GpuObject m_gpuTexture;
    mutable std::unique_ptr<const AlphaMap> m_alpha;
    std::string m_quarterIndex;  // read at the first question, then cleared
    std::unique_ptr<const QuarterCopy> m_quarter;
    bool m_quarterPaintedAhead = false;
};

}  // namespace engine
