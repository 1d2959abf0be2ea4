/*
 * Describes a texture by its size and a painter that makes the pixels when they are wanted, or by
 * a recorded drawing. Opacity at a point comes from that drawing, or from a coarse alpha map built
 * at the first question and kept. A quarter-size copy is likewise only named at first; its index
 * is read when the copy is asked for, and it then follows the filter and wrap of its owner.
 * Changes to sampling or to the copy raise a shared counter, by which kept quads can be found out
 * of date.
 */
#include "Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/Dictionary.h"
#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Parse.h"
#include "Core/PropertyList.h"
#include "Render/Coverage.h"
#include "Render/DrawList.h"
#include "Render/Image.h"
#include "Render/PngReader.h"

namespace engine {
namespace {

constexpr int kAlphaBlock = 4;  // pixels a side
constexpr std::size_t kChannels = 4;

// Adds the alpha of pixel rows, starting at `top`, to the blocks of a map `blocksWide` blocks wide.
void addRows(std::span<const std::uint8_t> rows, int width, int top, int blocksWide,
             std::vector<std::uint8_t>& blocks) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    for (std::size_t row = 0; row * rowBytes < rows.size(); ++row) {
        // `top` places the band in the picture: row 2 of a band starting at 8 is pixel row 10, in
        // block row 2.
        std::uint8_t* blockRow =
            &blocks[static_cast<std::size_t>((top + static_cast<int>(row)) / kAlphaBlock) * blocksWide];
        const std::uint8_t* pixel = &rows[row * rowBytes];
        for (int x = 0; x < width; ++x, pixel += kChannels) {
            std::uint8_t& block = blockRow[x / kAlphaBlock];
            // A block keeps its highest alpha, so a thin stroke is not lost among clear pixels,
            // and rows of one block may arrive in separate calls.
            block = std::max(block, pixel[3]);
        }
    }
}

int blocksFor(int pixels) {
    // Rounds up, so that a partly filled block at the edge counts: 10 pixels need 3 blocks.
    return (pixels + kAlphaBlock - 1) / kAlphaBlock;
}

constexpr float kQuarter = 4;  // pixels a side of the texture to a pixel of its quarter copy

std::uint64_t keyOf(int x, int y) {
    // Each half goes through 32 unsigned bits first; otherwise the sign of a negative y would
    // spread over the half that holds x.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(y);
}

// The corner of "x,y,width,height" in whole pixels.
std::optional<Point> readCorner(std::string_view text) {
    const std::vector<std::string> numbers = splitText(text, ',');
    // Width and height must be there, but are not used.
    if (numbers.size() != 4) return std::nullopt;
    return Point{static_cast<float>(toInt(numbers[0])), static_cast<float>(toInt(numbers[1]))};
}

}  // namespace

RefPtr<Texture> Texture::createWithFile(const std::string& file) {
    const std::string path = files::find(file);
    // Only the size is worked out now. An unreadable file counts as empty bytes, which have no
    // size, so it ends in the log line below.
    const std::optional<Size> size = Image::measure(files::read(path).value_or(""));
    if (!size) {
        logProblem("Picture {} is {}", file, path.empty() ? "missing" : "damaged");
        return nullptr;
    }
    RefPtr<Texture> texture = createDeferred(*size, [path] { return Image::load(path); });
    // Lets readAlpha go through the file in bands instead of painting the whole picture.
    texture->m_streamedFile = path;
    return texture;
}

RefPtr<Texture> Texture::createWithImage(Image* image) {
    if (!image) return nullptr;
    // The painter holds a reference, so the image lives at least as long as the painter does.
    return createDeferred(image->getSize(), [held = RefPtr<Image>(image)] { return held; });
}

RefPtr<Texture> Texture::createDeferred(Size size, Painter paint) {
    return makeRef<Texture>(size, std::move(paint));
}

