/*
 * Checks the nodes that show skeleton animations, using the real content files. A case adds a node
 * to a running scene, sets a state, lets time pass by driving the scheduler by hand, and then
 * looks at the animation's name, the node's size or the number of callbacks. The callback counter
 * is shared by the callbacks of a case, so its checks are on running totals. The last case needs
 * no skeleton and follows a view's display rectangle.
 */
#include <gmock/gmock.h>

#include <set>

#include "Core/Files.h"
#include "Scene/Scene.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/QVIsoSprite.h"
#include "View/Node/QVBushNode.h"
#include "View/Node/QVChestNode.h"
#include "View/Node/QVCircusNode.h"
#include "View/Node/QVDecorationNode.h"
#include "View/Node/QVFruitNode.h"
#include "View/Node/QVGuiPigNode.h"
#include "View/Node/QVMineNode.h"
#include "View/Node/QVMonkeyNode.h"
#include "View/Node/QVNewAnimalHouseNode.h"
#include "View/Node/QVNpcSpinNode.h"
#include "View/Node/QVPetNode.h"
#include "View/Node/QVSkeletonAnimation.h"
#include "View/Node/QVSpineNode.h"
#include "View/Node/QVStandaloneProgressAnimation.h"
#include "View/Node/QVSuperPigUINode.h"
#include "View/Node/QVTrainNode.h"
#include "View/Node/QVTruckNode.h"
#include "View/Node/QVTutorialNode.h"
#include "View/Node/QVWorkshopNode.h"

namespace Tolvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kChick = 10002;

class SkeletonNodes : public testing::Test {
protected:
    // The search path must be set before a node loads its files, and the scene runs before nodes
    // are added, so that they join a running scene.
    SkeletonNodes() {
        files::setSearchPaths({support::contentFolder()});
        scene->setRunning(true);
    }

    template <class T>
    T* add() {
        // The scene keeps the node alive, so the plain pointer is good until the node is removed
        // from it.
        T* node = make<T>();
        scene->addChild(node);
        return node;
    }

    // Calls `set` with a node and each of its states from `first` to `last`.
    template <class T, class Set>
    void playStates(int first, int last, Set set) {
        // One node goes through the states in turn, so the change from one state to the next is
        // covered too.
        T* node = add<T>();
        for (int state = first; state <= last; ++state) EXPECT_TRUE(set(*node, static_cast<typename T::State>(state)));
    }

    // Callbacks made here add to the same count.
    Callback* counter() {
        return Callback::create([this] { ++calls; });
    }

    static std::string playing(const QVSkeletonNode* node) {
        return std::string(node->getAnimation()->getAnimationName());
    }

    // Runs frames of a thirtieth of a second without waiting in real time. The added half rounds
    // to the nearest frame, so 0.7 seconds gives 21 even if the product falls just short. Draining
    // the pool after a frame lets objects without an owner go, on which the check for a removed
    // node depends.
    static void wait(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5f); ++frame) {
            Scheduler::shared()->update(1.0f / 30);
            pool::drain();
        }
    }

    RefPtr<Scene> scene = makeRef<Scene>();
    int calls = 0;
};

TEST_F(SkeletonNodes, TheContentHasAnAnimationForEveryState) {
    const support::ProblemLog problems;
    // The range of states depends on the skeleton: the bakery has 0 to 5, the well 3 to 9, and
    // among the pets the unicorn goes up to 11 but the puppy to 5.
    playStates<QVWorkshopNode>(0, 5, [](auto& node, auto state) { return node.setState("Bakery", state, true); });
    playStates<QVWorkshopNode>(3, 9, [](auto& node, auto state) { return node.setState("WishWell", state, true); });
    playStates<QVMineNode>(0, 5, [](auto& node, auto state) { return node.setState(state, true); });
    playStates<QVTrainNode>(0, 4, [](auto& node, auto state) { return node.setState(state, true); });
    playStates<QVTruckNode>(0, 8, [](auto& node, auto state) { return node.setState(state, true); });
    playStates<QVNewAnimalHouseNode>(0, 5, [](auto& node, auto state) { return node.setState(state, true); });
    playStates<QVChestNode>(0, 3, [](auto& node, auto state) { return node.init("chest", state, true); });
    playStates<QVSpineNode>(0, 4, [](auto& node, auto state) { return node.init(kChick, state, true); });
    playStates<QVFruitNode>(1, 6, [](auto& node, auto state) { return node.setState("AppleTree", state); });
    playStates<QVMonkeyNode>(1, 6, [](auto& node, auto state) { return node.setState("Monkey", state, true); });
    playStates<QVNpcSpinNode>(10, 13, [](auto& node, auto state) { return node.init("Kangaroo", state, true); });
    playStates<QVPetNode>(1, 11, [](auto& node, auto state) { return node.setState("", "Unicorn", state, true); });
    playStates<QVPetNode>(1, 5, [](auto& node, auto state) { return node.setState("", "Puppy", state, true); });
    playStates<QVDecorationNode>(
        0, 3, [](auto& node, auto state) { return node.setState_Decoration("MysteriousBox", state, true); });
    EXPECT_TRUE(add<QVGuiPigNode>()->setState_littlePig("MysteriousBox", true));  // the content has no such pig
    for (const char* target : {"BigPinTree", "BigStone", "MushroomTree3"}) {
        EXPECT_TRUE(add<QVStandaloneProgressAnimation>()->setState(target, nullptr));
    }
    // A state can return true and still have logged something, so the log is checked as well.
    EXPECT_THAT(problems.lines(), IsEmpty());
}

