#pragma once

#include <string>

#include "Render/Material.h"
#include "Render/SpriteFrame.h"
#include "Scene/Node.h"

namespace engine {

// A picture, anchored at its centre. Its content size follows the picture.
class Sprite : public Node {
public:
    // A sprite that shows nothing yet.
    static Sprite* create();
    // Each of these gives none when the picture is not there.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // The picture. Setting no frame or no texture changes nothing.
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* getDisplayFrame() const { return m_frame.get(); }
    // Shows the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_frame ? m_frame->getTexture() : nullptr; }
    // In pixels from the upper-left corner of the texture (of the whole sheet, for a packed picture).
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return m_frame ? m_frame->getRect() : Rect{}; }

    // Flipping mirrors the picture in place and leaves the children alone.
    void setFlipX(bool flip) {
        m_flipX = flip;
        changed();
    }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) {
        m_flipY = flip;
        changed();
    }
    bool isFlipY() const { return m_flipY; }

    void setBlend(Blend blend) {
        m_blend = blend;
        changed();
    }
    Blend getBlend() const { return m_blend; }

    void draw(Renderer& renderer, const Affine& toScreen) override;
    // What draw gives the renderer besides the transform, shader and colour; false when there is no picture.
    bool getPicture(Texture*& texture, Blend& blend, Rect& ink, Rect& source, Rect& target) const;

protected:
    void readAheadOwn(int step) const override;

private:
    RefPtr<SpriteFrame> m_frame;
    Blend m_blend;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
