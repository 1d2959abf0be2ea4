#include "Scene/Sprite.h"

#include "Render/Renderer.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::shared()->addImage(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared()->requireFrame(name));
}

Sprite::Sprite() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithSpriteFrame(SpriteFrame::createWithTexture(TextureCache::shared()->addImage(file)));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    setDisplayFrame(frame);
    return frame != nullptr;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    setContentSize(frame->getSize());
}

void Sprite::setTexture(Texture* texture) {
    setDisplayFrame(SpriteFrame::createWithTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    setDisplayFrame(SpriteFrame::createWithTexture(getTexture(), rect));
}

void Sprite::draw(Renderer& renderer, const Affine& toScreen) {
    if (!m_frame || !renderer.isRecording()) return;
    const auto [width, height] = m_frame->getSize();
    const Rect target{m_flipX ? width : 0, m_flipY ? height : 0, m_flipX ? -width : width, m_flipY ? -height : height};
    renderer.drawTrimmedImage({m_frame->getTexture(), getShader(), m_blend}, m_frame->getInk(), m_frame->getRect(),
                              target, toScreen, getDisplayedColor());
}

}  // namespace engine