// Their owners find the animation by its tag, and a building's hangs from its lower right corner.
TEST_F(SkeletonNodes, OnlyTheKindsWhoseAnimationIsLookedUpTagIt) {
    struct Kind {
        const char* name;
        QVSkeletonNode* node;
        bool tagged;
        Point anchor;
    };
    auto* workshop = add<QVWorkshopNode>();
    auto* zooHouse = add<QVNewAnimalHouseNode>();
    auto* circus = add<QVCircusNode>();
    auto* decoration = add<QVDecorationNode>();
    auto* fruit = add<QVFruitNode>();
    auto* pig = add<QVSuperPigUINode>();
    auto* mine = add<QVMineNode>();
    auto* train = add<QVTrainNode>();
    auto* chest = add<QVChestNode>();
    // These have to stop the case on failure, because the animations are used below without a
    // further check.
    ASSERT_TRUE(workshop->setState("Bakery", QVWorkshopNode::State::Working, true));
    ASSERT_TRUE(zooHouse->setState(QVNewAnimalHouseNode::State::Empty1, true));
    ASSERT_TRUE(circus->setState(QVCircusNode::State::Idle, true, nullptr, "1"));
    ASSERT_TRUE(decoration->setState_Decoration("MysteriousBox", QVDecorationNode::State::Plain, true));
    ASSERT_TRUE(fruit->setState("AppleTree", QVFruitNode::State::Stage1));
    ASSERT_TRUE(pig->setState(QVSuperPigUINode::State::Big, true));
    ASSERT_TRUE(mine->setState(QVMineNode::State::Working, true));
    ASSERT_TRUE(train->setState(QVTrainNode::State::Empty, true));
    ASSERT_TRUE(chest->init("chest", QVChestNode::State::Appear, true));
    // The default anchor is read from the mine, so the table does not depend on its value.
    const Point plain = mine->getAnimation()->getAnchorPoint();
    const Kind kinds[] = {
        {"workshop", workshop, true, {1, 0}}, {"zoo house", zooHouse, true, {1, 0}},
        {"circus", circus, true, plain},      {"decoration", decoration, true, plain},
        {"fruit", fruit, true, plain},        {"pig", pig, true, plain},
        {"mine", mine, false, plain},         {"train", train, false, plain},
        {"chest", chest, false, plain},
    };
    for (const Kind& kind : kinds) {
        // Compares both ways: an untagged kind that carries the tag fails as well.
        EXPECT_EQ(kind.node->getAnimation()->getTag() == QVSkeletonNode::kAnimationTag, kind.tagged) << kind.name;
        EXPECT_EQ(kind.node->getAnimation()->getAnchorPoint(), kind.anchor) << kind.name;
    }
}

TEST_F(SkeletonNodes, ASchematicWithoutItsFilesCallsNothingBack) {
    const support::ProblemLog problems;
    EXPECT_FALSE(add<QVTutorialNode>()->setState_Tutorial("Tutorial_NowhereSchematic", counter()));
    // Twice the half second after which the working schematic calls back, so a late call would be
    // seen.
    wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(add<QVTutorialNode>()->setState_Tutorial("Tutorial_FarmSchematic", counter()));
    wait(0.6f);
    EXPECT_EQ(calls, 1) << "half a second in";
}

TEST_F(SkeletonNodes, AHiddenAnimationRestsUnlessSomeoneWaitsForItsEnd) {
    QVChestNode* chest = add<QVChestNode>();
    // Hidden before the animation is set, so that no frame of it can run.
    chest->setVisible(false);
    chest->init("chest", QVChestNode::State::Appear, true);
    wait(1);
    EXPECT_EQ(chest->getAnimation()->getPlayTime(), 0);
    // As the animation never ran, the node still has its default width.
    EXPECT_EQ(chest->getWidth(), 100) << "never measured";

    // Watches without holding: it turns empty once the last owner lets go.
    const WeakPtr<Node> watched(chest);
    // With a callback to deliver, the animation has to run although the node is hidden. The
    // callback takes the chest out of the scene, and a reference left in it would keep the chest
    // alive.
    chest->setState(QVChestNode::State::DisappearClosed, false,
                    Callback::create(chest, [chest] { chest->removeFromParent(); }));
    wait(1);
    EXPECT_FALSE(watched) << "removed by its own callback, which no longer holds it";
}

