/*
 * Decodes a PNG into rows of premultiplied RGBA, in one of two ways chosen when the reader is
 * built. A file of eight-bit RGB or RGBA, without interlacing or a transparent colour and within a
 * size limit, is inflated whole by libdeflate and unfiltered here; others go to libpng, which
 * draws its input through takeBytes(). read() tells the two apart by whether m_filtered holds
 * anything. Both ways carry on at the row where the last call stopped, so a picture can be taken
 * in slices from the top, and both pass finished rows through premultiply().
 */
#include "Render/PngReader.h"

#include <libdeflate.h>
#include <png.h>

#include <array>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;

// libpng reports a fault by a long jump, so no function that calls it here holds anything with a destructor.
[[noreturn]] void onError(png_structp png, png_const_charp) {
    // Lands at the setjmp set last. readHeader() and read() each set their own, because a jump
    // into a function that has already returned is undefined.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void takeBytes(png_structp png, png_bytep into, std::size_t count) {
    std::string_view& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
    // png_error() does not return, so the copy below has enough bytes.
    if (count > unread.size()) png_error(png, "cut short");
    // copy() returns how much it copied, so the view shrinks by just what was handed out.
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(into), count));
}

std::uint8_t premultiplied(unsigned channel, unsigned alpha) {
    // Rounds down: 200 at alpha 128 gives 25600 / 255 = 100.
    return static_cast<std::uint8_t>(channel * alpha / 255);
}

