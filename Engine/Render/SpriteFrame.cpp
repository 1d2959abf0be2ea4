/*
 * Makes frames without trimming: the ink is the given rectangle or, without one, the whole
 * texture.
 */
#include "Render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, texture->getRect()) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(texture, rect) : nullptr;
}

}  // namespace engine
