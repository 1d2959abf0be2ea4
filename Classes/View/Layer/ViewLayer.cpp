#include "View/Layer/ViewLayer.h"

#include "Controller/QVGameController.h"
#include "Scene/NodeCast.h"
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
        sleeper && !meet(sleeper->box, area) ? onSleeper(*sleeper, child) : onOther(child);
    }
}

Children::List ViewLayer::childrenNear(const Node& layer, const Rect& area) {
    const auto* views = nodeCast<ViewLayer>(&layer);
    if (!views) return {layer.getChildren().begin(), layer.getChildren().end()};
    Children::List children;
    views->walk(
        area,
        [&](const Sleeper& sleeper, Node* child) {
            if (sleeper.rests) children.emplace_back(child);
        },
        [&](Node* child) { children.emplace_back(child); });
    return children;
}

ViewLayer::Wakeful ViewLayer::wakefulChildren(const Node& layer) {
    if (const auto* views = nodeCast<ViewLayer>(&layer)) return {layer.getChildren(), views->keptWakefulChildren()};
    const Children children = layer.getChildren();
    return {children, std::make_shared<const std::vector<Node*>>(children.begin(), children.end())};
}

std::shared_ptr<const std::vector<Node*>> ViewLayer::keptWakefulChildren() const {
    if (m_wakeful && m_wakefulAtChanges == getChildrenChanges()) return m_wakeful;
    auto children = std::make_shared<std::vector<Node*>>();
    children->reserve(static_cast<std::size_t>(getChildrenCount()));
    walk(
        kFarAway,
        [&](const Sleeper& sleeper, Node* child) {
            if (sleeper.rests) children->push_back(child);
        },
        [&](Node* child) { children->push_back(child); });
    m_wakeful = std::move(children);
    m_wakefulAtChanges = getChildrenChanges();
    return m_wakeful;
}

void ViewLayer::wake(const Node* child) {
    for (std::vector<Sleeper>* sleepers : {&m_sleepers, &m_nextSleepers}) {
        const auto found = std::ranges::find(*sleepers, child, &Sleeper::node);
        if (found != sleepers->end()) found->box = kEverywhere;
    }
    m_wakeful.reset();
}

void ViewLayer::removeChild(Node* child, bool cleanup) {
    wake(child);  // another may come to have its address
    ContainerLayer::removeChild(child, cleanup);
}

// One walk visits what may be in sight and notes who sleeps from now on: a view that its visit has hidden, or a
// sleeper that stays out of sight.
void ViewLayer::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!isVisible()) return;
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Rect sight = stage ? stage->getViewPort() : kEverywhere;
    const Affine toScreen = parentToScreen * nodeToParentTransform();
    sortAllChildren();
    m_nextSleepers.clear();
    walk(
        sight, [this](const Sleeper& sleeper, Node*) { m_nextSleepers.push_back(sleeper); },
        [&](Node* child) {
            if (child->getParent() != this) return;  // an earlier one's visit took it away
            child->visit(renderer, toScreen);
            auto* view = child->getParent() == this ? nodeCast<QVIsoSprite>(child) : nullptr;
            if (!view) return;
            if (!view->isVisible()) {
                if (view->fallAsleep()) m_nextSleepers.push_back({view, view->getBoundBox()});
            } else if (const std::optional<Rect> box = view->restOutOfSight()) {
                m_nextSleepers.push_back({view, *box, true});
            }
        });
    const auto isWakeful = [](const Sleeper& sleeper) { return sleeper.rests || meet(sleeper.box, kFarAway); };
    const bool sameWakeful = std::ranges::equal(m_sleepers, m_nextSleepers, [&](const Sleeper& a, const Sleeper& b) {
        return a.node == b.node && isWakeful(a) == isWakeful(b);
    });
    if (!sameWakeful) m_wakeful.reset();
    m_sleepers.swap(m_nextSleepers);
    m_nextSleepers.clear();  // a view that wakes or leaves is looked for in both
}

}  // namespace Tolvane
