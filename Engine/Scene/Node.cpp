#include "Scene/Node.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstring>
#include <span>
#include <tuple>

#include "Action/Action.h"
#include "Core/Log.h"
#include "Render/Renderer.h"
#include "Render/Shader.h"
#include "Scene/Sprite.h"
#include "Scene/SpriteBatchNode.h"

namespace engine {

namespace {

std::int64_t nextArrival() {
    // Starts above any order that a caller writes directly, so that a renewed arrival is always the newest.
    static std::int64_t arrival = std::int64_t{1} << 32;
    return ++arrival;
}

std::uint8_t multiplied(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

// One step of what the visit of a still subtree of plain nodes drew, to be taken again: the same products of
// transforms and the same pictures in the same order, so the quads are the same to the bit, without reading the
// nodes, which lie all over the heap. The steps of a subtree lie in one block.
struct Node::RecordedStep {
    // DrawSelf: the recorded node's own draw(), called anew at each replay, for a node that is not plain.
    enum class What : std::uint8_t { Enter, EnterAndDraw, Draw, DrawSelf };

    What what = What::Enter;
    Blend blend;
    Color4 color;
    // Entering: the step that entered the parent, or none for the recorded node's parent. Drawing alone: the step
    // that entered the node drawn.
    int node = -1;
    Affine toParent;
    Texture* texture = nullptr;  // held by the sprite's frame, which a change of the frame records again
    Shader* shader = nullptr;
    Rect ink;
    Rect source;
    Rect target;
    mutable Texture::QuarterPlace quarterPlace;  // taken from the frame, and kept here once looked up
};

// The quads that the last replay of a recording gave the renderer, given again as they stand while the recording,
// the transform to the screen (to the bit) and the renderer's setting stay as they were: the same input gives the
// same quads. They are kept only once the transform has been the same for two replays, so that a subtree that moves
// on the screen, as the whole map does while it is dragged, is not copied in every frame.
struct Node::KeptQuads {
    struct Drawn {
        Material material;
        Quad quad;
    };

    Affine parentToScreen;
    Renderer::Setting setting;
    bool isKept = false;
    std::vector<Drawn> quads;
    // Where the recorded node's own draw() comes among them, if it is not plain, and what it is given.
    std::size_t selfAt = kNoSelf;
    Affine selfToScreen;
    static constexpr std::size_t kNoSelf = ~std::size_t{0};

    bool serves(const Affine& toScreen, const Renderer::Setting& now) const {
        return std::memcmp(&parentToScreen, &toScreen, sizeof(Affine)) == 0 && setting == now;
    }
};

Children::Children(std::shared_ptr<const List> list) : m_list(std::move(list)) {}

Children::~Children() = default;

const RefPtr<Node>* Children::begin() const {
    return m_list ? m_list->data() : nullptr;
}

const RefPtr<Node>* Children::end() const {
    return m_list ? m_list->data() + m_list->size() : nullptr;
}

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : getChildren()) child->m_parent = nullptr;
}

void Node::setPosition(Point position) {
    m_position = position;
    m_transformIsStale = true;
    changed();
}

void Node::setScale(float scale) {
    m_scale = {scale, scale};
    m_transformIsStale = true;
    changed();
}

void Node::setScaleX(float scale) {
    m_scale.x = scale;
    m_transformIsStale = true;
    changed();
}

void Node::setScaleY(float scale) {
    m_scale.y = scale;
    m_transformIsStale = true;
    changed();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformIsStale = true;
    changed();
}

void Node::setSkewX(float degrees) {
    m_skew.x = degrees;
    m_transformIsStale = true;
    changed();
}

void Node::setSkewY(float degrees) {
    m_skew.y = degrees;
    m_transformIsStale = true;
    changed();
}

void Node::setTurn(float degrees) {
    m_turn = degrees;
    m_transformIsStale = true;
    changed();
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    m_transformIsStale = true;
    changed();
}

void Node::setAnchorPoint(Point anchor) {
    m_anchor = anchor;
    m_transformIsStale = true;
    changed();
}

Point Node::getAnchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoresAnchor = ignore;
    m_transformIsStale = true;
    changed();
}

