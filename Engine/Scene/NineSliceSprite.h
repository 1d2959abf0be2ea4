#pragma once

#include <optional>
#include <string>

#include "Render/SpriteFrame.h"
#include "Scene/Node.h"

namespace engine {

// A picture that fills its content size by stretching its middle, so that corners and borders keep their shape.
// Anchored at its centre.
class NineSliceSprite : public Node {
public:
    // The widths of the borders that do not stretch, in pixels.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    // One that shows nothing yet.
    static NineSliceSprite* create();
    // Each of these gives none when the picture is not there.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name);

    NineSliceSprite();
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the insets and the size; a node that has no size yet takes the picture's. No frame changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    Size getOriginalSize() const { return m_frame ? m_frame->getSize() : Size{}; }

    // Other names for the content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    // Each border is a third of the picture until set.
    void setInsets(const Insets& insets) { m_insets = insets; }
    Insets getInsets() const;
    // The same, given as the stretching middle in pixels from the picture's upper-left corner.
    void setCapInsets(const Rect& middle);

    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    RefPtr<SpriteFrame> m_frame;
    std::optional<Insets> m_insets;
};

}  // namespace engine
