/*
 * Fits texts to labels and buttons, swaps sprite pictures and places nodes. Text is measured by
 * building a temporary label in the same font, and the font size is then lowered or scaled until
 * the text has room. Below kSmallestFontSize wrapping can take over, and kLargestTitleSize caps
 * fitted button titles. Extents of nodes come from scaledSize, so that a node's own scale is
 * counted.
 */
#include "Render/SpriteFrameCache.h"
#include "Render/TextureCache.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/SysUtilies.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr float kSmallestFontSize = 18;
constexpr float kLargestTitleSize = 26;

// In the label's font; a width of 0 does not wrap.
Size measure(const Label* label, const std::string& text, float fontSize, float width = 0) {
    return Label::create(text, label->getFontName(), fontSize, {width, 0})->getTextSize();
}

void wrapAtSmallestSize(Label* label, float width) {
    label->setFontSize(kSmallestFontSize);
    // The height of 0 lifts any fixed height, so the wrapped lines are not held to the old box.
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(TextAlignment::Left);
}

void setAllTitles(ControlButton* button, const std::string& title) {
    if (!button) return;
    // The button keeps a title for each state; setting only one would leave an old text showing
    // when it is pressed or disabled.
    for (const ControlState state : {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled}) {
        button->setTitle(title, state);
    }
}

// Counts the node's own scale but not that of its parents.
Size scaledSize(const Node* node) {
    return {node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY()};
}

}  // namespace

float SysUtilies::getLabelHeight(const Label* label) {
    return label ? scaledSize(label).height : 0;
}

void SysUtilies::setLabelString(Label* label, const std::string& text) {
    if (!label) return;
    const Size box = label->getDimensions();
    const auto fits = [&](float size) {
        // With a box height the text may wrap at the box width and its height decides. Without one
        // it has to fit the width on a single line, and with neither limit every size fits.
        if (box.height > 0) return measure(label, text, size, box.width).height <= box.height;
        return box.width <= 0 || measure(label, text, size).width <= box.width;
    };
    // From 22 the sizes 22 down to 18 are tried, and ending at 17 means that none fitted. A label
    // that starts below 18 skips the search and is wrapped at 18.
    float size = label->getFontSize();
    while (size >= kSmallestFontSize && !fits(size)) --size;

    label->setFontSize(size);
    if (size < kSmallestFontSize) wrapAtSmallestSize(label, box.width);
    label->setString(text);
}

void SysUtilies::setButtonEmptyTitle(ControlButton* button) {
    setAllTitles(button, "");
}

void SysUtilies::setButtonTitle(ControlButton* button, const std::string& title, const TitleFit& fit) {
    if (!button || title.empty()) return setButtonEmptyTitle(button);
    const Size face = button->getContentSize();
    // Padding comes off before the ratio is applied: a width of 200 with padding 20 and ratio 0.9
    // leaves 162.
    const Size room = {(face.width - fit.padding) * fit.widthRatio, face.height * fit.heightRatio};
    Label* label = button->getTitleLabel();
    // Without room or a label the button keeps the title it had.
    if (room.width <= 0 || room.height <= 0 || !label) return;

    const Size text = measure(label, title, label->getFontSize());
    const float factor = fit.ratioOnly ? std::min(fit.widthRatio, fit.heightRatio)
                                       : std::min(room.width / text.width, room.height / text.height);
    // Text 200 by 30 at size 24 in a room of 162 by 45 gives the factor min(0.81, 1.5), and 19.44
    // is cut to 19. A factor above 1 enlarges the font, but not past the cap.
    const float size = std::min(std::trunc(label->getFontSize() * factor), kLargestTitleSize);
    label->setFontSize(size);
    // Without allowWrap the size may stay below 18; with it, the size goes back up to 18 and the
    // title wraps.
    if (size < kSmallestFontSize && fit.allowWrap) wrapAtSmallestSize(label, room.width);
    setAllTitles(button, title);
}

void SysUtilies::setButtonTitleWithoutChangeFontsize(ControlButton* button, const std::string& title, int mode) {
    if (mode == 1) {
        setButtonTitle(button, title, {.widthRatio = 0.9f, .heightRatio = 0.75f});
    } else {
        setAllTitles(button, title);
    }
}

void SysUtilies::setSpriteTextureByFile(Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setTexture(TextureCache::shared()->addImage(file));
}

void SysUtilies::changeSpriteImage(Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    // Has to be read before the picture changes. A sprite shown 100 wide that gets a picture 50
    // wide ends with a scaleX of 2.
    const Size shown = scaledSize(sprite);
    setSpriteTextureByFile(sprite, file);
    const Size picture = sprite->getContentSize();
    // Keeps the old scale rather than dividing by zero.
    if (picture.width <= 0 || picture.height <= 0) return;
    sprite->setScaleX(shown.width / picture.width);
    sprite->setScaleY(shown.height / picture.height);
}

SpriteFrame* SysUtilies::getSpriteFrameFromPlist(const std::string& sheet, const std::string& frameName) {
    SpriteFrameCache* cache = SpriteFrameCache::shared();
    // The sheet is loaded only if the frame is not cached yet; its plist and png share one base
    // name.
    if (!cache->spriteFrameByName(frameName)) cache->addSpriteFramesWithFile(sheet + ".plist", sheet + ".png");
    return cache->spriteFrameByName(frameName);
}

Point SysUtilies::getLBPositionInParent(const Node* node) {
    const Size size = scaledSize(node);
    const Point anchor = node->getAnchorPoint();
    // A position is that of the anchor: a node of 100 by 40 at (200, 100) with its anchor in the
    // middle has its corner at (150, 80).
    return node->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
}

void SysUtilies::alignChildren(Node* node, int alignment) {
    float slack = scaledSize(node).width;
    for (const Node* child : node->getChildren()) {
        if (child->isVisible()) slack -= scaledSize(child).width;
    }
    // In a node 300 wide, children of 50 and 70 leave a slack of 180, so the row starts at 0, 90
    // or 180. If the children are wider than the node, the slack is negative and a middle row
    // sticks out equally on both sides.
    float start = static_cast<float>(alignment) * slack / 2;
    for (Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const float width = scaledSize(child).width;
        // Shifts by the anchor so that the child's left edge lands on start: a child 70 wide
        // starting at 140 with its anchor at 0.5 is put at 175.
        child->setPositionX(start + width * child->getAnchorPoint().x);
        start += width;
    }
}

}  // namespace Tolvane
