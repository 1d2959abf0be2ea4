#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace engine {
class Sprite;
}

namespace Tolvane {

// A mask that dims the screen around one picture and takes every touch until that picture is tapped. Whoever shows
// the layer registers it for touches.
class QVLayerLoading : public Layer {
public:
    // Does nothing while a mask is shown. The picture is always centred, whatever the point.
    void showMask(float scale, Point point, const std::string& imageName);
    bool isMasking() const { return m_masking; }

    // A sprite as large as the screen that shows the image only where the mask covers it.
    static Sprite* maskedSpriteWithSprite(Sprite* image, Sprite* mask);

    bool onTouchBegan(Touch* touch) override;

private:
    WeakPtr<Node> m_focusArea;
    bool m_masking = false;
};

}  // namespace Tolvane