const Affine& Node::nodeToParentTransform() const {
    if (!std::exchange(m_transformIsStale, false)) return m_transform;
    const Point anchor = getAnchorPointInPoints();
    m_transform = Affine::translation(m_ignoresAnchor ? m_position + anchor : m_position);
    if (m_rotation != 0) m_transform = m_transform * Affine::rotation(m_rotation);
    m_transform = m_transform * Affine::scaling(m_scale.x * std::cos(toRadians(m_turn)), m_scale.y);
    if (m_skew != Point{}) {
        m_transform = m_transform * Affine{1, std::tan(toRadians(m_skew.y)), std::tan(toRadians(m_skew.x)), 1, 0, 0};
    }
    m_transform = m_transform * Affine::translation(-anchor);
    return m_transform;
}

Affine Node::nodeToWorldTransform() const {
    return m_parent ? m_parent->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{Point{}, m_contentSize});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().apply(Rect{Point{}, m_contentSize});
}

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

Color4 Node::getDisplayedColor() const {
    Color4 color = withAlpha(m_color, m_opacity);
    if (!m_parent || !(m_parent->m_cascadesColor || m_parent->m_cascadesOpacity)) return color;
    const Color4 above = m_parent->getDisplayedColor();
    if (m_parent->m_cascadesColor) {
        color = {multiplied(color.r, above.r), multiplied(color.g, above.g), multiplied(color.b, above.b), color.a};
    }
    if (m_parent->m_cascadesOpacity) color.a = multiplied(color.a, above.a);
    return color;
}

void Node::setShader(Shader* shader) {
    m_shader = shader;
    changed();
}

// Skips those that an earlier one's visit has taken away.
template <class Visit>
void Node::forEachChild(Visit visit) {
    for (Node* child : getChildren()) {
        if (child->m_parent == this) visit(*child);
    }
}

namespace {

// The lists of children that visits in progress walk, while their nodes' lists change under them: held until the
// node's last such visit ends. The scene is the main thread's.
std::vector<std::pair<const Node*, std::shared_ptr<Children::List>>>& walkedLists() {
    static std::vector<std::pair<const Node*, std::shared_ptr<Children::List>>> lists;
    return lists;
}

}  // namespace

Children::List& Node::childrenToChange() {
    ++m_childrenChanges;
    if (!m_children) m_children = std::make_shared<Children::List>();
    if (m_walks > 0) {
        auto copy = std::make_shared<Children::List>(*m_children);
        walkedLists().emplace_back(this, std::exchange(m_children, std::move(copy)));
        m_keepsWalkedLists = true;
    } else if (m_children.use_count() > 1) {
        m_children = std::make_shared<Children::List>(*m_children);
    }
    return *m_children;
}

void Node::childrenChanged() {
    m_childrenBegin = m_children ? m_children->data() : nullptr;
    m_childrenEnd = m_children ? m_children->data() + m_children->size() : nullptr;
}

void Node::letGoOfWalkedLists() {
    m_keepsWalkedLists = false;
    auto& lists = walkedLists();
    std::vector<std::shared_ptr<Children::List>> released;  // let go of after the list is consistent
    std::erase_if(lists, [&](auto& walked) {
        if (walked.first != this) return false;
        released.push_back(std::move(walked.second));
        return true;
    });
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || !verify(!child->m_parent && child != this, "the child already has a parent")) return;
    const RefPtr<Node> held(child);
    childrenToChange().push_back(held);
    childrenChanged();
    noteReordered(child);
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_arrival = nextArrival();
    if (!m_running) return;
    child->onEnter();
    if (child->m_running) child->onEnterTransitionDidFinish();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    const RefPtr<Node> self(this);
    const RefPtr<Node> held(child);
    // Clearing the flag first stops a child that removes itself again while it exits.
    if (std::exchange(child->m_running, false)) child->onExit();
    if (child->m_parent != this) return;
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    std::erase(childrenToChange(), child);
    childrenChanged();
    changed();
    if (!m_childrenAreUnsorted || m_tooManyReordered) return;
    std::erase(m_reorderedChildren, child);
    if (m_reorderedChildren.empty()) m_childrenAreUnsorted = false;  // the others are in order
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

