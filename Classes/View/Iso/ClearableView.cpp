/*
 * Moves a clearable map object and plays out its removal. Bounce and sway are short runs of
 * actions that refuse to overlap themselves, one by an action tag and the other by a flag. Removal
 * hides the picture, plays an animation in its place and ends in destroyCollect(), which the
 * subclass supplies.
 */
#include "View/Iso/ClearableView.h"

#include "Action/Actions.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVStandaloneProgressAnimation.h"

namespace Tolvane {

namespace {

constexpr int kBounceTag = 1;

// The reverse undoes the scaling, so a stretch ends at the height it began with and takes twice
// `seconds`. The three in bounce() last 2 * (0.06 + 0.06 + 0.05) = 0.34 seconds.
Action* stretch(float seconds, float factor) {
    Action* there = act::scaleBy(seconds, 1, factor);
    return act::sequence({there, there->reverse()});
}

// Both parts are relative, so lean(2) followed by lean(-2) brings the picture back to where it
// stood.
Action* lean(float amount) {
    return act::spawn({act::skewBy(2.5f, amount, 0), act::moveBy(2.5f, {amount, 0})});
}

}  // namespace

bool ClearableView::isItemDragged(int itemId) {
    const GameTool* tool = draggedTool();
    return tool && tool->getKind() == ToolKind::Item && tool->getItem() && tool->getItem()->id == itemId;
}

bool ClearableView::fitTool() const {
    return draggedTool() && draggedTool()->getEntity() == this;
}

bool ClearableView::takeTool(int toolId) {
    // Checked before the subtraction, so a refusal leaves the package as it was.
    if (!gameSession()->packageItemIsEnough(toolId, 1)) return false;
    gameSession()->updatePackageItemCountById(toolId, -1);
    return true;
}

// A bounce on top of another would leave the view stretched.
void ClearableView::bounce() {
    if (getActionByTag(kBounceTag)) return;
    runAction(act::sequence({stretch(0.06f, 1.1f), stretch(0.06f, 0.9f), stretch(0.05f, 1.05f)}), kBounceTag);
}

void ClearableView::sway(Node* picture) {
    if (std::exchange(m_swaying, true)) return;
    picture->runAction(act::sequence({act::delay(static_cast<float>(Random::below(10)) * 0.5f), lean(2), lean(-2),
                                      act::call(this, &ClearableView::swayActionCallback)}));
}

void ClearableView::beckon(Node* picture) {
    picture->setAnchorPoint({0.5f, 0});
    picture->runAction(act::sequence({act::scaleTo(0.15f, 1.1f), act::scaleTo(0.15f, 1)}));
}

void ClearableView::stopMoving(Node* picture) {
    picture->stopAllActions();
    picture->setScale(1);
    picture->setSkewX(0);
    picture->setPosition(Point());
    // Stopping the actions also drops the callback that ends a sway; with the flag left up, sway()
    // would refuse from then on.
    m_swaying = false;
}

void ClearableView::showDestroyProgressBar(const std::string& destoryAni, float lift) {
    m_destroying = true;
    auto* destroyAnimation = QVStandaloneProgressAnimation::create();
    Callback* onFallen = owe([this] { destroyCollect(); });
    // Without an animation to play, destroyCollect() runs before this method returns and may take
    // the view off the map, so callers do this step last.
    if (destoryAni.empty() || !destroyAnimation->setState(destoryAni, onFallen)) return onFallen->execute();

    const QVRect footprint = getIsoRect();
    getSkinNode()->setVisible(false);
    destroyAnimation->setPosition(cellOffset(footprint.width, footprint.height) + Point{0, lift});
    addChild(destroyAnimation);
}

void ClearableView::onMerchantsBack() {
    gameSession()->publicMerchants(MissionId::kFellTree);
}

}  // namespace Tolvane
