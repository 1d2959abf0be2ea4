#pragma once

#include "Render/Texture.h"

namespace engine {

// One picture of a sheet: a rectangle of a texture, in pixels from its upper-left corner.
class SpriteFrame : public Ref {
public:
    // None without a texture.
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& rect) : m_texture(texture), m_rect(rect) {}

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    Size getSize() const { return m_rect.size; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
};

}  // namespace engine