int Node::getChildrenCount() const {
    return static_cast<int>(m_childrenEnd - m_childrenBegin);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    setOrderOfArrival(nextArrival());
}

void Node::reorderChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
}

void Node::setOrderOfArrival(std::int64_t arrival) {
    m_arrival = arrival;
    if (m_parent) m_parent->noteReordered(this);
}

namespace {

// Beyond that many reordered children, or a share of the children, one sort of them all costs less than merging.
constexpr std::size_t kMostMergedChildren = 512;
constexpr std::size_t kMergedShare = 4;

}  // namespace

void Node::noteReordered(const Node* child) {
    changed();
    if (!std::exchange(m_childrenAreUnsorted, true)) {
        m_reorderedChildren.clear();
        m_tooManyReordered = false;
    }
    if (m_tooManyReordered || (!m_reorderedChildren.empty() && m_reorderedChildren.back() == child)) return;
    m_tooManyReordered = m_reorderedChildren.size() >= kMostMergedChildren;
    if (m_tooManyReordered) {
        m_reorderedChildren.clear();
    } else {
        m_reorderedChildren.push_back(child);
    }
}

namespace {

// An object rather than a function, so that the sort inlines it.
constexpr auto drawOrder = [](const RefPtr<Node>& child) {
    return std::pair(child->getZOrder(), child->getOrderOfArrival());
};

// A child's place in drawing order, read into a list of their own, so that the sort compares numbers that lie side by
// side instead of reading two children for every comparison.
struct DrawKey {
    int zOrder;
    std::uint32_t place;  // before the sort, which settles ties as a stable sort does
    std::int64_t arrival;
};

constexpr auto drawsBefore = [](const DrawKey& a, const DrawKey& b) {
    return std::tie(a.zOrder, a.arrival, a.place) < std::tie(b.zOrder, b.arrival, b.place);
};

// Where the z orders are as many numbers in a row as there are keys, each once, as a depth sort gives them, the order
// of the keys is that of their z orders alone: gives the children's places in that order, each written straight to
// its slot in a list small enough for the nearest cache. Otherwise says no.
bool placesByDistinctZOrders(const std::vector<DrawKey>& keys, std::vector<std::uint32_t>& places) {
    const auto [least, greatest] = std::ranges::minmax(keys, {}, &DrawKey::zOrder);
    if (std::int64_t{greatest.zOrder} - least.zOrder + 1 != std::ssize(keys)) return false;
    constexpr std::uint32_t kEmpty = UINT32_MAX;  // no child has that place
    places.assign(keys.size(), kEmpty);
    for (const DrawKey& key : keys) {
        std::uint32_t& slot = places[static_cast<std::size_t>(key.zOrder - least.zOrder)];
        if (slot != kEmpty) return false;  // a z order twice
        slot = key.place;
    }
    return true;
}

// What a full sort works in, kept with its room from sort to sort. Found once a sort: in a shared library each
// reach for a thread's own variable is a call, which the loops over thousands of children made for every child.
struct SortRoom {
    std::vector<DrawKey> keys;
    std::vector<std::uint32_t> places;
    Children::List sorted;
};

[[gnu::noinline]] SortRoom& sortRoom() {
    thread_local SortRoom room;
    return room;
}

}  // namespace