// The same as premultiplied(), for the three colours of four pixels at once: t / 255 is (t + 1 + t / 256) / 256 for
// every product t of two bytes.
void premultiplyFour(std::uint8_t* pixels) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    constexpr Bytes kAlpha{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    const Bytes alphas = __builtin_shufflevector(bytes, bytes, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    // Sixteen bits are enough: the largest product is 65025, and the next line raises it to 65025
    // + 1 + 254 = 65280 at most.
    Words products = __builtin_convertvector(bytes, Words) * __builtin_convertvector(alphas, Words);
    // For 200 at alpha 128 this is (25600 + 1 + 100) / 256 = 100, the same as the division.
    products = (products + 1 + (products >> 8)) >> 8;
    const Bytes colours = __builtin_convertvector(products, Bytes);
    // The alpha places now hold alpha multiplied by itself, so they are taken from the original
    // bytes.
    bytes = (colours & ~kAlpha) | (bytes & kAlpha);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

// Four pixels at a time where they are all opaque, which keeps them, or all clear, which makes them zeros: most of a
// sheet is one or the other.
void premultiply(std::span<std::uint8_t> pixels) {
    constexpr std::array<std::uint8_t, 8> kAlphaBytes{0, 0, 0, 255, 0, 0, 0, 255};
    std::uint64_t alphas = 0;
    // Copied from bytes instead of written as a number, so that the mask fits either byte order.
    std::memcpy(&alphas, kAlphaBytes.data(), sizeof alphas);
    std::uint8_t* pixel = pixels.data();
    std::uint8_t* const end = pixel + pixels.size();
    for (; end - pixel >= 16; pixel += 16) {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::memcpy(&first, pixel, 8);
        std::memcpy(&second, pixel + 8, 8);
        // The "and" keeps all alpha bits only if all four alphas are 255; the "or" below has none
        // only if all four are 0.
        if ((first & second & alphas) == alphas) continue;
        if (((first | second) & alphas) == 0) {
            std::memset(pixel, 0, 16);
            continue;
        }
        premultiplyFour(pixel);
    }
    // At most three pixels remain: of a 7-pixel row's 28 bytes, 16 went above and 12 come here.
    // The size must be a multiple of 4, or the pointer would step over the end.
    for (; pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = premultiplied(pixel[channel], alpha);
    }
}

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
enum ColourType : std::uint8_t { kRgb = 2, kRgba = 6 };
// The values are those of the byte that starts each PNG row, so the order must stay.
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Nothing checks the range here; the caller must know that four bytes follow `at`.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::uint8_t paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    // Ties go to left, then up, as the encoder assumed. Left 10, up 20 and upLeft 15 estimate 15,
    // so upLeft wins with a distance of 0.
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place, against the row above (zeros above the first).
bool unfilter(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above,
              std::size_t pixel) {
    const std::size_t size = row.size();
    switch (filter) {
        case kNone: return true;
        case kSub:
            // Goes left to right, since each byte needs its restored neighbour one pixel back. The
            // first pixel has none and stays. Sums wrap at 256: 200 + 100 gives 44.
            for (std::size_t i = pixel; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixel]);
            return true;
        case kUp: {
            // Sixteen bytes at a time, each adding without a carry into the next.
            using Bytes = std::uint8_t __attribute__((vector_size(16)));
            std::size_t i = 0;
            for (; i + sizeof(Bytes) <= size; i += sizeof(Bytes)) {
                Bytes a;
                Bytes b;
                // The rows have no particular alignment, so the vectors are loaded and stored by
                // memcpy.
                std::memcpy(&a, &row[i], sizeof a);
                std::memcpy(&b, &above[i], sizeof b);
                a += b;
                std::memcpy(&row[i], &a, sizeof a);
            }
            for (; i < size; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            return true;
        }
        case kAverage:
            for (std::size_t i = 0; i < size; ++i) {
                const int left = i >= pixel ? row[i - pixel] : 0;
                // The sum is made in int and halved before it wraps: left 200 and above 101 add
                // 150.
                row[i] = static_cast<std::uint8_t>(row[i] + (left + above[i]) / 2);
            }
            return true;
        case kPaeth:
            for (std::size_t i = 0; i < size; ++i) {
                const bool hasLeft = i >= pixel;
                row[i] = static_cast<std::uint8_t>(
                    row[i] + paeth(hasLeft ? row[i - pixel] : 0, above[i], hasLeft ? above[i - pixel] : 0));
            }
            return true;
        default: return false;
    }
}

}  // namespace

PngReader::PngReader(std::string_view encoded)
    : m_unread(encoded),
      m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
      m_info(png_create_info_struct(m_png)) {
    // openPlain() walks a view of its own, so m_unread still starts at the first byte if libpng
    // has to take over. The encoded bytes must then live until the last read().
    if (openPlain(encoded)) return;
    if (m_info) readHeader();
}

// Only a file whose every chunk is whole; anything that it does not know it leaves to libpng.
bool PngReader::openPlain(std::string_view encoded) {
    if (!encoded.starts_with(kSignature) || encoded.size() < kSignature.size() + 8 + 13) return false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string deflated;
    for (std::size_t at = kSignature.size(); at + 12 <= encoded.size();) {
        const std::uint32_t length = bigEndian(encoded, at);
        // Twelve bytes are the chunk's length, type and checksum. The loop condition guarantees
        // them, so the subtraction cannot wrap.
        if (length > encoded.size() - at - 12) return false;
        const std::string_view type = encoded.substr(at + 4, 4);
        const std::string_view data = encoded.substr(at + 8, length);
        if (type == "IHDR") {
            if (length != 13) return false;
            width = bigEndian(data, 0);
            height = bigEndian(data, 4);
            const auto depth = static_cast<std::uint8_t>(data[8]);
            const auto colours = static_cast<std::uint8_t>(data[9]);
            // The last three bytes are compression, filter method and interlacing; 0 in the last
            // means rows in plain order.
            const bool isPlain = depth == 8 && (colours == kRgb || colours == kRgba) && data.substr(10) == "\0\0\0"sv;
            if (!isPlain || width == 0 || height == 0) return false;
            m_channels = colours == kRgba ? 4 : 3;
            if (std::size_t{width} * height * 4 > kLargestWhole) return false;
        } else if (type == "IDAT") {
            // The chunks split one zlib stream at arbitrary places, so they are joined before
            // inflating.
            deflated.append(data);
        } else if (type == "IEND") {
            break;
        } else if (type == "tRNS" || type == "PLTE") {
            return false;  // a transparent colour, which libpng would turn into alpha
        }
        at += 12 + length;
    }
    if (m_channels == 0 || deflated.empty()) return false;

    // Each row has its filter byte in front: 100 RGB pixels take 301 bytes, and 50 such rows
    // 15050.
    const std::size_t filteredRow = 1 + width * m_channels;
    m_filteredSize = filteredRow * height;
    m_filtered = std::make_unique_for_overwrite<std::uint8_t[]>(m_filteredSize);
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), deflated.data(), deflated.size(), m_filtered.get(), m_filteredSize,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != m_filteredSize) {
        // m_filtered must be empty again, or read() would take the plain way.
        m_filtered.reset();
        m_channels = 0;
        return false;
    }
    // Serves as the row above the first one, and its size tells readPlain() how long a row is.
    m_zeros.assign(filteredRow - 1, 0);
    m_rowBytes = std::size_t{width} * 4;
    return true;
}

