#include "View/Dlg/ClickTips/BoardUtil.h"

#include <cmath>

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
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane::BoardUtil {
namespace {

// In whole points; negative at the low end.
float overhang(float low, float high, float limit) {
    return std::trunc(low < 0 ? low : std::max(high - limit, 0.0f));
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
    const Point shift{-overhang(world.minX(), world.maxX(), window.width),
                      -overhang(world.minY(), world.maxY(), window.height)};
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