void Node::sortAllChildren() {
    if (!std::exchange(m_childrenAreUnsorted, false)) return;
    std::vector<const Node*> moved;
    moved.swap(m_reorderedChildren);
    std::ranges::sort(moved);
    moved.erase(std::ranges::unique(moved).begin(), moved.end());
    const std::size_t count = m_children ? m_children->size() : 0;
    const std::vector<const Node*>* known = m_tooManyReordered ? nullptr : &moved;
    if (known && moved.size() == 1) {
        moveIntoPlace(moved.front());
        return childrenSorted(known);
    }
    if (known && moved.size() <= count / kMergedShare) {
        mergeIntoPlace(moved);
        return childrenSorted(known);
    }
    if (!m_children) return;
    SortRoom& room = sortRoom();
    std::vector<DrawKey>& keys = room.keys;
    keys.resize(count);
    for (std::size_t place = 0; place < count; ++place) {
        const Node& child = *(*m_children)[place];
        keys[place] = {child.m_zOrder, static_cast<std::uint32_t>(place), child.m_arrival};
    }
    if (std::ranges::is_sorted(keys, drawsBefore)) return;
    Children::List& children = childrenToChange();
    Children::List& sorted = room.sorted;
    sorted.clear();
    sorted.reserve(count);
    if (placesByDistinctZOrders(keys, room.places)) {
        for (const std::uint32_t place : room.places) sorted.push_back(std::move(children[place]));
    } else {
        std::ranges::sort(keys, drawsBefore);
        for (const DrawKey& key : keys) sorted.push_back(std::move(children[key.place]));
    }
    children.swap(sorted);
    childrenChanged();
    sorted.clear();
    childrenSorted(known);
}

void Node::childrenSorted(const std::vector<const Node*>*) {}

// Where a stable sort would put it: after the others that come before it in drawing order, and after those in the same
// order that are before it now.
void Node::moveIntoPlace(const Node* child) {
    const Children::List& children = *m_children;
    const auto now = std::ranges::find(children, child, &RefPtr<Node>::get);
    if (now == children.end()) return;
    const std::pair order(child->m_zOrder, child->m_arrival);
    const auto before = std::ranges::upper_bound(children.begin(), now, order, {}, drawOrder);
    const auto after = std::ranges::lower_bound(now + 1, children.end(), order, {}, drawOrder);
    const auto from = now - children.begin();
    const auto to = (before - children.begin()) + (after - (now + 1));
    if (to == from) return;
    Children::List& list = childrenToChange();
    childrenChanged();
    if (to < from) {
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    } else {
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    }
}

// The same order as a stable sort's: by drawing order, then by the place now. The others are in that order already:
// between the first and the last place that changes they close up, and from the back each moved child goes after
// those of them that come before it, found by halving. Only the moved children and the others met on the way are read,
// not every child, which a layer of thousands of views would take from memory.
void Node::mergeIntoPlace(std::vector<const Node*>& moved) {
    using Place = std::pair<std::pair<int, std::int64_t>, std::size_t>;
    // Sifts out most children that did not move without a search.
    std::bitset<1024> maybeMoved;
    const auto bitOf = [](const Node* child) {
        const auto address = reinterpret_cast<std::uintptr_t>(child);
        return ((address >> 4) ^ (address >> 14)) % 1024;
    };
    for (const Node* child : moved) maybeMoved.set(bitOf(child));

    Children::List& list = childrenToChange();
    childrenChanged();
    const auto placeOf = [&](std::size_t at) { return Place{drawOrder(list[at]), at}; };
    std::vector<std::size_t> movedFrom;  // rising
    // Every moved child is still a child, as removal forgets it, so the search ends at the last of them.
    for (std::size_t at = 0; at < list.size() && movedFrom.size() < moved.size(); ++at) {
        const Node* child = list[at].get();
        if (maybeMoved.test(bitOf(child)) && std::ranges::binary_search(moved, child)) movedFrom.push_back(at);
    }
    if (movedFrom.empty()) return;
    std::vector<std::pair<Place, RefPtr<Node>>> movers;
    movers.reserve(movedFrom.size());
    for (const std::size_t at : movedFrom) movers.emplace_back(placeOf(at), nullptr);
    std::ranges::sort(movers, {}, [](const auto& mover) { return mover.first; });

    // The others before the first moved child and after the last stay where they are, unless one moves past them.
    std::size_t low = movedFrom.front();
    if (low > 0 && movers.front().first < placeOf(low - 1)) low = 0;
    std::size_t high = movedFrom.back() + 1;
    if (high < list.size() && placeOf(high) < movers.back().first) high = list.size();

    std::vector<RefPtr<Node>> taken(movedFrom.size());
    std::vector<std::size_t> placesBefore(high - low);  // of the others between, which keep their order
    std::size_t kept = low;
    for (std::size_t at = low, next = 0; at < high; ++at) {
        if (next < movedFrom.size() && movedFrom[next] == at) {
            taken[next++] = std::move(list[at]);
            continue;
        }
        placesBefore[kept - low] = at;
        if (kept != at) list[kept] = std::move(list[at]);
        ++kept;
    }
    for (auto& [place, child] : movers) {
        child = std::move(taken[std::ranges::lower_bound(movedFrom, place.second) - movedFrom.begin()]);
    }

    std::size_t end = kept;  // of the others not yet moved back
    std::size_t write = high;
    for (auto mover = movers.rbegin(); mover != movers.rend(); ++mover) {
        std::size_t before = low;
        for (std::size_t after = end; before < after;) {
            const std::size_t middle = before + (after - before) / 2;
            if (Place{drawOrder(list[middle]), placesBefore[middle - low]} < mover->first) {
                before = middle + 1;
            } else {
                after = middle;
            }
        }
        std::move_backward(list.begin() + before, list.begin() + end, list.begin() + write);
        write -= end - before;
        end = before;
        list[--write] = std::move(mover->second);
    }
}

