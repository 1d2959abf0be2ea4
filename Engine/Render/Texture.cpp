#include "Render/Texture.h"

#include "Core/Files.h"
#include "Core/Log.h"
#include "Render/DrawList.h"
#include "Render/Image.h"

namespace engine {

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

void Texture::setFilter(Filter filter) {
    m_filter = filter;
    m_samplingChanged = true;
}

void Texture::setWrap(Wrap wrap) {
    m_wrap = wrap;
    m_samplingChanged = true;
}

}  // namespace engine