TEST_F(SkeletonNodes, AMissingSkeletonLeavesTheDefaultSizeAndIsTriedAgain) {
    const support::ProblemLog problems;
    QVWorkshopNode* workshop = add<QVWorkshopNode>();
    EXPECT_FALSE(workshop->setState("Nowhere", QVWorkshopNode::State::Close, false));
    // The default height, as there is no skeleton to measure.
    EXPECT_EQ(workshop->getHeight(), 200);
    // The failed try must not mark the node as loaded, or this one would find nothing to show.
    EXPECT_TRUE(workshop->setState("Bakery", QVWorkshopNode::State::Close, false));
    // The size is measured once frames have run, here three of them.
    wait(0.1f);
    EXPECT_GT(workshop->getWidth(), 280);
}

TEST_F(SkeletonNodes, AHarvestPlaysToItsEndAndCallsBackOnceEvenWhenCutShort) {
    QVSpineNode* chick = add<QVSpineNode>();
    chick->init(kChick, QVSpineNode::State::Harvesting, true, counter());
    wait(0.3f);
    EXPECT_FALSE(chick->getCanDoNext());
    EXPECT_EQ(calls, 0);
    wait(3);
    EXPECT_TRUE(chick->getCanDoNext());
    EXPECT_EQ(calls, 1);

    // The harvest is replaced before a frame has run. Its callback is still owed, and the total of
    // 2 shows that it came once: neither lost nor repeated.
    chick->setState(QVSpineNode::State::Harvesting, false, counter());
    chick->setState(QVSpineNode::State::Grow, true);
    wait(4);
    EXPECT_TRUE(chick->getCanDoNext());
    EXPECT_EQ(calls, 2);
}

TEST_F(SkeletonNodes, TheTrainCallsBackOnlyAfterEightSeconds) {
    add<QVTrainNode>()->setState(QVTrainNode::State::Leave, true, counter());
    // The two waits stop at 7.5 and 8.2 seconds, on either side of the eighth.
    wait(7.5f);
    EXPECT_EQ(calls, 0);
    wait(0.7f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonNodes, APigIdlesThroughAllFourVariationsBeforeItCallsBack) {
    QVPetNode* pig = add<QVPetNode>();
    pig->setState("", "PinkPig", QVPetNode::State::Idle, true, counter());
    std::set<std::string> seen;
    // Samples every tenth of a second for at most ten seconds and stops at the callback. The name
    // is read before the wait, so the first variation is caught from the start.
    for (int step = 0; step < 100 && calls == 0; ++step) {
        seen.insert(playing(pig));
        wait(0.1f);
    }
    // The set is sorted and holds no repeats, so this shows that all four were played, not in
    // which order.
    EXPECT_THAT(seen, ElementsAre("Little_Idle_1", "Little_Idle_2", "Little_Idle_3", "Little_Idle_4"));
    // Idling on must not call back a second time.
    wait(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonNodes, VisitorsMoveOnByThemselvesAtTheEndOfAnAnimation) {
    QVNpcSpinNode* peddler = add<QVNpcSpinNode>();
    peddler->init("Peddler", QVNpcSpinNode::State::Down, false);
    wait(1);
    // Nobody set this state: the peddler passes to it when the animation for coming down ends, and
    // likewise from Up to Wait.
    EXPECT_EQ(playing(peddler), "Rest");
    peddler->setState(QVNpcSpinNode::State::Up, false);
    wait(1);
    EXPECT_EQ(playing(peddler), "Wait");

    // The girl gets no callback of her own; the end of her cheering is announced by this
    // notification, which the scene receives.
    NotifyUtil::shared()->addObserver(
        scene.get(), [this] { ++calls; }, Notification::kNpcStateOver);
    add<QVNpcSpinNode>()->init("Girl", QVNpcSpinNode::State::Cheer, true);
    QVBushNode* guide = add<QVBushNode>();
    guide->setState("Bush", QVBushNode::State::Idle);
    wait(7.5f);  // the third idle loop is the first to end after five seconds
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(playing(guide), "Remind");
    // The reminder plays once and leads back to idling.
    wait(2);
    EXPECT_EQ(playing(guide), "Idle");
}

TEST_F(SkeletonNodes, AViewsDisplayRectangleCoversItsContentAndFollowsTheView) {
    QVIsoSprite* view = add<QVIsoSprite>();
    view->setPosition(100, 200);
    Node* picture = Node::create();
    picture->setContentSize({40, 60});
    picture->setAnchorPoint({0.5, 0});
    picture->setPosition(5, -10);
    view->setDisplayContentSize(picture, true);
    // The view's place plus the picture's, less half its width for the anchor: 100 + 5 - 20 = 85
    // and 200 - 10 = 190.
    EXPECT_EQ(view->getBoundBox(), Rect(85, 190, 40, 60));
    view->setPositionByGrid(0, 0);
    // The same offsets from the place of cell 0, 0, which is 4267, 2609. The rectangle moved along
    // without being set again.
    EXPECT_EQ(view->getBoundBox(), Rect(4252, 2599, 40, 60));
}

}  // namespace
}  // namespace Tolvane
