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
    Label* heldLabel = replaceCount(picture, kHeldTag, std::to_string(held), width / 3.3f);
    // A long count grows away from the slash.
    heldLabel->setAnchorPoint({0.8f, 0.5f});
    if (held < wanted.count) heldLabel->setColor(colors::kRed);
    replaceCount(picture, kWantedTag, "   / " + std::to_string(wanted.count), width / 2)->setAnchorPoint({0.4f, 0.5f});
}

}  // namespace Tolvane
