#include "Render/Texture.h"

#include <algorithm>
#include <cmath>

#include "Core/Files.h"
#include "Core/Log.h"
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
        std::uint8_t* blockRow =
            &blocks[static_cast<std::size_t>((top + static_cast<int>(row)) / kAlphaBlock) * blocksWide];
        const std::uint8_t* pixel = &rows[row * rowBytes];
        for (int x = 0; x < width; ++x, pixel += kChannels) {
            std::uint8_t& block = blockRow[x / kAlphaBlock];
            block = std::max(block, pixel[3]);
        }
    }
}

int blocksFor(int pixels) {
    return (pixels + kAlphaBlock - 1) / kAlphaBlock;
}

}  // namespace

RefPtr<Texture> Texture::createWithFile(const std::string& file) {
    const std::string path = files::find(file);
    const std::optional<Size> size = Image::measure(files::read(path).value_or(""));
    if (!size) {
        logProblem("Picture {} is {}", file, path.empty() ? "missing" : "damaged");
        return nullptr;
    }
    RefPtr<Texture> texture = createDeferred(*size, [path] { return Image::load(path); });
    texture->m_streamedFile = path;
    return texture;
}

RefPtr<Texture> Texture::createWithImage(Image* image) {
    if (!image) return nullptr;
    return createDeferred(image->getSize(), [held = RefPtr<Image>(image)] { return held; });
}

RefPtr<Texture> Texture::createDeferred(Size size, Painter paint) {
    return makeRef<Texture>(size, std::move(paint));
}

RefPtr<Texture> Texture::createWithDrawing(const DrawList& drawing) {
    RefPtr<Texture> texture = createDeferred(drawing.size, {});
    texture->m_drawing = std::make_unique<const DrawList>(drawing);
    return texture;
}

Texture::Texture(Size size, Painter paint) : m_size(size), m_paint(std::move(paint)) {}

Texture::~Texture() = default;

void Texture::paintAhead() {
    if (!m_paint || m_early.valid()) return;
    m_early = std::async(std::launch::async, m_paint);
}

std::uint8_t Texture::alphaAt(Point texCoord) const {
    if (m_drawing) return coverageAt(*m_drawing, {texCoord.x * m_size.width, (1 - texCoord.y) * m_size.height});
    if (!m_alpha) m_alpha = std::make_unique<const AlphaMap>(readAlpha());
    if (m_wrap == Wrap::Repeat) texCoord = {texCoord.x - std::floor(texCoord.x), texCoord.y - std::floor(texCoord.y)};
    const int x = static_cast<int>(texCoord.x * static_cast<float>(m_alpha->width));
    const int y = static_cast<int>(texCoord.y * static_cast<float>(m_alpha->height));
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
        const std::string encoded = files::read(m_streamedFile).value_or("");
        PngReader png(encoded);
        const std::optional<Size> size = Image::measure(encoded);
        if (png.isOpen() && size) {
            const int width = static_cast<int>(size->width);
            const int height = static_cast<int>(size->height);
            AlphaMap map = emptyAlphaMap(width, height);
            std::vector<std::uint8_t> band;
            for (int top = 0; top < height; top += kAlphaBlock) {
                band.resize(std::min(kAlphaBlock, height - top) * png.getRowBytes());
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

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    m_samplingChanged = true;
}

void Texture::setWrap(Wrap wrap) {
    m_wrap = wrap;
    m_samplingChanged = true;
}

}  // namespace engine
