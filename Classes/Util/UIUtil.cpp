/*
 * Finds the scene's fixed containers by tag and adds, removes or counts their children.
 * getContainerByTag works up kContainers to the scene and back down through child tags, and the
 * other container methods build on it; when a container does not exist they do nothing or report
 * 0. The dragging flag lives in QVGlobalData, and setting it also stops or frees the scrolling of
 * the map camera. The rest works out scale, rectangles, progress bars and touch distances.
 */
#include "Util/UIUtil.h"

#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Scene/Director.h"
#include "Util/QVGlobalData.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameScene.h"

namespace Tolvane {

namespace {

using namespace ContainerTag;

// One row of the container tree. Tags have to be unique in the table, and each chain of parents
// has to end at kScene, which has no row of its own.
struct Container {
    int tag;
    int parent;
};

// clang-format off
constexpr Container kContainers[] = {
    {kStage, kScene}, {kUI, kScene},
    {kBackground, kStage}, {kGrid, kStage}, {kBuilding, kStage}, {kAnimation, kStage}, {kMovable, kStage},
    {kShopItem, kMovable},
    {kHud, kUI}, {kMask, kUI}, {kPopup, kUI}, {kLoot, kUI}, {kLoot2, kUI}, {kCursorLayer, kUI},
    {kFriendBar, kPopup}, {kShop, kPopup}, {kToolMenu, kPopup}, {kSparePopup, kPopup}, {kFeatureDialog, kPopup},
    {kCursor, kCursorLayer},
};
// clang-format on

constexpr Size kDesignSize{1024, 768};
constexpr Size kMiniDesignSize{480, 320};
constexpr int kBarFillTag = 1;
constexpr int kBarTrackTag = 2;

Node* findSceneOrContainer(int tag) {
    // The scene ends the recursion with getContainerByTag; it is null while no scene exists.
    return tag == kScene ? QVGameScene::existing() : UIUtil::getContainerByTag(tag);
}

}  // namespace

Node* UIUtil::getContainerByTag(int tag) {
    // kShopItem, for example, is looked up through kMovable, kStage and kScene, and each level is
    // then found as a child of the one above. An unknown tag gives null, and so does kScene
    // itself, as it is not in the table.
    const Container* container = std::ranges::find(kContainers, tag, &Container::tag);
    const Node* parent = container == std::end(kContainers) ? nullptr : findSceneOrContainer(container->parent);
    return parent ? parent->getChildByTag(tag) : nullptr;
}

void UIUtil::addChildToLayer(int containerTag, Node* child, int childTag, int zOrder) {
    Node* container = getContainerByTag(containerTag);
    if (!verify(child, "no node to add") || !container) return;
    const RefPtr<Node> held(child);  // it may be the very child that is replaced
    // Stops a move before the child being moved can be replaced. The container was reached through
    // the scene, so the scene exists here.
    if (containerTag == kMovable) QVGameScene::existing()->getStageLayer()->forceStopMoveEntity();
    // Removing first makes the new child take the place of the one with its tag, instead of
    // standing beside it.
    container->removeChildByTag(childTag);
    container->addChild(child, zOrder, childTag);
}

void UIUtil::removeChildFromLayer(int containerTag, int childTag) {
    if (Node* container = getContainerByTag(containerTag)) container->removeChildByTag(childTag);
}

void UIUtil::removeChildren(int containerTag) {
    if (Node* container = getContainerByTag(containerTag)) container->removeAllChildren();
}

int UIUtil::getChildCountInLayer(int containerTag) {
    // Unlike the methods above, this one accepts kScene as well.
    const Node* container = findSceneOrContainer(containerTag);
    return container ? container->getChildrenCount() : 0;
}

bool UIUtil::skipMoveEvt() {
    // The order matters. A mask blocks moving even while the friend bar or shop is open. Those two
    // are themselves children of kPopup, so they have to be tested before the popup count, which
    // would otherwise block moving whenever they are open.
    if (getChildCountInLayer(kMask) > 0) return true;
    if (getContainerByTag(kFriendBar) || getContainerByTag(kShop)) return false;
    return getChildCountInLayer(kPopup) > 0 || getChildCountInLayer(kCursorLayer) > 0;
}

bool UIUtil::getCursorDragging() {
    return QVGlobalData::shared()->cursorDragging;
}

void UIUtil::setCursorDragging(bool dragging) {
    QVGlobalData::shared()->cursorDragging = dragging;
    // The flag is set even when there is no camera yet.
    if (QVViewport* camera = QVGameController::shared()->getMapViewport()) camera->setForceStopScroll(dragging);
}

void UIUtil::setButtonsVisible(int group, bool visible) {
    Gui::shared()->setButtonsVisible(group, visible);
}

// From the screen in points, which is the window's size at launch: a desktop window resized since shows the same
// picture scaled to fit, so that its size in pixels says nothing of the game's scale.
float UIUtil::getResolutionRate(bool larger) {
    const Size screen = Director::shared()->getWinSize();
    const Size design = QVGlobalData::shared()->config.miniUI ? kMiniDesignSize : kDesignSize;
    // The braces choose the minmax that returns values; the one with two arguments would return
    // references to quotients that are already gone. A screen of 1136 by 640 against 1024 by 768
    // gives about 1.11 and 0.83.
    const auto [low, high] = std::minmax({screen.width / design.width, screen.height / design.height});
    return larger ? high : low;
}

Point UIUtil::moveToCenterPostion(Point stagePoint) {
    const QVViewport* camera = QVGameController::shared()->getMapViewport();
    return camera ? camera->positionToCenter(stagePoint) : Point{};
}

bool UIUtil::containsRect(const Rect& outer, const Rect& inner) {
    // Two opposite corners are enough, as the sides of both rectangles run along the axes.
    return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

void UIUtil::updateNewProgressBar(Node* bar, float value, float maximum) {
    Node* fill = bar ? bar->getChildByTag(kBarFillTag) : nullptr;
    const Node* track = bar ? bar->getChildByTag(kBarTrackTag) : nullptr;
    if (!fill || !track) return;
    // A maximum of 0 or less shows a full bar, and a value above the maximum is cut to full.
    const float share = maximum > 0 ? std::min(value / maximum, 1.f) : 1;
    // The fill is slid along the track, not stretched: 30 of 120 on a track at x 10 with width 200
    // puts it at 10 + 0.25 * 200 = 60.
    fill->setPositionX(track->getPositionX() + share * track->getContentSize().width);
}

float UIUtil::getTouchesPointDistance(const std::vector<Touch*>& touches) {
    // Touches after the second are ignored.
    return touches.size() < 2 ? 0 : touches[0]->getLocation().distanceTo(touches[1]->getLocation());
}

}  // namespace Tolvane
