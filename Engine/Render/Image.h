#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Core/RefPtr.h"

namespace engine {

// A picture in memory: RGBA bytes with premultiplied alpha, top row first. It reads PNG and JPEG, and either of
// them wrapped in a zlib stream (the ".ccz" files).
class Image : public Ref {
public:
    static constexpr int kMaxSide = 8192;

    // A transparent picture, to be filled through getPixels().
    static RefPtr<Image> createBlank(int width, int height);
    // None, and a log line, when the file is missing or damaged.
    static RefPtr<Image> load(const std::string& file);
    // The size that an encoded picture declares, without decoding its pixels.
    static std::optional<Size> measure(std::string_view encoded);

    bool initWithImageData(std::string_view encoded);
    bool saveToFile(const std::string& pngPath) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    std::span<std::uint8_t> getPixels() { return m_pixels; }
    std::span<const std::uint8_t> getPixels() const { return m_pixels; }
    // Counted from the upper left; transparent outside the picture.
    Color4 getPixel(int x, int y) const;

private:
    void resize(int width, int height);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
