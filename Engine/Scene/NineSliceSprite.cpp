/*
 * Draws a picture stretched to the node's size while its corners keep theirs, as long as the
 * borders fit. The picture and the node are each cut into three columns and three rows by the same
 * insets, and each piece of the picture is drawn into its counterpart. The insets come from
 * setCapInsets, or are a third of the picture until that is called.
 */
#include "Scene/NineSliceSprite.h"

#include <array>
#include <cmath>

#include "Render/Renderer.h"
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"

namespace engine {
namespace {

// The four cuts along one side. Borders that do not fit shrink together.
std::array<float, 4> cuts(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 10 on a length of 20 shrink by half, giving the cuts 0, 15, 15 and 20 with
    // nothing left between them. The second test keeps a negative length without borders from
    // dividing by zero.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

Rect slice(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    NineSliceSprite* sprite = create();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame) {
    NineSliceSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::shared()->requireFrame(name));
}

NineSliceSprite::NineSliceSprite() {
    Node::setAnchorPoint({0.5f, 0.5f});
}

bool NineSliceSprite::initWithFile(const std::string& file) {
    return initWithSpriteFrame(SpriteFrame::createWithTexture(TextureCache::shared()->addImage(file)));
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    m_frame = frame;
    setContentSize(frame->getSize());
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_frame = frame;
    // Unlike the init, this keeps a size already given, so a stretched sprite stays stretched when
    // its picture changes.
    if (getContentSize() == Size{}) setContentSize(frame->getSize());
}

NineSliceSprite::Insets NineSliceSprite::getInsets() const {
    // Rounded down to whole units, so the middle takes the remainder: a width of 32 gives borders
    // of 10 and a middle of 12.
    const float side = std::floor(getOriginalSize().width / 3);
    const float end = std::floor(getOriginalSize().height / 3);
    return m_insets.value_or(Insets{side, end, side, end});
}

void NineSliceSprite::setCapInsets(const Rect& middle) {
    // An empty rectangle brings the default thirds back.
    if (middle.isEmpty()) return m_insets.reset();
    const Size picture = getOriginalSize();
    // Turns the middle's far edges into distances from the picture's far sides: in a picture 30
    // wide, a middle from 8 to 18 leaves 8 on the left and 12 on the right.
    m_insets = Insets{middle.minX(), middle.minY(), picture.width - middle.maxX(), picture.height - middle.maxY()};
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toScreen) {
    if (!m_frame || !renderer.isRecording()) return;
    const Insets insets = getInsets();
    const Rect& picture = m_frame->getRect();
    // A texture's rows run downwards, the node's upwards.
    const auto sourceXs = cuts(picture.size.width, insets.left, insets.right);
    const auto sourceYs = cuts(picture.size.height, insets.top, insets.bottom);
    const auto targetXs = cuts(getContentSize().width, insets.left, insets.right);
    // The bottom border comes first here, because the node's cuts are counted from its lower edge.
    const auto targetYs = cuts(getContentSize().height, insets.bottom, insets.top);

    const Color4 color = getDisplayedColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the top of the picture and therefore goes to the node's row 2, its highest.
            const Rect target = slice(targetXs, targetYs, column, 2 - row);
            // A node no larger than its borders has no middle, so those pieces are left out.
            if (target.isEmpty()) continue;
            Rect source = slice(sourceXs, sourceYs, column, row);
            // The cuts count from the picture's own corner; this moves them to where the picture
            // lies in its texture.
            source.origin += picture.origin;
            renderer.drawTrimmedImage({m_frame->getTexture(), getShader()}, m_frame->getInk(), source, target, toScreen,
                                      color, &m_frame->knownQuarterPlace());
        }
    }
}

}  // namespace engine
