/*
 * Lays a dark shade over the window and fades it in. Type 0 gets a plain colour layer; the other
 * types get a render texture filled with black, out of which a circle is erased. Moving the spot
 * builds a whole new shade, which replaces the old one by its tag.
 */
#include "View/Node/QVRoundnessLayer.h"

#include "Action/Actions.h"
#include "Controller/QVTextureController.h"
#include "Scene/LayerColor.h"
#include "Scene/RenderTexture.h"
#include "View/Dlg/ClickTips/BoardUtil.h"

namespace Tolvane {

namespace {

constexpr Size kDesignSize{1024, 768};
constexpr float kFadeSeconds = 0.2f;
constexpr int kSpotTag = 1000;

}  // namespace

bool QVRoundnessLayer::init() {
    if (m_type == 0) {
        BoardUtil::put(*this, LayerColor::create({0, 0, 0, 0}), {})->runAction(act::fadeTo(kFadeSeconds, 150));
        return true;
    }
    if (m_type > 0) {
        addFramePicture("petlandTopImg.png", {0, 1});
        addFramePicture("petlandBottomImg.png", {0, 0});
    }
    showSpot(0.5f, 6);
    return true;
}

void QVRoundnessLayer::updateCirclePosition() {
    // 230 design units left of the middle: 0.5 - 230 / 1024 is about 0.275, so a window 2048 wide
    // has its spot at about 564.
    showSpot(0.5f - 230 / kDesignSize.width, 7.5f);
}

void QVRoundnessLayer::addFramePicture(const std::string& image, Point corner) {
    Node* picture = BoardUtil::put(*this, BoardUtil::picture(image), {0, corner.y * getContentSize().height});
    picture->setAnchorPoint(corner);
    picture->setScale(getContentSize().width / kDesignSize.width);
}

// `x` is a share of the window's width.
void QVRoundnessLayer::showSpot(float x, float scale) {
    const Size window = getContentSize();
    RenderTexture* shade = RenderTexture::create(window);
    shade->clear({0, 0, 0, 255});
    if (Sprite* circle = QVTextureController::shared()->createSpriteTryFromSheet("Circle_1.png")) {
        // Measured against the height, so the spot keeps its share of it: a window 1536 high gives
        // 2 * 6 = 12. Without the picture the shade stays whole.
        circle->setScale(window.height / kDesignSize.height * scale);
        circle->setPosition(window.width * x, window.height / 2);
        circle->setBlend(Blend::erase());
        shade->paint(*circle);
    }
    shade->getSprite()->setOpacity(0);
    shade->getSprite()->runAction(act::fadeTo(kFadeSeconds, 200));
    shade->setPosition(window.width / 2, window.height / 2);
    removeChildByTag(kSpotTag);
    addChild(shade, -1, kSpotTag);
}

}  // namespace Tolvane