RefPtr<Texture> Texture::createWithDrawing(const DrawList& drawing) {
    // With no painter, paintAhead does nothing, and alphaAt must ask the drawing before it tries
    // the map.
    RefPtr<Texture> texture = createDeferred(drawing.size, {});
    texture->m_drawing = std::make_unique<const DrawList>(drawing);
    return texture;
}

Texture::Texture(Size size, Painter paint) : m_size(size), m_paint(std::move(paint)) {}

Texture::~Texture() = default;

void Texture::paintAhead() {
    // A result still waiting to be collected is not painted a second time.
    if (!m_paint || m_early.valid()) return;
    // The thread runs its own copy of the painter, so it does not touch this texture. Destroying
    // an unfinished result waits for the thread.
    m_early = std::async(std::launch::async, m_paint);
}

std::uint8_t Texture::alphaAt(Point texCoord) const {
    // Texture coordinates run down and the drawing runs up: in a drawing 100 high, 0.25 is at
    // height 75.
    if (m_drawing) return coverageAt(*m_drawing, {texCoord.x * m_size.width, (1 - texCoord.y) * m_size.height});
    if (!m_alpha) m_alpha = std::make_unique<const AlphaMap>(readAlpha());
    // Brings the point back into the first tile: 1.25 becomes 0.25, and -0.25 becomes 0.75.
    if (m_wrap == Wrap::Repeat) texCoord = {texCoord.x - std::floor(texCoord.x), texCoord.y - std::floor(texCoord.y)};
    const int x = static_cast<int>(texCoord.x * static_cast<float>(m_alpha->width));
    const int y = static_cast<int>(texCoord.y * static_cast<float>(m_alpha->height));
    // A coordinate of exactly 1 lands one block past the last, so the far edges count as
    // transparent, and the index below stays within the map.
    if (x < 0 || y < 0 || x >= m_alpha->width || y >= m_alpha->height) return 0;
    return m_alpha->blocks[static_cast<std::size_t>(y) * m_alpha->width + x];
}

// A file is read a few rows at a time, as for the GPU, so that a large sheet is never in memory whole once more.
Texture::AlphaMap Texture::emptyAlphaMap(int width, int height) {
    AlphaMap map;
    map.width = blocksFor(width);
    map.height = blocksFor(height);
    map.blocks.assign(static_cast<std::size_t>(map.width) * map.height, 0);
    return map;
}

void Texture::addAlphaRows(AlphaMap& map, std::span<const std::uint8_t> rows, int width, int top) {
    addRows(rows, width, top, map.width, map.blocks);
}

// A file is read a few rows at a time, as for the GPU, so that a large sheet is never in memory whole once more.
Texture::AlphaMap Texture::readAlpha() const {
    if (!m_streamedFile.empty()) {
        // Must outlive the reader, which only borrows the bytes.
        const std::string encoded = files::read(m_streamedFile).value_or("");
        PngReader png(encoded);
        const std::optional<Size> size = Image::measure(encoded);
        // Files the reader cannot take in order, such as interlaced ones, fall through to the
        // painter.
        if (png.isOpen() && size) {
            const int width = static_cast<int>(size->width);
            const int height = static_cast<int>(size->height);
            AlphaMap map = emptyAlphaMap(width, height);
            std::vector<std::uint8_t> band;
            for (int top = 0; top < height; top += kAlphaBlock) {
                // One band is one row of blocks; a picture 10 high is read as 4, 4 and 2 rows.
                band.resize(std::min(kAlphaBlock, height - top) * png.getRowBytes());
                // After damage the rows read so far are kept, and the rest of the map stays
                // transparent.
                if (!png.read(band)) break;
                addAlphaRows(map, band, width, top);
            }
            return map;
        }
    }
    const RefPtr<Image> image = m_paint ? m_paint() : nullptr;
    if (!image || image->getPixels().empty()) return {};
    AlphaMap map = emptyAlphaMap(image->getWidth(), image->getHeight());
    addAlphaRows(map, image->getPixels(), image->getWidth(), 0);
    return map;
}

