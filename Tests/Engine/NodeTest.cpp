/*
 * Checks the scene tree: draw order, transforms, actions, timers, the walk that draws it and the
 * cast between node classes. Most tests hang counting nodes under a running root and move time on
 * with step(), in frames of a thirtieth of a second, so the expected numbers follow from counting
 * frames. The ordering tests compare the tree with a plain stable sort, and the cast is compared
 * with dynamic_cast. Tests that ask whether a node was freed watch it through weak pointers and
 * drain the pool.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <random>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Action/Actions.h"
#include "Render/Renderer.h"
#include "Scene/Node.h"
#include "Scene/NodeCast.h"

namespace engine {
namespace {

class Counter : public Node {
public:
    void count() { ++calls; }
    void leave() { removeFromParent(); }

    int calls = 0;
};

// Many classes of node, more than the cast remembers, each a counter or not.
template <int kKind>
class Kind : public std::conditional_t<kKind % 3 == 0, Counter, Node> {};
// Two steps below Node, so a cast to Counter that compared exact classes would miss it.
class CounterOfCounters : public Counter {};

class Nodes : public testing::Test {
protected:
    Nodes() { root->setRunning(true); }

    Counter* addChild(int zOrder = 0, int tag = 0) {
        Counter* child = make<Counter>();
        root->addChild(child, zOrder, tag);
        return child;
    }

    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Scheduler::shared()->update(1.0f / 30);
            // The pool's hold on new nodes ends with the frame, so a node that left the tree can
            // really be freed.
            pool::drain();
        }
    }

    std::vector<int> tagsInDrawOrder() {
        root->sortAllChildren();
        std::vector<int> tags;
        for (Node* child : root->getChildren()) tags.push_back(child->getTag());
        return tags;
    }

    RefPtr<Node> root = Node::create();
};

TEST_F(Nodes, SortByZThenArrivalWhichSettingZRenews) {
    Node* first = addChild(5, 1);
    addChild(5, 2);
    addChild(-1, 3);
    EXPECT_THAT(tagsInDrawOrder(), testing::ElementsAre(3, 1, 2));
    // The same z order as before, yet it counts as a new arrival and puts the node behind its
    // equal.
    first->setZOrder(5);
    EXPECT_THAT(tagsInDrawOrder(), testing::ElementsAre(3, 2, 1));
}

// One child changed, or a few, or many, or removed: the draw order must be that of a stable sort of the order before.
TEST_F(Nodes, ReorderedChildrenEndWhereAFullSortWouldPutThem) {
    std::mt19937 chance(3);
    const auto below = [&](int bound) { return static_cast<int>(chance() % bound); };
    int nextTag = 0;
    for (int child = 0; child < 120; ++child) addChild(below(4), nextTag++);
    for (int step = 0; step < 1200; ++step) {
        // Copied before the changes, since a stable sort leaves full ties in the order they had.
        std::vector<Node*> expected(root->getChildren().begin(), root->getChildren().end());
        const int changes[] = {1, 2, 1 + below(8), 1 + below(40)};
        for (int change = changes[below(4)]; change > 0; --change) {
            Node* child = root->getChildren()[below(root->getChildrenCount())];
            switch (below(5)) {
                // Gives two children the same arrival; if their z orders match too, just their
                // former places decide.
                case 0: child->setOrderOfArrival(root->getChildren()[0]->getOrderOfArrival()); break;
                case 1: child->removeFromParent(); break;
                case 2: expected.push_back(addChild(below(4), nextTag++)); break;
                default: child->setZOrder(below(4));
            }
        }
        // The pool is not drained in this loop, so children that were removed can still be asked
        // for their parent.
        std::erase_if(expected, [&](const Node* child) { return child->getParent() != root; });
        std::ranges::stable_sort(
            expected, {}, [](const Node* child) { return std::pair(child->getZOrder(), child->getOrderOfArrival()); });
        std::vector<int> expectedTags;
        for (const Node* child : expected) expectedTags.push_back(child->getTag());
        ASSERT_EQ(tagsInDrawOrder(), expectedTags) << "step " << step;
    }
}

// As a depth sort leaves them: every child a z order of its own, in a row, some written over with a repeat or a gap.
TEST_F(Nodes, ChildrenWithZOrdersInARowEndWhereAFullSortWouldPutThem) {
    std::mt19937 chance(5);
    for (int child = 0; child < 700; ++child) addChild(0, child);
    for (const bool repeats : {false, true, false, true}) {
        std::vector<int> zOrders(root->getChildrenCount());
        // 700 values from -40 to 659, each once. The line for repeats then writes one over
        // another, which leaves a value twice and another missing.
        std::iota(zOrders.begin(), zOrders.end(), -40);
        std::ranges::shuffle(zOrders, chance);
        if (repeats) zOrders[chance() % zOrders.size()] = zOrders[chance() % zOrders.size()];
        std::vector<Node*> expected(root->getChildren().begin(), root->getChildren().end());
        for (std::size_t child = 0; child < expected.size(); ++child) expected[child]->setZOrder(zOrders[child]);
        // Puts one child ahead of any equal in z, against the order in which the z orders were
        // set.
        if (repeats) expected[chance() % expected.size()]->setOrderOfArrival(-1);
        std::ranges::stable_sort(
            expected, {}, [](const Node* child) { return std::pair(child->getZOrder(), child->getOrderOfArrival()); });
        std::vector<int> expectedTags;
        for (const Node* child : expected) expectedTags.push_back(child->getTag());
        ASSERT_EQ(tagsInDrawOrder(), expectedTags) << (repeats ? "with a repeat" : "each once");
    }
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchor) {
    Node* child = addChild();
    child->setContentSize({100, 20});
    child->setAnchorPoint({0.5f, 0});
    child->setPosition(200, 200);
    child->setRotation(90);
    // The anchor is (50, 0) in the node and stands at (200, 200). The point 20 above it swings to
    // 20 right of it; turned the other way, x would be 180.
    const Point top = child->convertToWorldSpace({50, 20});
    EXPECT_NEAR(top.x, 220, 0.01);
    EXPECT_NEAR(top.y, 200, 0.01);
}

TEST_F(Nodes, MayRemoveThemselvesInTheirOwnActionOrTimer) {
    const WeakPtr<Counter> acting = addChild();
    const WeakPtr<Counter> ticking = addChild();
    // The fade is still to come when the node leaves, so the sequence must cope with losing its
    // target between two steps.
    acting->runAction(act::sequence({act::delay(0.1f), act::call(acting.get(), &Counter::leave), act::fadeOut(1)}));
    ticking->schedule(&Counter::leave, 0.1f);
    step(4);
    EXPECT_FALSE(acting);
    EXPECT_FALSE(ticking);
}

TEST_F(Nodes, RemovalWithoutCleanUpOnlyPausesActions) {
    const RefPtr<Node> child = addChild();
    child->runAction(act::moveBy(1, {30, 0}));
    step(10);
    child->removeFromParent(false);
    step(10);
    // Ten of thirty frames make 10 of the 30 points, and the ten frames outside the tree add
    // nothing. Back in it, the action goes on from there.
    EXPECT_NEAR(child->getPositionX(), 10, 0.01);
    root->addChild(child);
    step(30);
    EXPECT_NEAR(child->getPositionX(), 30, 0.01);
}

TEST_F(Nodes, TimersAverageRightAndSchedulingAgainOnlyUpdates) {
    Counter* fast = addChild();
    fast->schedule(&Counter::count, 5);
    fast->schedule(&Counter::count, 1.0f / 24);
    const RefPtr<Counter> outside = make<Counter>();
    Scheduler::shared()->schedule(outside.get(), &Counter::count, 1);
    step(29);
    EXPECT_EQ(outside->calls, 0);
    step(271);
    // 300 frames are 10 seconds, at 24 calls each. The interval is longer than a frame, so the
    // time left over must be carried on: starting from zero after each call would fire every
    // second frame, 150 times. A first timer still running would add two.
    EXPECT_EQ(fast->calls, 240);
    EXPECT_EQ(outside->calls, 10);
}

TEST_F(Nodes, RotatingByHalvesKeepsTurningOneWay) {
    Node* wheel = addChild();
    wheel->runAction(act::repeatForever(act::sequence({act::rotateTo(0.5f, 180), act::rotateTo(0.5f, 360)})));
    for (int frame = 0; frame < 90; ++frame) {
        const float before = wheel->getRotation();
        step(1);
        // 180 degrees in 15 frames are 12 a frame. The remainder takes out whole turns, so going
        // from 354 to 6 counts as 12 and not as -348.
        EXPECT_NEAR(std::remainder(wheel->getRotation() - before, 360), 12, 0.1) << frame;
    }
}

TEST_F(Nodes, ALongFrameSkipsNoCallOfASequence) {
    Counter* child = addChild();
    // Five rounds need 0.005 seconds and the frame has 0.033, so the time left after each step
    // must pass to the next one and to the next round.
    child->runAction(act::repeat(act::sequence({act::delay(0.001f), act::call(child, &Counter::count)}), 5));
    step(1);
    EXPECT_EQ(child->calls, 5);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
}

// A node whose visit does something to the tree, and notes each visit by its tag.
class Meddler : public Node {
public:
    void visit(Renderer& renderer, const Affine& parentToScreen) override {
        visits->push_back(getTag());
        // Emptied before it is called, so it runs on one visit only, and from a local that lasts
        // even if the call removes this node.
        if (std::function<void()> meddle = std::exchange(onVisit, {})) meddle();
        Node::visit(renderer, parentToScreen);
    }

    std::vector<int>* visits = nullptr;
    std::function<void()> onVisit;
};

// A visit may take away or add any node, its own among them, and its parent: the walk goes on over the children as
// they were, skips those taken away before their turn, and frees nothing that it still walks (the sanitizer would
// see it); the next walk sees the tree as it is now.
TEST_F(Nodes, AVisitMayChangeTheTreeThatIsBeingWalked) {
    std::vector<int> visits;
    const auto meddler = [&](Node* parent, int tag) {
        Meddler* node = make<Meddler>();
        node->visits = &visits;
        parent->addChild(node, 0, tag);
        return node;
    };
    Meddler* middle = meddler(root, 1);
    Meddler* first = meddler(middle, 2);
    Meddler* second = meddler(middle, 3);
    Meddler* third = meddler(middle, 4);
    Meddler* grandchild = meddler(third, 5);
    const WeakPtr<Node> watched[] = {middle, first, second};
    first->onVisit = [&] {
        second->removeFromParent();
        first->removeFromParent();
        meddler(middle, 6);
        third->setZOrder(-1);
        middle->removeFromParent();  // the last hold on it is the root's walk
    };
    bool heldWhileWalked = false;
    grandchild->onVisit = [&] {
        meddler(third, 7);
        // Noted during the walk, because the weak pointers are empty once it is over.
        heldWhileWalked = watched[0] != nullptr && watched[1] != nullptr && watched[2] != nullptr;
    };
    const RefPtr<Node> kept(third);
    // Takes away the pool's holds, leaving those of the tree and the walk; otherwise the pool
    // would keep the removed nodes alive and the checks would prove nothing.
    pool::drain();

    Renderer renderer;
    root->visit(renderer, {});
    // 3 was removed before its turn, and 6 and 7 came too late for this walk. 4 keeps its turn
    // after 2 despite its new z order, and though its parent has left the root.
    EXPECT_THAT(visits, testing::ElementsAre(1, 2, 4, 5));
    EXPECT_TRUE(heldWhileWalked);
    EXPECT_TRUE(watched[0] == nullptr && watched[1] == nullptr && watched[2] == nullptr) << "freed once walked";
    EXPECT_EQ(root->getChildrenCount(), 0);

    visits.clear();
    root->addChild(third);
    root->visit(renderer, {});
    EXPECT_THAT(visits, testing::ElementsAre(4, 5, 7));
}

// Asked again and again, in turn with many other classes, the remembered cast answers as the language's does, also
// once it has stopped learning.
TEST_F(Nodes, ACastAnswersAsTheLanguagesDoesForEveryClass) {
    std::vector<RefPtr<Node>> nodes{Node::create(), make<Counter>(), make<CounterOfCounters>()};
    // Makes one node of each of 300 classes, a third of them counters. The later rounds ask again
    // about classes that the cast has met.
    [&]<int... kKinds>(std::integer_sequence<int, kKinds...>) {
        (nodes.push_back(make<Kind<kKinds>>()), ...);
    }
    (std::make_integer_sequence<int, 300>());
    for (int round = 0; round < 3; ++round) {
        for (Node* node : nodes) {
            ASSERT_EQ(nodeCast<Counter>(node), dynamic_cast<Counter*>(node)) << typeid(*node).name();
            ASSERT_EQ(nodeCast<CounterOfCounters>(static_cast<const Node*>(node)),
                      dynamic_cast<const CounterOfCounters*>(node));
            ASSERT_EQ(nodeCast<Kind<7>>(node), dynamic_cast<Kind<7>*>(node));
        }
    }
    EXPECT_EQ(nodeCast<Counter>(static_cast<Node*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace engine
