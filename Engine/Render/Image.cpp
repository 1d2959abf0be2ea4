/*
 * Turns PNG or JPEG bytes, plain or wrapped in zlib, into premultiplied RGBA rows, and writes such
 * rows out as PNG. A load first unwraps the bytes, then checks the size they declare, and only
 * then decodes: PngReader gets the first try, and SDL_image takes what it does not open. No pixel
 * memory is set aside before the size has passed the limit of kMaxSide. Sizes change only through
 * resize(), which keeps the buffer at exactly width times height times four bytes.
 */
#include "Render/Image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Render/PngReader.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr std::size_t kMaxInflatedBytes = 64 << 20;
constexpr std::string_view kPngMark = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegMark = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// unique_ptr does not call its deleter on null, so the result of a failed SDL call can be wrapped
// first and tested afterwards.
Surface owned(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

std::string& bytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// A stream that appends what SDL writes to the bytes, and closes itself.
SDL_RWops* writerInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    // The stream only points at the caller's string, which must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(bytesOf(self).size()); };
    // Only where the stream ends can be asked.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) {
        // SDL asks for the position with a seek by 0 from the current place. As writes only
        // append, that place is the size; a real move is refused with -1.
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(bytesOf(self).size()) : Sint64{-1};
    };
    stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) { return std::size_t{0}; };
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        bytesOf(self).append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// Empty when the bytes are no whole zlib stream.
std::string inflated(std::string_view packed) {
    // The unpacked size is unknown, so the room starts at a guess and doubles while zlib finds it
    // too small: 1000 packed bytes get 3024, then 6048. Another error ends the search at once, and
    // the limit bounds what a small stream can claim.
    for (std::size_t room = packed.size() * 2 + 1024; room <= kMaxInflatedBytes; room *= 2) {
        std::string bytes(room, '\0');
        uLongf size = room;
        const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                      reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        if (result == Z_OK) return bytes.substr(0, size);
        if (result != Z_BUF_ERROR) break;
    }
    return {};
}

// The PNG or JPEG itself; `storage` keeps it when it had to be unpacked.
std::string_view unwrapped(std::string_view encoded, std::string& storage) {
    // The view points into either `encoded` or `storage`, so both must outlive its use.
    if (encoded.starts_with(kPngMark) || encoded.starts_with(kJpegMark)) return encoded;
    return storage = inflated(encoded);
}

// Bytes beyond the end read as 0.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0u);
    }
    return value;
}

Size jpegSize(std::string_view jpeg) {
    constexpr std::uint32_t kBaselineFrame = 0xffc0;
    constexpr std::uint32_t kProgressiveFrame = 0xffc2;
    // A segment is a two-byte marker and a length that counts its own two bytes but not the
    // marker: one at 2 with length 16 is followed by one at 2 + 2 + 16 = 20. A length of 0 still
    // advances by 2, so the loop ends.
    for (std::size_t at = kJpegMark.size(); at < jpeg.size(); at += 2 + bigEndian(jpeg, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(jpeg, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // After marker and length comes one byte of precision, then the height, then the
            // width. A frame cut off before them gives 0 by 0, which declaredSize() turns down.
            return {bigEndian(jpeg, at + 7, 2), bigEndian(jpeg, at + 5, 2)};
        }
    }
    return {};
}

std::optional<Size> declaredSize(std::string_view picture) {
    Size size;
    // The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts
    // at 16.
    if (picture.starts_with(kPngMark)) size = {bigEndian(picture, 16, 4), bigEndian(picture, 20, 4)};
    if (picture.starts_with(kJpegMark)) size = jpegSize(picture);
    const auto fits = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

}  // namespace

RefPtr<Image> Image::createBlank(int width, int height) {
    RefPtr<Image> image = makeRef<Image>();
    image->resize(width, height);
    return image;
}

RefPtr<Image> Image::load(const std::string& file) {
    const std::optional<std::string> encoded = files::read(file);
    RefPtr<Image> image = makeRef<Image>();
    if (encoded && image->initWithImageData(*encoded)) return image;
    logProblem("Picture {} is {}", file, encoded ? "damaged" : "missing");
    return nullptr;
}

std::optional<Size> Image::measure(std::string_view encoded) {
    std::string storage;
    // A wrapped picture is inflated whole even for this.
    return declaredSize(unwrapped(encoded, storage));
}

bool Image::initWithImageData(std::string_view encoded) {
    std::string storage;
    const std::string_view picture = unwrapped(encoded, storage);
    const std::optional<Size> size = declaredSize(picture);
    if (!size) return false;
    if (PngReader png(picture); png.isOpen()) {
        // The size has passed declaredSize(), so resize() does not clamp it and the buffer has
        // room for exactly the declared rows.
        resize(static_cast<int>(size->width), static_cast<int>(size->height));
        return png.read(m_pixels);
    }

    // The last argument makes SDL_image close the memory stream, even when decoding fails.
    const Surface decoded = owned(IMG_Load_RW(SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size())), 1));
    // SDL premultiplies this one pixel format only.
    const Surface argb =
        owned(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!argb) return false;
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch);
    resize(argb->w, argb->h);
    // The surface may pad its rows, hence its own pitch; m_pixels has no padding.
    return SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_RGBA32, m_pixels.data(), m_width * kChannels) == 0;
}

bool Image::saveToFile(const std::string& pngPath) const {
    // SDL only reads the pixels.
    const Surface surface =
        owned(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width, m_height, 32,
                                                 m_width * kChannels, SDL_PIXELFORMAT_RGBA32));
    // Encoded whole before the file is touched, and written in one step: SDL reports a write that the disk cut short
    // as a success, and the part written would pass for the picture.
    std::string png;
    SDL_RWops* stream = surface ? writerInto(png) : nullptr;
    // The 1 has the stream closed in here, so it must not be touched afterwards.
    if (!stream || IMG_SavePNG_RW(surface.get(), stream, 1) != 0 || png.empty()) {
        logProblem("Cannot save {}: {}", pngPath, SDL_GetError());
        return false;
    }
    return files::write(pngPath, png);
}

Color4 Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* pixel = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * kChannels];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::resize(int width, int height) {
    m_width = std::clamp(width, 0, kMaxSide);
    m_height = std::clamp(height, 0, kMaxSide);
    // Drops the old pixels even when the size stays the same; zeros are transparent.
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height * kChannels, 0);
}

}  // namespace engine
