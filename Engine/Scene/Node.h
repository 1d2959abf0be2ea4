#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Core/RefPtr.h"
#include "Scene/Scheduler.h"

namespace engine {

class Action;
class Node;
class Renderer;
class Shader;

// A node's children as they were when asked for. It holds them, so the tree may change during a walk:
// `for (Node* child : getChildren()) child->removeFromParent();`
class Children {
public:
    using List = std::vector<RefPtr<Node>>;

    explicit Children(std::shared_ptr<const List> list);
    ~Children();

    const RefPtr<Node>* begin() const;
    const RefPtr<Node>* end() const;
    int size() const { return static_cast<int>(end() - begin()); }
    bool empty() const { return size() == 0; }
    // None when out of range.
    Node* operator[](int index) const { return index >= 0 && index < size() ? begin()[index].get() : nullptr; }

private:
    std::shared_ptr<const List> m_list;
};

// An element of the scene graph: a place, a size, children, actions and timers. Children are placed from the
// node's lower-left corner; y points up and rotation is clockwise.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // Place and shape. Every change, an action's too, goes through the virtual setters.
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setPositionX(float x) { setPosition(Point{x, m_position.y}); }
    void setPositionY(float y) { setPosition(Point{m_position.x, y}); }
    Point getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return m_skew.x; }
    float getSkewY() const { return m_skew.y; }
    // Turns the subtree about the vertical axis through its anchor, like a page; at 90 it is edge-on.
    void setTurn(float degrees);
    float getTurn() const { return m_turn; }
    virtual void setContentSize(Size size);
    Size getContentSize() const { return m_contentSize; }
    // As a fraction of the content size: the point that the position places and that scale and rotation keep.
    virtual void setAnchorPoint(Point anchor);
    Point getAnchorPoint() const { return m_anchor; }
    Point getAnchorPointInPoints() const;
    // When set, as on layers, the position places the lower-left corner.
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoresAnchor; }

    // Spaces. "World" is the window.
    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorldTransform().inverted().apply(world); }
    // In the parent's space.
    virtual Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // Looks
    virtual void setVisible(bool visible) {
        if (visible != m_visible) changed();
        m_visible = visible;
    }
    bool isVisible() const { return m_visible; }
    // False also under a hidden ancestor.
    bool isVisibleInTree() const;
    virtual void setColor(Color3 color) {
        m_color = color;
        changed();
    }
    Color3 getColor() const { return m_color; }
    virtual void setOpacity(std::uint8_t opacity) {
        m_opacity = opacity;
        changed();
    }
    std::uint8_t getOpacity() const { return m_opacity; }
    // Off by default. When on, the children's colour or opacity is multiplied by this node's.
    void setCascadeColorEnabled(bool cascade) {
        m_cascadesColor = cascade;
        changed();
    }
    void setCascadeOpacityEnabled(bool cascade) {
        m_cascadesOpacity = cascade;
        changed();
    }
    // What to draw with: colour and opacity after cascading, alpha straight.
    Color4 getDisplayedColor() const;
    // None is the standard shader. Children do not inherit it.
    virtual void setShader(Shader* shader);
    Shader* getShader() const { return m_shader; }

    // The tree. Adding none does nothing; without a z order or tag the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Clean-up ends the actions and timers of the child's whole subtree; without it they go on when it is added again.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // The node may be gone when this returns.
    void removeFromParent(bool cleanup = true);
    Node* getParent() const { return m_parent; }
    // In the order of the last sort, which happens before they are visited; newer ones come last.
    Children getChildren() const { return Children(m_children); }
    int getChildrenCount() const;
    // Counts the changes to the list of children (one added, one removed, a sort), so that what a walk over them
    // found can be kept while the count stays the same.
    std::uint64_t getChildrenChanges() const { return m_childrenChanges; }
    // The first child with the tag.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setUserObject(Ref* object) { m_userObject = object; }
    Ref* getUserObject() const { return m_userObject; }
    // What its layout calls the node, as a member and by its handler; tests find it by these.
    void addName(std::string name) { m_names.push_back(std::move(name)); }
    const std::vector<std::string>& getNames() const { return m_names; }

    // Draw order: by z, then by arrival; negative z is behind the parent. Setting z always renews the arrival.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    void reorderChild(Node* child, int zOrder);
    void setOrderOfArrival(std::int64_t arrival);
    std::int64_t getOrderOfArrival() const { return m_arrival; }
    void sortAllChildren();
    // False from a child's addition or new order until the next sort; while true the children lie in drawing order.
    bool areChildrenSorted() const { return !m_childrenAreUnsorted; }

    // Life cycle. Overrides call the base. "Running" is only a flag: a node marked running enters the children
    // that it gets, and runs its actions and timers, in a scene or not.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }

    // Actions (see Action/Actions.h) advance while the node is running. Stop-by-tag sees top-level actions only.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Timers that tick while the node is running: schedule(&Cow::chew, 2). See Scheduler.
    template <class T, class Result, class... Seconds>
    void schedule(Result (T::*member)(Seconds...), float interval = 0) {
        addTimer(TimerCall(static_cast<T*>(this), member), interval, Scheduler::Repeat::Forever);
    }
    template <class T, class Result, class... Seconds>
    void scheduleOnce(Result (T::*member)(Seconds...), float delay) {
        addTimer(TimerCall(static_cast<T*>(this), member), delay, Scheduler::Repeat::Once);
    }
    template <class Member>
    void unschedule(Member member) {
        if (Scheduler* scheduler = Scheduler::existing()) scheduler->unschedule(this, member);
    }
    template <class Member>
    bool isScheduled(Member member) const {
        return Scheduler::shared()->isScheduled(this, member);
    }
    void unscheduleAll();
    // Calls update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float) {}

    // Drawing. visit() is called every frame, also on an invisible node, where it does nothing unless overridden.
    virtual void visit(Renderer& renderer, const Affine& parentToScreen);
    virtual void draw(Renderer&, const Affine&) {}
    // Asks for what a visit of the node reads first, so that a walk over scattered nodes waits on fewer reads.
    static void prefetch(const Node* node);
    // Reads further ahead of a walk over many small subtrees, such as a layer's views, in stages a visit or more
    // apart: each stage reads only what the stages before asked for from memory, so that no stage waits on a read.
    // Give a node every stage from 0 to kReadAheadStages - 1 in turn, the last one visit or more before its visit.
    static constexpr int kReadAheadStages = 7;
    static void readAhead(const Node* node, int stage);
    // Whether the node is replaying what it recorded of its subtree, as a still subtree of plain nodes does; see
    // RecordedStep in Node.cpp. For tests.
    bool isReplaying() const { return m_recordState == RecordState::Recorded; }