// A whole copy has every point at a quarter of its coordinates. A packed copy knows only the exact
// corners in its index, so a fractional or unlisted corner has no place, and the renderer then
// draws from the full texture.
std::optional<Point> Texture::QuarterCopy::placeOf(Point corner) const {
    if (isWhole) return corner / kQuarter;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    if (static_cast<float>(x) != corner.x || static_cast<float>(y) != corner.y) return std::nullopt;
    const auto found = places.find(keyOf(x, y));
    return found == places.end() ? std::nullopt : std::optional(found->second);
}

void Texture::setQuarterCopy(const std::string& indexFile) {
    // Quads kept from earlier may hold coordinates in the old copy, which is dropped here.
    ++s_readingChanges;
    m_quarterIndex = indexFile;
    m_quarter.reset();
    m_quarterPaintedAhead = false;
}

const Texture::QuarterCopy* Texture::updatedQuarterCopy() {
    // Taking the name away first means that an index which fails to load is not tried again at
    // each call.
    if (!m_quarterIndex.empty()) m_quarter = readQuarterCopy(std::exchange(m_quarterIndex, {}));
    // Compared first because the setters raise the shared counter even for an unchanged value,
    // which would make kept quads look stale at every call.
    if (m_quarter && (m_quarter->texture->m_filter != m_filter || m_quarter->texture->m_wrap != m_wrap)) {
        m_quarter->texture->setFilter(m_filter);
        m_quarter->texture->setWrap(m_wrap);
    }
    return m_quarter.get();
}

void Texture::paintQuarterCopyAhead() {
    if (m_quarterPaintedAhead) return;
    // Set even if there turns out to be no copy, so the attempt is made once for each
    // setQuarterCopy.
    m_quarterPaintedAhead = true;
    if (const QuarterCopy* copy = getQuarterCopy()) copy->texture->paintAhead();
}

std::unique_ptr<const Texture::QuarterCopy> Texture::readQuarterCopy(const std::string& indexFile) const {
    const RefPtr<Dictionary> index = readPropertyList(indexFile);
    if (!index) return nullptr;
    // Shared by all textures and counted from 1, so a place remembered for one copy is never taken
    // for a place in another, as could happen with a reused address.
    static std::atomic<std::uint64_t> serials{0};
    auto copy = std::make_unique<QuarterCopy>();
    copy->serial = ++serials;
    copy->texture = createWithFile(index->text("texture"));
    if (!copy->texture) return nullptr;
    const Dictionary* places = index->dictionary("places");
    // Without a list of places, the copy is the entire texture scaled down.
    copy->isWhole = !places;
    if (copy->isWhole) {
        // Rounded up: a texture of 1001 by 600 needs a copy of 251 by 150.
        const Size quarter{std::ceil(m_size.width / kQuarter), std::ceil(m_size.height / kQuarter)};
        if (copy->texture->getContentSize() == quarter) return copy;
        logProblem("The quarter copy {} is not a quarter of the size of its texture", indexFile);
        return nullptr;
    }
    for (const Dictionary::Entry& entry : *places) {
        const std::optional<Point> corner = readCorner(entry.key);
        const std::optional<Point> place = readCorner(places->text(entry.key));
        if (!corner || !place) {
            logProblem("The quarter copy {} has a malformed place {}", indexFile, entry.key);
            return nullptr;
        }
        // Keyed by the picture's corner in the full texture. If two entries share a corner, the
        // first one stays.
        copy->places.emplace(keyOf(static_cast<int>(corner->x), static_cast<int>(corner->y)), *place);
    }
    return copy;
}

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    m_samplingChanged = true;
    ++s_readingChanges;
}

void Texture::setWrap(Wrap wrap) {
    m_wrap = wrap;
    m_samplingChanged = true;
    ++s_readingChanges;
}

}  // namespace engine
