/*
 * Keeps a modal mask in two members: m_masking says that touches are held back, and m_focusArea
 * points weakly at the picture whose tap ends it. showMask sets both and onTouchBegan clears both.
 */
#include "View/Layer/QVLayerLoading.h"

#include "Scene/Director.h"
#include "Scene/LayerColor.h"
#include "Scene/RenderTexture.h"
#include "Util/CommUtil.h"

namespace Tolvane {
namespace {

constexpr Color4 kShade{0, 0, 0, 125};

}  // namespace

void QVLayerLoading::showMask(float scale, Point, const std::string& imageName) {
    if (m_masking) return;
    LayerColor* shade = LayerColor::create(kShade);
    addChild(shade);
    m_masking = true;

    Sprite* image = CommUtil::imageToSprite(imageName);
    if (!image) return;
    image->setScale(scale);
    image->setPosition(Director::shared()->getWinSize().center());
    shade->addChild(image);
    m_focusArea = image;
}

Sprite* QVLayerLoading::maskedSpriteWithSprite(Sprite* image, Sprite* mask) {
    RenderTexture* canvas = RenderTexture::create(Director::shared()->getWinSize());
    image->setBlend(Blend::masked());
    // The mask goes first because the image's blend depends on what the canvas already holds.
    canvas->paint(*mask);
    canvas->paint(*image);
    return Sprite::createWithTexture(canvas->getSprite()->getTexture());
}

bool QVLayerLoading::onTouchBegan(Touch* touch) {
    if (!m_focusArea) return m_masking;
    if (!m_focusArea->worldBoundingBox().contains(touch->getLocation())) return true;
    m_masking = false;
    m_focusArea.reset();
    removeAllChildren();
    // Not claiming this touch lets the tap that lifts the mask go on to whatever lies beneath.
    return false;
}

}  // namespace Tolvane
