#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace engine {

// Decodes a PNG from the top, as many rows at a time as there is room for, to RGBA with premultiplied alpha. A
// picture of 8-bit RGB or RGBA that is not too large, as the content builder writes them, is inflated at once, which
// is about twice as quick as row by row; anything else goes through libpng.
class PngReader {
public:
    // The bytes are borrowed.
    explicit PngReader(std::string_view encoded);
    PngReader(const PngReader&) = delete;
    ~PngReader();

    // False for anything but a PNG whose rows come in order, which an interlaced one's do not.
    bool isOpen() const { return m_rowBytes != 0; }
    std::size_t getRowBytes() const { return m_rowBytes; }
    // Fills `rows` with the next whole rows; false, and no longer open, when the file is damaged.
    bool read(std::span<std::uint8_t> rows);

private:
    // The most that is inflated at once, so that a large sheet is not in memory a second time beside its texture.
    static constexpr std::size_t kLargestWhole = 8 << 20;

    void readHeader();
    bool openPlain(std::string_view encoded);
    bool readPlain(std::span<std::uint8_t> rows);

    // Inflated at once: the rows, each after its filter's number; and a row of zeros, for above the first.
    std::unique_ptr<std::uint8_t[]> m_filtered;
    std::size_t m_filteredSize = 0;
    std::vector<std::uint8_t> m_zeros;
    std::size_t m_nextRow = 0;
    std::size_t m_channels = 0;

    std::string_view m_unread;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    std::size_t m_rowBytes = 0;
};

}  // namespace engine
