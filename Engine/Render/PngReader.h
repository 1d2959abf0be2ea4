#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct png_struct_def;
struct png_info_def;

namespace engine {

// Decodes a PNG from the top, as many rows at a time as there is room for, to RGBA with premultiplied alpha.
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
    void readHeader();

    std::string_view m_unread;
    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    std::size_t m_rowBytes = 0;
};

}  // namespace engine