protected:
    // Asks for the rest of what a visit of the node reads, beyond its first lines, in steps 0 to kOwnReadAheadSteps -
    // 1: each may read what the steps before asked for. An override asks for its own and calls its base.
    static constexpr int kOwnReadAheadSteps = 3;
    virtual void readAheadOwn(int step) const;

    // To be called by whatever changes what the node draws, where the setters here do not see it: the node's
    // subtree is then walked again, and recorded anew once it keeps still.
    void changed() {
        for (Node* node = this; node; node = node->m_parent) {
            node->m_recordState = RecordState::Changed;
            if (node->m_kind == Kind::Other) break;  // of the kinds that are not plain, only this one may record
        }
    }

    // True for a node of a kind derived from the plain ones whose visit, when it draws the node, comes to Node::visit,
    // and whose drawing of its children depends on nothing but their state and its own transform, colour and
    // children, each changed through the setters here. Its subtree of plain children is then recorded and replayed
    // as a plain subtree is, while its own draw() is called anew in its place at each replay.
    virtual bool mayRecordItsChildren() const { return false; }

    // Told after a sort that may have changed the children's order: the children that had a new order or arrived
    // since the last sort, rising by address, or none when too many had to be noted. The others keep their order
    // among themselves. A node that keeps its own list of some children follows the moves from here.
    virtual void childrenSorted(const std::vector<const Node*>* moved);

