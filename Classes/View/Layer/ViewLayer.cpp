#include "View/Layer/ViewLayer.h"

#include "Controller/QVGameController.h"
#include "View/Iso/QVIsoSprite.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};
constexpr Rect kFarAway{-1e8f, -1e8f, 0, 0};

// Rect::intersects, in a form that the loop over thousands of sleepers can inline.
bool meet(const Rect& a, const Rect& b) {
    return a.minY() <= b.maxY() && b.minY() <= a.maxY() && a.minX() <= b.maxX() && b.minX() <= a.maxX();
}

}  // namespace

template <class OnSleeper, class OnOther>
void ViewLayer::walk(const Rect& area, OnSleeper onSleeper, OnOther onOther) const {
    auto next = m_sleepers.begin();
    for (Node* child : getChildren()) {
        const Sleeper* sleeper = next != m_sleepers.end() && next->node == child ? &*next++ : nullptr;
        sleeper && !meet(sleeper->box, area) ? onSleeper(*sleeper) : onOther(child);
    }
}

Children::List ViewLayer::childrenNear(const Node& layer, const Rect& area) {
    const auto* views = dynamic_cast<const ViewLayer*>(&layer);
    if (!views) return {layer.getChildren().begin(), layer.getChildren().end()};
    Children::List children;
    views->walk(
        area, [](const Sleeper&) {}, [&](Node* child) { children.emplace_back(child); });
    return children;
}

Children::List ViewLayer::wakefulChildren(const Node& layer) {
    return childrenNear(layer, kFarAway);
}

void ViewLayer::wake(const Node* child) {
    const auto found = std::ranges::find(m_sleepers, child, &Sleeper::node);
    if (found != m_sleepers.end()) found->box = kEverywhere;
}

void ViewLayer::removeChild(Node* child, bool cleanup) {
    wake(child);  // another may come to have its address
    ContainerLayer::removeChild(child, cleanup);
}

void ViewLayer::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!isVisible()) return;
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Rect sight = stage ? stage->getViewPort() : kEverywhere;
    const Affine toScreen = parentToScreen * nodeToParentTransform();
    sortAllChildren();
    for (Node* child : childrenNear(*this, sight)) {
        if (child->getParent() == this) child->visit(renderer, toScreen);
    }
    noteSleepers(sight);
}

void ViewLayer::noteSleepers(const Rect& sight) {
    const auto keep = [this](const Sleeper& sleeper) { m_nextSleepers.push_back(sleeper); };
    m_nextSleepers.clear();
    walk(sight, keep, [&](Node* child) {
        auto* view = child->isVisible() ? nullptr : dynamic_cast<QVIsoSprite*>(child);
        if (view && view->fallAsleep()) keep({view, view->getBoundBox()});
    });
    m_sleepers.swap(m_nextSleepers);
}

}  // namespace Tolvane
