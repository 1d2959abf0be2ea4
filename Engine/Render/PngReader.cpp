#include "Render/PngReader.h"

#include <png.h>

namespace engine {
namespace {

// libpng reports a fault by a long jump, so no function that calls it here holds anything with a destructor.
[[noreturn]] void onError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void takeBytes(png_structp png, png_bytep into, std::size_t count) {
    std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    if (count > unread.size()) png_error(png, "cut short");
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(pixel[channel] * alpha / 255);
        }
    }
}

}  // namespace

PngReader::PngReader(std::string_view encoded)
    : m_unread(encoded),
      m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
      m_info(png_create_info_struct(m_png)) {
    if (m_info) readHeader();
}

PngReader::~PngReader() {
    png_destroy_read_struct(&m_png, &m_info, nullptr);
}

void PngReader::readHeader() {
    if (setjmp(png_jmpbuf(m_png))) return;
    png_set_read_fn(m_png, &m_unread, takeBytes);
    // Each chunk has a checksum of its own, so a second one over the unpacked pixels would only cost time.
    png_set_option(m_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(m_png, m_info);
    if (png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE) return;
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 255, PNG_FILLER_AFTER);
    png_read_update_info(m_png, m_info);
    m_rowBytes = png_get_rowbytes(m_png, m_info);
}

bool PngReader::read(std::span<std::uint8_t> rows) {
    if (!isOpen()) return false;
    if (setjmp(png_jmpbuf(m_png))) {
        m_rowBytes = 0;
        return false;
    }
    for (std::size_t at = 0; at + m_rowBytes <= rows.size(); at += m_rowBytes) {
        png_read_row(m_png, &rows[at], nullptr);
        premultiply(rows.subspan(at, m_rowBytes));
    }
    return true;
}

}  // namespace engine
