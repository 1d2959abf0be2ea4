/*
 * Makes the labels and pictures that the order dialogs add in code, and sets the line of held and
 * wanted counts under an item. The two counts are separate labels, so that the held one can turn
 * red alone.
 */
#include "View/Dlg/OrderCar/OrderLabels.h"

#include "Model/QVGameSession.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {
namespace {

constexpr int kWantedTag = 11;
constexpr int kHeldTag = 12;

// Each count has its own tag, so replacing one leaves the other in place. The text is set at size
// 32 and drawn at half scale, which is why widths must be multiplied by the scale.
Label* replaceCount(Node& picture, int tag, const std::string& text, float x) {
    picture.removeChildByTag(tag);
    Label* label = addOrderLabel(picture, text, 32, {x, picture.getContentSize().height * 0.01f - 20});
    label->setScale(0.5f);
    label->setTag(tag);
    return label;
}

}  // namespace

Label* addOrderLabel(Node& parent, const std::string& text, float fontSize, Point position) {
    Label* label = Label::create(text, kGameFont, fontSize);
    UIUtil::standardLabelTTF(label);
    label->setPosition(position);
    parent.addChild(label);
    return label;
}

Sprite* addOrderPicture(Node& parent, const std::string& image, Point position, float scale) {
    Sprite* picture = Sprite::create();
    showImage(picture, image);
    picture->setPosition(position);
    picture->setScale(scale);
    parent.addChild(picture);
    return picture;
}

void showStockUnder(Node& picture, ItemAmount wanted) {
    const float width = picture.getContentSize().width;
    const int held = gameSession()->getItemCountInPackageById(wanted.id);
    Label* heldLabel = replaceCount(picture, kHeldTag, std::to_string(held), 0);
    if (held < wanted.count) heldLabel->setColor(colors::kRed);
    const std::string rest = std::to_string(wanted.count);
    Label* wantedLabel = replaceCount(picture, kWantedTag, "   / " + rest, 0);

    // The wanted count's text opens with three spaces. The two are set as one line, "3 / 2", centred under the picture,
    // so the spaces are drawn under the held count's last figure.
    const float scale = heldLabel->getScale();
    const float spaces =
        (wantedLabel->getContentSize().width - Label::create("/ " + rest, kGameFont, 32)->getContentSize().width) *
        scale;
    const float heldWidth = heldLabel->getContentSize().width * scale;
    const float gap = 4;
    const float line = heldWidth + gap + wantedLabel->getContentSize().width * scale - spaces;
    const float left = width / 2 - line / 2;
    heldLabel->setAnchorPoint({0, 0.5f});
    heldLabel->setPositionX(left);
    wantedLabel->setAnchorPoint({0, 0.5f});
    // Moved back by the width of the spaces, so the slash starts one gap after the held count.
    // With width 90, a held count 16 wide, a wanted text 50 wide and spaces of 12, the line is 16
    // + 4 + 50 - 12 = 58. It starts at 45 - 29 = 16, the wanted label at 24 and its slash at 36.
    wantedLabel->setPositionX(left + heldWidth + gap - spaces);
}

}  // namespace Tolvane