void Node::onEnter() {
    m_running = true;
    forEachChild([this](Node& child) {
        if (m_running) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild([](Node& child) { child.onEnterTransitionDidFinish(); });
}

void Node::onExit() {
    m_running = false;
    forEachChild([](Node& child) {
        if (std::exchange(child.m_running, false)) child.onExit();
    });
}

void Node::cleanup() {
    const RefPtr<Node> self(this);
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    m_actions.emplace_back(action);
    if (!std::exchange(m_isAnimated, true)) Scheduler::shared()->addAnimatedNode(this);
    action->start(*this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const RefPtr<Action> held(action);  // it may hold the last reference to this node
    std::erase(m_actions, action);
}

void Node::stopAllActions() {
    const auto stopped = std::exchange(m_actions, {});
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find_if(m_actions, [tag](Action* action) { return action->getTag() == tag; });
    return found == m_actions.end() ? nullptr : found->get();
}

int Node::getNumberOfRunningActions() const {
    return static_cast<int>(m_actions.size());
}

void Node::advanceActions(float seconds) {
    for (Action* action : std::vector(m_actions)) {
        if (!m_running || m_actionsArePaused) return;
        const bool stopped = std::find(m_actions.begin(), m_actions.end(), action) == m_actions.end();
        if (!stopped && action->advance(*this, seconds)) stopAction(action);
    }
}

void Node::pauseSchedulerAndActions() {
    m_actionsArePaused = true;
    Scheduler::shared()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    m_actionsArePaused = false;
    Scheduler::shared()->resumeTarget(this);
}

void Node::addTimer(TimerCall call, float interval, Scheduler::Repeat repeat) {
    Scheduler::shared()->add(this, std::move(call), interval, repeat, this);
}

void Node::unscheduleAll() {
    if (Scheduler* scheduler = Scheduler::existing()) scheduler->unscheduleAll(this);
}

void Node::scheduleUpdate() {
    schedule(&Node::update);
}

void Node::unscheduleUpdate() {
    unschedule(&Node::update);
}

void Node::prefetch(const Node* node) {
    // What a visit reads first of a node spans two lines of the cache.
    __builtin_prefetch(node);
    __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
}

// The node, then its own parts and its children's entries, the children, and their own parts.
void Node::readAhead(const Node* node, int stage) {
    static_assert(kReadAheadStages == 1 + 2 * kOwnReadAheadSteps);
    if (stage == 0) return prefetch(node);
    if (stage <= kOwnReadAheadSteps) node->readAheadOwn(stage - 1);
    // A replay reads none of the children.
    if (node->m_recordState == RecordState::Recorded || node->m_childrenBegin == node->m_childrenEnd) return;
    // A view has a few children, so their entries take a line or two.
    if (stage == 1) __builtin_prefetch(node->m_childrenBegin);
    if (stage < 3) return;
    for (const RefPtr<Node>* child = node->m_childrenBegin; child != node->m_childrenEnd; ++child) {
        if (stage == 3) {
            prefetch(child->get());
        } else if (stage - 4 < kOwnReadAheadSteps) {
            (*child)->readAheadOwn(stage - 4);
        }
    }
}

void Node::readAheadOwn(int step) const {
    if (step == 0) return __builtin_prefetch(&m_kept);
    if (!m_kept || m_recordState != RecordState::Recorded) return;
    if (step == 1) return __builtin_prefetch(m_kept.get());
    if (step == 2 && !m_kept->quads.empty()) {
        for (int line = 0; line < 4; ++line)
            __builtin_prefetch(reinterpret_cast<const char*>(m_kept->quads.data()) + line * 64);
    }
}

Node::Kind Node::kindOf(const Node& node) {
    const std::type_info& type = typeid(node);
    if (type == typeid(Sprite)) return Kind::PlainSprite;
    return type == typeid(Node) || type == typeid(SpriteBatchNode) ? Kind::Plain : Kind::Other;
}

// The visit of a plain node, noted instead of drawn; false when the subtree holds a node that is not plain.
bool Node::record(std::vector<RecordedStep>& steps, int parent) {
    const bool isRecorded = parent < 0;
    if (!isPlain() && !(isRecorded && mayRecordItsChildren())) return false;
    if (!m_visible) return true;
    if (!isRecorded) {
        // Drawn from the recording above from now on: what the node kept of its own is let go.
        if (m_recordState == RecordState::Recorded) m_recordState = RecordState::Changed;
        m_kept.reset();
        m_recording = {};
    }
    const int self = static_cast<int>(steps.size());
    steps.push_back({.node = parent, .toParent = nodeToParentTransform()});
    sortAllChildren();
    const auto drawSelf = [&] {
        if (m_kind == Kind::Other) return steps.push_back({.what = RecordedStep::What::DrawSelf, .node = self});
        if (m_kind != Kind::PlainSprite) return;
        RecordedStep step;
        if (!static_cast<const Sprite*>(this)->getPicture(step.texture, step.blend, step.ink, step.source,
                                                          step.target)) {
            return;
        }
        step.shader = m_shader.get();
        step.color = getDisplayedColor();
        step.quarterPlace = static_cast<const Sprite*>(this)->getDisplayFrame()->knownQuarterPlace();
        if (steps.size() == static_cast<std::size_t>(self) + 1) {
            step.what = RecordedStep::What::EnterAndDraw;
            step.node = parent;
            step.toParent = steps.back().toParent;
            steps.back() = step;
        } else {
            step.what = RecordedStep::What::Draw;
            step.node = self;
            steps.push_back(step);
        }
    };
    bool drawn = false;
    if (m_children) {
        for (const RefPtr<Node>& child : *m_children) {
            if (child->m_zOrder >= 0 && !std::exchange(drawn, true)) drawSelf();
            if (!child->record(steps, self)) return false;
        }
    }
    if (!drawn) drawSelf();
    return true;
}

void Node::replay(Renderer& renderer, const Affine& parentToScreen) {
    const Renderer::Setting setting = renderer.getSetting();
    const bool keeps = m_kept && m_kept->serves(parentToScreen, setting);
    if (keeps && m_kept->isKept) {
        const std::span quads(m_kept->quads);
        const std::size_t selfAt = std::min(m_kept->selfAt, quads.size());
        for (const KeptQuads::Drawn& drawn : quads.first(selfAt)) renderer.drawAgain(drawn.material, drawn.quad);
        if (m_kept->selfAt != KeptQuads::kNoSelf) draw(renderer, m_kept->selfToScreen);
        for (const KeptQuads::Drawn& drawn : quads.subspan(selfAt)) renderer.drawAgain(drawn.material, drawn.quad);
        return;
    }
    if (!m_kept) m_kept = std::make_unique<KeptQuads>();
    m_kept->parentToScreen = parentToScreen;
    m_kept->setting = setting;
    m_kept->isKept = keeps;
    m_kept->quads.clear();
    m_kept->selfAt = KeptQuads::kNoSelf;
    static std::vector<Affine> toScreen;  // the scene is the main thread's, and a replay calls nothing that visits
    toScreen.resize(m_recording.size());
    for (std::size_t at = 0; at < m_recording.size(); ++at) {
        const RecordedStep& step = m_recording[at];
        if (step.what != RecordedStep::What::Draw && step.what != RecordedStep::What::DrawSelf) {
            toScreen[at] =
                (step.node < 0 ? parentToScreen : toScreen[static_cast<std::size_t>(step.node)]) * step.toParent;
        }
        if (step.what == RecordedStep::What::Enter) continue;
        if (step.what == RecordedStep::What::DrawSelf) {
            m_kept->selfAt = m_kept->quads.size();
            m_kept->selfToScreen = toScreen[static_cast<std::size_t>(step.node)];
            draw(renderer, m_kept->selfToScreen);
            continue;
        }
        const std::size_t node = step.what == RecordedStep::What::Draw ? static_cast<std::size_t>(step.node) : at;
        const std::size_t before = renderer.quadsDrawn();
        renderer.drawTrimmedImage({step.texture, step.shader, step.blend}, step.ink, step.source, step.target,
                                  toScreen[node], step.color, &step.quarterPlace);
        if (!keeps || renderer.quadsDrawn() == before) continue;
        const DrawList::Batch& batch = renderer.getDrawList().batches.back();
        m_kept->quads.push_back(
            {{batch.texture.get(), batch.shader.get(), batch.blend}, renderer.getDrawList().quads.back()});
    }
}

// A plain node with children that has kept still since its last visit, in a seen frame, records what its subtree
// draws and from then on replays it until something in the subtree changes. A parent that passes on its colour or
// opacity could change the subtree's from above, so its children are always walked.
void Node::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!m_visible) return;
    const bool mayReplay = renderer.isRecording() && m_recordState != RecordState::Impure &&
                           !(m_parent && (m_parent->m_cascadesColor || m_parent->m_cascadesOpacity));
    if (mayReplay && m_recordState == RecordState::Recorded) return replay(renderer, parentToScreen);
    if (mayReplay && m_childrenBegin != m_childrenEnd && (isPlain() || mayRecordItsChildren())) {
        if (m_recordState == RecordState::Still) {
            m_recording.clear();
            m_kept.reset();
            if (record(m_recording, -1)) {
                m_recordState = RecordState::Recorded;
                return replay(renderer, parentToScreen);
            }
            m_recordState = RecordState::Impure;
            m_recording = {};
        } else {
            m_recordState = RecordState::Still;
        }
    }
    const Affine toScreen = parentToScreen * nodeToParentTransform();
    sortAllChildren();
    bool drawn = false;
    // The list walked stays as it is: one that changes meanwhile is copied, and this one held until the walk ends
    // (see childrenToChange), as are the children that it holds.
    const RefPtr<Node>* const begin = m_childrenBegin;
    const RefPtr<Node>* const end = m_childrenEnd;
    ++m_walks;
    // The children lie all over the heap: each is asked for from memory a few visits before it is visited.
    constexpr int kAhead = 4;
    for (const RefPtr<Node>* next = begin; next != end && next - begin < kAhead; ++next) prefetch(next->get());
    for (const RefPtr<Node>* at = begin; at != end; ++at) {
        if (end - at > kAhead) prefetch(at[kAhead].get());
        Node& child = **at;
        if (child.m_parent != this) continue;  // an earlier one's visit has taken it away
        if (child.m_zOrder >= 0 && !std::exchange(drawn, true)) draw(renderer, toScreen);
        child.visit(renderer, toScreen);
    }
    if (--m_walks == 0 && m_keepsWalkedLists) letGoOfWalkedLists();
    if (!drawn) draw(renderer, toScreen);
}

}  // namespace engine
