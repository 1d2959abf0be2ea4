#include "View/Layer/ViewLayer.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "Controller/QVGameController.h"
#include "Scene/NodeCast.h"
#include "View/Iso/QVIsoSprite.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

// Rect::intersects, in a form that the loop over thousands of sleepers can inline.
bool meet(const Rect& a, const Rect& b) {
    return a.minY() <= b.maxY() && b.minY() <= a.maxY() && a.minX() <= b.maxX() && b.minX() <= a.maxX();
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && inner.maxX() <= outer.maxX() &&
           inner.maxY() <= outer.maxY();
}

// Takes the noted child out of the list, in which order does not count; gives it, or none.
template <class Noted>
Node* takeOut(std::vector<Noted>& list, const Node* child) {
    const auto found = std::ranges::find(list, child, &Noted::node);
    if (found == list.end()) return nullptr;
    Node* taken = found->node;
    *found = list.back();
    list.pop_back();
    return taken;
}

// Where a child stands in drawing order. Children in their order have these rising.
std::pair<int, std::int64_t> drawOrderOf(const Node* child) {
    return {child->getZOrder(), child->getOrderOfArrival()};
}

// Beyond that many moved children, listing the wakeful ones again from the children costs less than putting each back.
constexpr std::size_t kMostFollowed = 64;
// Up to that many are each looked for; more are taken out in one pass.
constexpr std::size_t kFewMoved = 4;
// Views apart, between the stages of reading a view ahead of its visit: a view in sight takes about a microsecond,
// time for a read from memory.
constexpr std::ptrdiff_t kReadAheadSpacing = 2;

}  // namespace

Children::List ViewLayer::childrenNear(const Node& layer, const Rect& area) {
    const auto* views = nodeCast<ViewLayer>(&layer);
    if (!views) return {layer.getChildren().begin(), layer.getChildren().end()};
    views->followChildren();
    thread_local std::vector<const Node*> near;
    near.clear();
    for (const auto* sleepers : {&views->m_sleepers, &views->m_farSleepers}) {
        if (sleepers == &views->m_farSleepers && holds(views->m_reach, area)) break;
        for (const Noted& sleeper : *sleepers) {
            if (meet(sleeper.box, area)) near.push_back(sleeper.node);
        }
    }
    Children::List children;
    children.reserve(views->m_wakeful.size() + near.size());
    if (near.empty()) {
        for (const Noted& child : views->m_wakeful) children.emplace_back(child.node);
        return children;
    }
    // The wakeful ones are in the children's order, so one walk merges the sleepers near in.
    auto next = views->m_wakeful.begin();
    for (Node* child : layer.getChildren()) {
        if (next != views->m_wakeful.end() && next->node == child) {
            children.emplace_back(child);
            ++next;
        } else if (std::ranges::find(near, child) != near.end()) {
            children.emplace_back(child);
        }
    }
    return children;
}

ViewLayer::Wakeful ViewLayer::wakefulChildren(const Node& layer) {
    if (const auto* views = nodeCast<ViewLayer>(&layer)) return {layer.getChildren(), views->keptWakefulChildren()};
    const Children children = layer.getChildren();
    return {children, std::make_shared<const std::vector<Node*>>(children.begin(), children.end())};
}

std::shared_ptr<const std::vector<Node*>> ViewLayer::keptWakefulChildren() const {
    followChildren();
    if (m_kept && m_keptAtChanges == m_wakefulChanges) return m_kept;
    auto children = std::make_shared<std::vector<Node*>>();
    children->reserve(m_wakeful.size());
    for (const Noted& child : m_wakeful) children->push_back(child.node);
    m_kept = std::move(children);
    m_keptAtChanges = m_wakefulChanges;
    return m_kept;
}

// While the children lie in drawing order, so do the wakeful ones, and a child whose order none of them shares has
// one place among them.
void ViewLayer::putInPlace(Noted child) {
    ++m_wakefulChanges;
    if (!m_outOfOrder && areChildrenSorted()) {
        const auto [first, last] = std::ranges::equal_range(m_wakeful, drawOrderOf(child.node), {},
                                                            [](const Noted& other) { return drawOrderOf(other.node); });
        if (first == last) {
            m_wakeful.insert(first, child);
            return;
        }
    }
    m_wakeful.push_back(child);
    m_outOfOrder = true;
}

