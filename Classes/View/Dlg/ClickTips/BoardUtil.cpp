#include "View/Dlg/ClickTips/BoardUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane::BoardUtil {
namespace {

constexpr int kMostMovesOffTheHud = 8;

// In whole points; negative at the low end.
float overhang(float low, float high, float limit) {
    return std::trunc(low < 0 ? low : std::max(high - limit, 0.0f));
}

// The HUD's figures and buttons, in the window's points.
void collectHudMarks(const Node& node, std::vector<Rect>& marks) {
    if (!node.isVisible()) return;
    const auto* label = dynamic_cast<const Label*>(&node);
    const bool isMark = (label && !label->getString().empty()) || dynamic_cast<const ControlButton*>(&node);
    if (isMark && node.getOpacity() > 0) marks.push_back(node.worldBoundingBox());
    for (const Node* child : node.getChildren()) collectHudMarks(*child, marks);
}

const Rect* firstOverlap(const Rect& box, const std::vector<Rect>& marks) {
    const auto overlaps = [&box](const Rect& mark) {
        if (!box.intersects(mark)) return false;
        const Rect both = box.intersection(mark);
        return both.size.width > 1 && both.size.height > 1;
    };
    const auto found = std::ranges::find_if(marks, overlaps);
    return found == marks.end() ? nullptr : &*found;
}

// How far the box must go up or down to leave the HUD's corners free, while it stays in the window; none when it
// cannot.
float offTheHud(Rect box, float windowHeight) {
    std::vector<Rect> marks;
    if (const Node* hud = UIUtil::getContainerByTag(ContainerTag::kHud)) collectHudMarks(*hud, marks);
    float moved = 0;
    for (int move = 0; move < kMostMovesOffTheHud; ++move) {
        const Rect* mark = firstOverlap(box, marks);
        if (!mark) return moved;
        const bool isAtTop = mark->center().y > windowHeight / 2;
        const float step = std::trunc(isAtTop ? mark->minY() - box.maxY() : mark->maxY() - box.minY() + 1);
        box.origin.y += step;
        moved += step;
        if (box.minY() < 0 || box.maxY() > windowHeight) return 0;
    }
    return firstOverlap(box, marks) ? 0 : moved;
}

}  // namespace

Node* picture(const std::string& image, bool grey) {
    Sprite* sprite = CommUtil::imageToSprite(image, grey);
    return sprite ? sprite : Sprite::create();
}

Label* gameLabel(const std::string& text, float fontSize) {
    Label* label = Label::create(text, kGameFont, fontSize);
    UIUtil::standardLabelTTF(label);
    return label;
}

Node* put(Node& parent, Node* child, Point position, int zOrder, int tag) {
    child->setPosition(position);
    parent.addChild(child, zOrder, tag);
    return child;
}

Point moveIntoWindow(Node& board, const Rect& box) {
    const Rect world = board.nodeToWorldTransform().apply(box);
    const Size window = Director::shared()->getWinSize();
    Point shift{-overhang(world.minX(), world.maxX(), window.width),
                -overhang(world.minY(), world.maxY(), window.height)};
    // Over the HUD's figures and buttons it would hide them, and they would take the touches meant for its tools.
    shift.y += offTheHud({world.origin + shift, world.size}, window.height);
    board.setPosition(board.getPosition() + shift);
    return shift;
}

void scrollMapBy(Point shift, float seconds) {
    const QVGameController* controller = QVGameController::shared();
    if (shift == Point{} || !controller->getMapViewport()) return;
    controller->getMapViewport()->scrollToSmooth(controller->getIsoStage()->getPosition() + shift, nullptr, seconds);
}

bool canAfford(int cash) {
    const int missing = cash - activePlayer()->points;
    if (missing <= 0) return true;
    if (!QVWarnLayer::checkAndBuySms(missing)) RechargeLayer::shared()->setShowCash()->open();
    return false;
}

}  // namespace Tolvane::BoardUtil
