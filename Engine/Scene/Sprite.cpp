/*
 * Shows one frame of a texture. Each change of picture goes through setDisplayFrame, which refuses
 * a null frame and keeps the content size in step with the frame. For drawing, getPicture turns
 * the frame, the blend and the flips into what the renderer needs.
 */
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
    // With a null frame the earlier picture stays, and the returned false is the sign of it.
    setDisplayFrame(frame);
    return frame != nullptr;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    setContentSize(frame->getSize());
    changed();
}

void Sprite::setTexture(Texture* texture) {
    setDisplayFrame(SpriteFrame::createWithTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame is made from the texture and not from the current frame, so repeated calls do
    // not nest their rectangles.
    setDisplayFrame(SpriteFrame::createWithTexture(getTexture(), rect));
}

bool Sprite::getPicture(Texture*& texture, Blend& blend, Rect& ink, Rect& source, Rect& target) const {
    if (!m_frame) return false;
    const auto [width, height] = m_frame->getSize();
    texture = m_frame->getTexture();
    blend = m_blend;
    ink = m_frame->getInk();
    source = m_frame->getRect();
    // A flip moves the origin to the far edge and makes the size negative. Flipped in x, a 30 by
    // 40 frame gets (30, 0, -30, 40), which covers the same area.
    target = {m_flipX ? width : 0, m_flipY ? height : 0, m_flipX ? -width : width, m_flipY ? -height : height};
    return true;
}

// The picture's frame, which draw reads for its texture and rectangles.
void Sprite::readAheadOwn(int step) const {
    Node::readAheadOwn(step);
    if (step == 0) __builtin_prefetch(&m_frame);
    // Following the pointer needs the member that step 0 asks for, so the frame has to wait for a
    // later step.
    if (step == 1 && m_frame) __builtin_prefetch(m_frame.get());
}

void Sprite::draw(Renderer& renderer, const Affine& toScreen) {
    Texture* texture = nullptr;
    Blend blend;
    Rect ink;
    Rect source;
    Rect target;
    // Past this check m_frame is set, which the last argument of the draw call relies on.
    if (!renderer.isRecording() || !getPicture(texture, blend, ink, source, target)) return;
    renderer.drawTrimmedImage({texture, getShader(), blend}, ink, source, target, toScreen, getDisplayedColor(),
                              &m_frame->knownQuarterPlace());
}

}  // namespace engine