void ViewLayer::childrenSorted(const std::vector<const Node*>* moved) {
    ContainerLayer::childrenSorted(moved);
    ++m_wakefulChanges;
    if (m_outOfOrder) return;
    if (!moved || moved->size() > kMostFollowed) {
        m_outOfOrder = true;
        return;
    }
    thread_local std::vector<Noted> taken;
    taken.clear();
    if (moved->size() <= kFewMoved) {
        for (const Node* child : *moved) {
            const auto found = std::ranges::find(m_wakeful, child, &Noted::node);
            if (found == m_wakeful.end()) continue;
            taken.push_back(*found);
            m_wakeful.erase(found);
        }
    } else {
        // Sifts out most of those that did not move without a search.
        std::bitset<1024> maybeMoved;
        const auto bitOf = [](const Node* child) {
            const auto address = reinterpret_cast<std::uintptr_t>(child);
            return ((address >> 4) ^ (address >> 14)) % 1024;
        };
        for (const Node* child : *moved) maybeMoved.set(bitOf(child));
        std::erase_if(m_wakeful, [&](const Noted& child) {
            if (!maybeMoved.test(bitOf(child.node)) || !std::ranges::binary_search(*moved, child.node)) return false;
            taken.push_back(child);
            return true;
        });
    }
    for (const Noted& child : taken) putInPlace(child);
}

void ViewLayer::followChildren() const {
    if (!m_outOfOrder) return;
    std::unordered_map<const Node*, Rect> boxes;
    boxes.reserve(m_wakeful.size());
    for (const Noted& child : m_wakeful) boxes.emplace(child.node, child.box);
    m_wakeful.clear();
    for (Node* child : getChildren()) {
        if (const auto found = boxes.find(child); found != boxes.end()) m_wakeful.push_back({child, found->second});
    }
    m_outOfOrder = false;
    ++m_wakefulChanges;
}

void ViewLayer::wake(const Node* child) {
    std::erase_if(m_fallen, [&](const Noted& fallen) { return fallen.node == child; });
    if (std::ranges::find(m_woken, child) != m_woken.end()) return;  // the sight has woken it in this visit
    Node* sleeper = takeOut(m_sleepers, child);
    if (!sleeper) sleeper = takeOut(m_farSleepers, child);
    if (sleeper) {
        putInPlace({sleeper, kEverywhere});
    } else if (const auto awake = std::ranges::find(m_wakeful, child, &Noted::node); awake != m_wakeful.end()) {
        awake->box = kEverywhere;
    }
}

void ViewLayer::forget(const Node* child) {
    std::erase(m_woken, child);
    std::erase_if(m_fallen, [&](const Noted& fallen) { return fallen.node == child; });
    if (takeOut(m_sleepers, child) || takeOut(m_farSleepers, child)) return;
    if (const auto awake = std::ranges::find(m_wakeful, child, &Noted::node); awake != m_wakeful.end()) {
        m_wakeful.erase(awake);
        ++m_wakefulChanges;
    }
}

// Wakes the sleepers whose rectangles meet the sight. Once the sight leaves the reach, every sleeper is sorted anew
// into those that meet the new one and those far off.
void ViewLayer::gatherSleepers(const Rect& sight) {
    if (!holds(m_reach, sight)) {
        const float margin = std::max(sight.size.width, sight.size.height) / 2;
        m_reach = {sight.origin - Point{margin, margin},
                   Size{sight.size.width + 2 * margin, sight.size.height + 2 * margin}};
        m_sleepers.insert(m_sleepers.end(), m_farSleepers.begin(), m_farSleepers.end());
        m_farSleepers.clear();
        std::erase_if(m_sleepers, [&](const Noted& sleeper) {
            if (meet(sleeper.box, m_reach)) return false;
            m_farSleepers.push_back(sleeper);
            return true;
        });
    }
    m_woken.clear();
    for (std::size_t at = 0; at < m_sleepers.size();) {
        if (!meet(m_sleepers[at].box, sight)) {
            ++at;
            continue;
        }
        const Noted woken{m_sleepers[at].node, kEverywhere};
        m_sleepers[at] = m_sleepers.back();
        m_sleepers.pop_back();
        m_woken.push_back(woken.node);
        putInPlace(woken);
    }
}