// Each row is unfiltered where it was inflated, so the row above is ready for it.
bool PngReader::readPlain(std::span<std::uint8_t> rows) {
    const std::size_t filteredRow = 1 + m_zeros.size();
    for (std::size_t at = 0; at + m_rowBytes <= rows.size(); at += m_rowBytes, ++m_nextRow) {
        // More rows were asked for than the picture has.
        if ((m_nextRow + 1) * filteredRow > m_filteredSize) return false;
        std::uint8_t* const start = &m_filtered[m_nextRow * filteredRow];
        const std::span<std::uint8_t> row(start + 1, filteredRow - 1);
        // With 301 bytes a row, row 2 starts at 602, its pixels at 603, and the pixels above at
        // 602 - 301 + 1 = 302.
        const std::span<const std::uint8_t> above =
            m_nextRow == 0 ? std::span<const std::uint8_t>(m_zeros) : std::span(start - filteredRow + 1, row.size());
        if (!unfilter(*start, row, above, m_channels)) {
            m_rowBytes = 0;
            return false;
        }
        std::uint8_t* out = &rows[at];
        if (m_channels == 4) {
            std::memcpy(out, row.data(), row.size());
        } else {
            for (std::size_t pixel = 0; pixel < row.size() / 3; ++pixel) {
                std::memcpy(out + pixel * 4, &row[pixel * 3], 3);
                out[pixel * 4 + 3] = 255;
            }
        }
        // Done on the copy only: the next row's filter needs this row's colours as they were
        // before premultiplying.
        premultiply(rows.subspan(at, m_rowBytes));
    }
    return true;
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
    // Interlaced rows are complete only after several passes, while read() hands out each row
    // after one.
    if (png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE) return;
    // Together these bring palettes, greys, 16-bit channels and transparent colours to four bytes
    // a pixel.
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 255, PNG_FILLER_AFTER);
    // Must come before the row size is asked for, so that it counts the converted pixels.
    png_read_update_info(m_png, m_info);
    m_rowBytes = png_get_rowbytes(m_png, m_info);
}

bool PngReader::read(std::span<std::uint8_t> rows) {
    if (!isOpen()) return false;
    if (m_filtered) return readPlain(rows);
    if (setjmp(png_jmpbuf(m_png))) {
        m_rowBytes = 0;
        return false;
    }
    for (std::size_t at = 0; at + m_rowBytes <= rows.size(); at += m_rowBytes) {
        // libpng keeps its own copy of the row above, so premultiplying the output does not
        // disturb the next row.
        png_read_row(m_png, &rows[at], nullptr);
        premultiply(rows.subspan(at, m_rowBytes));
    }
    return true;
}

}  // namespace engine
