/*
 * Shows a bowl as one of two images, index 0 when empty and 1 when filled or reserved, and loads
 * the image anew when the state changes.
 */
#include "View/Iso/QVIsoBow.h"

#include "Scene/Sprite.h"
#include "Util/CommUtil.h"

namespace Tolvane {

void QVIsoBow::initSkin(std::string houseName) {
    m_houseName = std::move(houseName);
    m_state = State::Empty;
    setImage(0);
}

void QVIsoBow::setState(State state) {
    if (std::exchange(m_state, state) != state) setImage(state == State::Empty ? 0 : 1);
}

void QVIsoBow::setImage(int index) {
    // The flip goes with the old sprite, so setFlipX() has to follow a change of image.
    removeAllChildren();
    m_sprite = CommUtil::imageToSprite(fmt::format("{}_1_SW_bow_{}.png", m_houseName, index));
    if (!m_sprite) return;
    m_sprite->setAnchorPoint({0, 1});
    addChild(m_sprite);
}

void QVIsoBow::setFlipX(bool flipped) {
    if (m_sprite) m_sprite->setFlipX(flipped);
}

}  // namespace Tolvane
