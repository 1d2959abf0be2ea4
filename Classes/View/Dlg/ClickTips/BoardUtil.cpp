/*
 * Gives the map's small boards their pictures and labels, keeps them in view and checks the
 * player's cash. moveIntoWindow() does the main work in two steps: it pulls the board inside the
 * window, then offTheHud() looks for a place clear of the HUD. The shift it returns has the form
 * that scrollMapBy() takes, should the map be moved as well.
 */
#include "View/Dlg/ClickTips/BoardUtil.h"

#include <algorithm>
#include <cmath>
#include <optional>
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

// Limits the search, since stepping off one mark can lead onto another and back again.
constexpr int kMostMovesOffTheHud = 8;

// In whole points; negative at the low end.
float overhang(float low, float high, float limit) {
    // With a limit of 400, a high end of 430.7 gives 30 and a low end of -12.5 gives -12. If both
    // ends stick out, the low one counts.
    return std::trunc(low < 0 ? low : std::max(high - limit, 0.0f));
}

// The HUD's figures and buttons, in the window's points.
void collectHudMarks(const Node& node, std::vector<Rect>& marks) {
    // A hidden node rules out its whole branch, whereas an opacity of zero below rules out only
    // the node itself.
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
        // An overlap of a point or less does not count, because whole-point moves can leave a
        // fraction behind.
        return both.size.width > 1 && both.size.height > 1;
    };
    const auto found = std::ranges::find_if(marks, overlaps);
    // The pointer leads into the caller's vector, which must not change while it is in use.
    return found == marks.end() ? nullptr : &*found;
}

// How far the box must go along one axis, up or down, or else sideways, to leave the HUD's corners free while it
// stays in the window; none when it cannot.
Point offTheHud(Rect box, Size window) {
    std::vector<Rect> marks;
    if (const Node* hud = UIUtil::getContainerByTag(ContainerTag::kHud)) collectHudMarks(*hud, marks);
    if (!firstOverlap(box, marks)) return {};
    const auto along = [&](bool vertical) -> std::optional<Point> {
        Rect moved = box;
        for (int move = 0; move < kMostMovesOffTheHud; ++move) {
            const Rect* mark = firstOverlap(moved, marks);
            if (!mark) return moved.origin - box.origin;
            if (vertical) {
                const bool isAtTop = mark->center().y > window.height / 2;
                // A mark in the upper half pushes the box down, one in the lower half pushes it
                // up. With a mark from 700 to 780 in a window 800 high, a box from 650 to 720
                // moves by 700 - 720 = -20. Upward, the extra point makes up for the fraction that
                // is cut off.
                moved.origin.y += std::trunc(isAtTop ? mark->minY() - moved.maxY() : mark->maxY() - moved.minY() + 1);
            } else {
                const bool isAtRight = mark->center().x > window.width / 2;
                moved.origin.x += std::trunc(isAtRight ? mark->minX() - moved.maxX() : mark->maxX() - moved.minX() + 1);
            }
            const bool leaves = vertical ? moved.minY() < 0 || moved.maxY() > window.height
                                         : moved.minX() < 0 || moved.maxX() > window.width;
            // This direction is given up as soon as a step would take the box out of the window.
            if (leaves) return std::nullopt;
        }
        // The last step has not been checked yet, so the final place is tested once more.
        return firstOverlap(moved, marks) ? std::nullopt : std::optional(moved.origin - box.origin);
    };
    // Up or down is preferred to sideways. If neither works, the board stays where it is, over the
    // HUD.
    return along(true).value_or(along(false).value_or(Point{}));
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
    // The box is given in the board's own coordinates, and the window check needs it in the
    // window's.
    const Rect world = board.nodeToWorldTransform().apply(box);
    const Size window = Director::shared()->getWinSize();
    // The sign is turned round: 30 points too far right become a shift of -30.
    Point shift{-overhang(world.minX(), world.maxX(), window.width),
                -overhang(world.minY(), world.maxY(), window.height)};
    // Over the HUD's figures and buttons it would hide them, and they would take the touches meant for its tools.
    shift += offTheHud({world.origin + shift, world.size}, window);
    board.setPosition(board.getPosition() + shift);
    return shift;
}

void scrollMapBy(Point shift, float seconds) {
    const QVGameController* controller = QVGameController::shared();
    // Without a shift or a viewport there is nothing to scroll.
    if (shift == Point{} || !controller->getMapViewport()) return;
    controller->getMapViewport()->scrollToSmooth(controller->getIsoStage()->getPosition() + shift, nullptr, seconds);
}

bool canAfford(int cash) {
    // Only the gap is offered: a price of 5 with 3 in hand asks checkAndBuySms() for 2. The
    // recharge dialog opens when that answers false.
    const int missing = cash - activePlayer()->points;
    if (missing <= 0) return true;
    if (!QVWarnLayer::checkAndBuySms(missing)) RechargeLayer::shared()->setShowCash()->open();
    return false;
}

}  // namespace Tolvane::BoardUtil
