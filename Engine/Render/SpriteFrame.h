#pragma once

#include "Render/Texture.h"

namespace engine {

// One picture of a sheet: a rectangle of a texture, in pixels from its upper-left corner. Where the sheet was
// packed without the picture's transparent margins, only the "ink" within that rectangle is its own.
class SpriteFrame : public Ref {
public:
    // None without a texture.
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);

    SpriteFrame(Texture* texture, const Rect& rect) : SpriteFrame(texture, rect, rect) {}
    SpriteFrame(Texture* texture, const Rect& rect, const Rect& ink) : m_texture(texture), m_rect(rect), m_ink(ink) {}

    Texture* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    const Rect& getInk() const { return m_ink; }
    Size getSize() const { return m_rect.size; }
    // Where the picture lies in its texture's quarter copy, as its drawing last found it; a frame never changes, so
    // whatever draws it may keep it here.
    Texture::QuarterPlace& knownQuarterPlace() const { return m_quarterPlace; }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    Rect m_ink;
    mutable Texture::QuarterPlace m_quarterPlace;
};

}  // namespace engine
