/*
 * Tints the nodes that make up a dragged view's picture and turns its grid red when it can't be
 * placed. The current mark is remembered, so repeated calls during a drag change nothing until the
 * answer flips; each switch first clears the old mark.
 */
#include "View/Layer/DragTint.h"

#include "Action/Actions.h"
#include "Scene/Sprite.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVSkeletonAnimation.h"
#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

namespace {

// The marks run under their own tags, so that they can be stopped without touching the node's
// other actions.
constexpr int kPulseAction = 100;
constexpr int kRedAction = 101;
constexpr Color3 kPulseGrey{180, 180, 180};
constexpr Color3 kBlockedRed{255, 128, 128};

const QVSkeletonNode* _getSkeletonNode(Node& skin) {
    if (const auto* skeleton = dynamic_cast<QVSkeletonNode*>(&skin)) return skeleton;
    for (Node* child : skin.getChildren()) {
        if (const auto* skeleton = dynamic_cast<QVSkeletonNode*>(child)) return skeleton;
    }
    return nullptr;
}

// The picture's skeleton, else its sprites, else the picture itself.
std::vector<Node*> nodesToTint(const QVIsoEntity& view) {
    Node* skin = view.getSkinNode();
    if (!skin) return {};
    std::vector<Node*> nodes;
    if (const QVSkeletonNode* skeleton = _getSkeletonNode(*skin)) {
        // A skeleton that has no animation yet gives an empty list; its sprites are not tried
        // instead.
        if (skeleton->getAnimation()) nodes.push_back(skeleton->getAnimation());
        return nodes;
    }
    for (Node* child : skin->getChildren()) {
        if (dynamic_cast<Sprite*>(child)) nodes.push_back(child);
    }
    if (nodes.empty() && dynamic_cast<Sprite*>(skin)) nodes.push_back(skin);
    return nodes;
}

void _spriteTintAction(Node& node) {
    Action* pulse = act::sequence({act::tintTo(1, kPulseGrey), act::tintTo(1, colors::kWhite)});
    node.runAction(act::repeatForever(pulse), kPulseAction);
}

void _spriteRedAction(Node& node) {
    node.runAction(act::repeatForever(act::tintTo(0.1f, kBlockedRed)), kRedAction);
}

}  // namespace

void DragTint::_redOrTint(QVIsoEntity& view, bool placeable) {
    const Mark wanted = placeable ? Mark::Pulse : Mark::Red;
    // The mark isn't tied to a view, so before another view is marked the old one needs
    // _stopBuildingTint() or forget(). Without a skin the mark stays as it was, and a later call
    // tries again.
    if (m_mark == wanted || !view.getSkinNode()) return;
    // Must precede the next two lines, because it resets both the mark and the red grid.
    _stopBuildingTint(view);
    m_mark = wanted;
    view.setIsGridToRed(!placeable);
    for (Node* node : nodesToTint(view)) placeable ? _spriteTintAction(*node) : _spriteRedAction(*node);
}

void DragTint::_stopBuildingTint(QVIsoEntity& view) {
    forget();
    view.setIsGridToRed(false);
    for (Node* node : nodesToTint(view)) {
        node->stopActionByTag(kPulseAction);
        node->stopActionByTag(kRedAction);
        // Stopping a tint leaves the colour it had reached, so white is put back by hand.
        node->setColor(colors::kWhite);
    }
}

}  // namespace Tolvane