// A new child comes last, as in the children, and awake; noted before its entry, which may add or remove others.
void ViewLayer::addChild(Node* child, int zOrder, int tag) {
    const bool takes = child && !child->getParent() && child != this;
    if (takes) {
        m_wakeful.push_back({child, kEverywhere});
        ++m_wakefulChanges;
    }
    ContainerLayer::addChild(child, zOrder, tag);
}

void ViewLayer::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == this) forget(child);
    ContainerLayer::removeChild(child, cleanup);
}

// Sleepers whose rectangles meet the sight wake; then one walk over the wakeful children visits those whose boxes
// meet it and notes who sleeps or rests from now on.
void ViewLayer::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!isVisible()) return;
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Rect sight = stage ? stage->getViewPort() : kEverywhere;
    const Affine toScreen = parentToScreen * nodeToParentTransform();
    sortAllChildren();
    gatherSleepers(sight);
    followChildren();

    const Children held = getChildren();  // keeps those of the walk while any visit removes others
    m_walk.assign(m_wakeful.begin(), m_wakeful.end());
    const std::uint64_t walkedAt = m_wakefulChanges;
    m_fallen.clear();
    // The views lie all over the heap, and so do their parts and children: each view in sight is read ahead in
    // stages, the last one a few visits before its own.
    m_inSight.clear();
    for (const Noted& noted : m_walk) {
        if (meet(noted.box, sight)) m_inSight.push_back(noted.node);
    }
    const auto inSight = static_cast<std::ptrdiff_t>(m_inSight.size());
    std::ptrdiff_t visited = -Node::kReadAheadStages * kReadAheadSpacing;  // of those in sight
    const auto readAhead = [&] {
        for (int stage = 0; stage < Node::kReadAheadStages; ++stage) {
            const std::ptrdiff_t ahead = visited + (Node::kReadAheadStages - stage) * kReadAheadSpacing;
            if (ahead >= 0 && ahead < inSight) Node::readAhead(m_inSight[static_cast<std::size_t>(ahead)], stage);
        }
        ++visited;
    };
    while (visited < 0) readAhead();
    for (std::size_t at = 0; at < m_walk.size(); ++at) {
        Node* child = m_walk[at].node;
        if (!meet(m_walk[at].box, sight)) continue;
        readAhead();
        if (child->getParent() != this) continue;
        child->visit(renderer, toScreen);
        auto* view = child->getParent() == this ? nodeCast<QVIsoSprite>(child) : nullptr;
        if (!view) continue;
        if (!view->isVisible() && view->fallAsleep()) {
            m_fallen.push_back({view, view->getBoundBox()});
            continue;
        }
        const Rect box = view->restOutOfSight().value_or(kEverywhere);
        if (box == m_walk[at].box) continue;
        if (walkedAt == m_wakefulChanges) {
            m_wakeful[at].box = box;
        } else if (const auto found = std::ranges::find(m_wakeful, child, &Noted::node); found != m_wakeful.end()) {
            found->box = box;
        }
    }
    m_walk.clear();
    m_woken.clear();
    if (m_fallen.empty()) return;
    std::ranges::sort(m_fallen, {}, &Noted::node);
    std::erase_if(m_wakeful, [&](const Noted& child) {
        return std::ranges::binary_search(m_fallen, child.node, {}, &Noted::node);
    });
    for (const Noted& fallen : m_fallen) (meet(fallen.box, m_reach) ? m_sleepers : m_farSleepers).push_back(fallen);
    m_fallen.clear();
    ++m_wakefulChanges;
}

}  // namespace Tolvane
