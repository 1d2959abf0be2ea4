#pragma once

#include "Scene/Sprite.h"

namespace engine {

// A bar: shows as much of a sprite's picture as its percentage says. It has the picture's size and is anchored at
// its centre; the sprite's place, scale and visibility do not matter.
class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite);

    ProgressTimer();
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    // Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    // Where the bar grows from, as a fraction of the picture: (0, 0) is its lower-left corner.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    Point getMidpoint() const { return m_midpoint; }
    // The axes that grow: (1, 0) is a horizontal bar, (0, 1) a vertical one.
    void setBarChangeRate(Point rate) { m_changeRate = rate; }
    Point getBarChangeRate() const { return m_changeRate; }

    void draw(Renderer& renderer, const Affine& toScreen) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0;
    Point m_midpoint{0, 0.5f};
    Point m_changeRate{1, 0};
};

}  // namespace engine
