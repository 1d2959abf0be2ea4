#pragma once

#include "Scene/NineSliceSprite.h"

namespace engine {

// The fill of a gauge that is worked by moving it: its left end stays where it was laid out, its right end is at
// its position.
class BarFill : public NineSliceSprite {
public:
    explicit BarFill(float leftEnd) : m_leftEnd(leftEnd) { setAnchorPoint({1, 0.5f}); }

    using NineSliceSprite::setPosition;
    void setPosition(Point position) override {
        NineSliceSprite::setPosition(position);
        setContentSize({position.x > m_leftEnd ? position.x - m_leftEnd : 0, getContentSize().height});
    }

private:
    float m_leftEnd;
};

}  // namespace engine