private:
    friend class Scheduler;
    struct RecordedStep;
    struct KeptQuads;
    enum class Kind : std::uint8_t { Unknown, Plain, PlainSprite, Other };
    // Changed: walked as usual. Still: walked once without a change since, and recorded at the next visit. Recorded:
    // replayed. Impure: holds a node that is not plain, and walked as usual until it changes.
    enum class RecordState : std::uint8_t { Changed, Still, Recorded, Impure };

    // A node of the engine's own Node, Sprite or SpriteBatchNode, whose visit and drawing are known here: a class
    // derived from them may draw or visit as it likes. Known from the first visit, as a constructor sees its own
    // class and not the one being built.
    bool isPlain() const {
        if (m_kind == Kind::Unknown) m_kind = kindOf(*this);
        return m_kind != Kind::Other;
    }
    static Kind kindOf(const Node& node);
    bool record(std::vector<RecordedStep>& steps, int parent);
    void replay(Renderer& renderer, const Affine& parentToScreen);

    template <class Visit>
    void forEachChild(Visit visit);
    // The list to change in place: copied first while anything else holds it or a visit walks it. Each change is
    // followed by childrenChanged().
    Children::List& childrenToChange();
    void childrenChanged();
    void letGoOfWalkedLists();
    void noteReordered(const Node* child);
    void moveIntoPlace(const Node* child);
    void mergeIntoPlace(std::vector<const Node*>& moved);
    void addTimer(TimerCall call, float interval, Scheduler::Repeat repeat);
    void advanceActions(float seconds);

    // What a visit reads of every node, together, so that a walk over the tree touches few lines of each.
    Node* m_parent = nullptr;
    std::shared_ptr<Children::List> m_children;  // shared with walks in progress, and copied if it changes under one
    int m_zOrder = 0;
    bool m_visible = true;
    mutable bool m_transformIsStale = false;
    bool m_childrenAreUnsorted = false;
    mutable Kind m_kind = Kind::Unknown;
    RecordState m_recordState = RecordState::Changed;
    bool m_keepsWalkedLists = false;  // lists that a visit in progress walks, let go when the last one ends
    std::uint16_t m_walks = 0;        // visits in progress that walk the children
    mutable Affine m_transform;
    // The children's entries, as m_children has them, so that a visit reads them without reading the list first.
    const RefPtr<Node>* m_childrenBegin = nullptr;
    const RefPtr<Node>* m_childrenEnd = nullptr;
    // And what drawing it reads.
    Color3 m_color;
    std::uint8_t m_opacity = 255;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    RefPtr<Shader> m_shader;

    Point m_position;
    Point m_scale{1, 1};
    Point m_skew;
    Point m_anchor;
    Size m_contentSize;
    float m_rotation = 0;
    float m_turn = 0;
    bool m_ignoresAnchor = false;

    std::uint64_t m_childrenChanges = 0;
    // While only these children have a new order since the last sort, the others are still in theirs; none when
    // too many have. Only compared.
    std::vector<const Node*> m_reorderedChildren;
    std::vector<RecordedStep> m_recording;  // kept for its room while the subtree changes
    std::unique_ptr<KeptQuads> m_kept;      // what the last replay drew
    bool m_tooManyReordered = false;
    int m_tag = kNoTag;
    std::int64_t m_arrival = 0;
    RefPtr<Ref> m_userObject;
    std::vector<std::string> m_names;

    std::vector<RefPtr<Action>> m_actions;
    bool m_running = false;
    bool m_actionsArePaused = false;
    bool m_isAnimated = false;  // known to the scheduler
};

}  // namespace engine
