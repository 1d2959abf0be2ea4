/*
 * Draws the part of a sprite's current frame that the percentage uncovers. The frame is taken from
 * the held sprite at each draw, while the content size is copied only when the sprite is set.
 */
#include "Scene/ProgressTimer.h"

#include <algorithm>

#include "Render/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* timer = make<ProgressTimer>();
    timer->initWithSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the NaN of a bar over 0 / 0 reads as empty.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toScreen) {
    const SpriteFrame* frame = m_sprite ? m_sprite->getDisplayFrame() : nullptr;
    if (!frame || !renderer.isRecording()) return;

    const Size whole = frame->getSize();
    const float missing = 1 - m_percentage / 100;
    const Size hidden{whole.width * missing * m_changeRate.x, whole.height * missing * m_changeRate.y};
    // A 200 by 20 frame at 25 percent, with the default midpoint and rate, hides 150 by 0 and
    // shows (0, 0, 50, 20). With a midpoint x of 1 the shown part starts at 150 instead.
    const Rect shown{hidden.width * m_midpoint.x, hidden.height * m_midpoint.y, whole.width - hidden.width,
                     whole.height - hidden.height};
    if (shown.isEmpty()) return;

    // The shown part counts y from the bottom and the source from the top, so the rows are turned
    // over here.
    const Rect source{frame->getRect().origin + Point{shown.minX(), whole.height - shown.maxY()}, shown.size};
    renderer.drawTrimmedImage({frame->getTexture(), getShader()}, frame->getInk(), source, shown, toScreen,
                              getDisplayedColor(), &frame->knownQuarterPlace());
}

}  // namespace engine
