/*
 * Records painted nodes with a renderer of its own, and after each clear or paint gives the child
 * sprite a new texture made from the renderer's draw list.
 */
#include "Scene/RenderTexture.h"

#include "Render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(Size size) {
    return make<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size)
    : m_size(size), m_renderer(std::make_unique<Renderer>()), m_sprite(makeRef<Sprite>()) {
    addChild(m_sprite);
    // This also begins the renderer, so paint can follow construction directly.
    clear({0, 0, 0, 0});
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::clear(Color4 color) {
    m_renderer->begin(m_size, color);
    showPicture();
}

void RenderTexture::paint(Node& node) {
    node.visit(*m_renderer, {});
    showPicture();
}

void RenderTexture::showPicture() {
    m_sprite->setTexture(Texture::createWithDrawing(m_renderer->getDrawList()));
}

}  // namespace engine
