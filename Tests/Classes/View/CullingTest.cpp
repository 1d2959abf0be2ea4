/*
 * Checks what the isometric stage hides, puts to sleep or leaves undrawn when it lies outside the
 * view port. The cases start a game, move views or the camera, step the game so that the culling
 * runs, and then look at visibility, animation or recorded visits. A display size makes a view
 * sleep out of sight, while a culling box merely spares its drawing. One long random case compares
 * ViewLayer with a plain walk over its children, and the last ones cover draw calls, the debugging
 * square and a touch area.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Input/Touch.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "View/Iso/QVIsoSprite.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/ViewLayer.h"
#include "View/Node/QVNode2.h"
#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

class Culling : public support::Scenario {};

TEST_F(Culling, AViewIsHiddenOutsideTheViewPortUnlessItHasNoSizeOrIsBeingMoved) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Point inside = stage->getViewPort().center();
    const Point outside = inside + Point{2000, 0};
    QVIsoSprite* view = make<QVIsoSprite>();
    // The view gets a layer of its own because the movable tag below is set on the container, not
    // on the view.
    Node* layer = Node::create();
    layer->addChild(view);
    stage->addChild(layer);
    // Culling happens during a step, so the answer is read one step after the move.
    const auto isShownAt = [&](Point position) {
        view->setPosition(position);
        game.step(1);
        return view->isVisible();
    };

    // Without a display size there is nothing to hold against the view port, so the view stays
    // shown.
    EXPECT_TRUE(isShownAt(outside));
    view->setDisplayContentSize(50, 50);
    EXPECT_FALSE(isShownAt(outside));
    EXPECT_TRUE(isShownAt(inside));
    layer->setTag(ContainerTag::kMovable);
    EXPECT_TRUE(isShownAt(outside));
}

TEST_F(Culling, ASleepingViewComesBackWhenItOrTheCameraMovesAndItsSkeletonGoesOn) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Point inside = stage->getViewPort().center();
    const Point away{2000, 0};
    int plays = 0;
    QVSkeletonAnimation* skeleton = QVSkeletonAnimation::create("hudie.json", "hudie.atlas");
    skeleton->setAnimation("hudie", true);
    skeleton->setCompleteListener([&](int) { ++plays; });
    QVIsoSprite* view = make<QVIsoSprite>();
    view->addChild(skeleton);
    view->setDisplayContentSize(50, 50);
    stage->getBuildingLayer()->addChild(view);

    // The camera has to come last: nothing moves the stage back, and afterwards the far place is
    // in sight. Its shift is multiplied by the scale because the stage's own position is measured
    // outside its scaling.
    const std::function<void()> waysBack[] = {
        [&] { view->setPosition(inside); },
        [&] {
            // The view itself stays far away; its rectangle alone is laid into sight.
            view->setDisplayContentRect({inside, Size{50, 50}});
        },
        [&] { stage->setPosition(stage->getPosition() - away * stage->getScale()); },
    };
    for (const auto& comeBack : waysBack) {
        view->setPosition(inside + away);
        game.step(3);
        // Showing a sleeping view by hand must not wake it: the next step hides it again.
        view->setVisible(true);
        game.step();
        EXPECT_FALSE(view->isVisible());
        // Loops that ended while the view was still in sight must not count.
        plays = 0;
        // Long enough for a loop to end if the skeleton were still running; after the return an
        // end is awaited within the same time.
        game.wait(std::chrono::seconds(15));
        EXPECT_EQ(plays, 0);

        comeBack();
        game.step();
        EXPECT_TRUE(view->isVisible());
        game.waitUntil([&] { return plays > 0; }, std::chrono::seconds(15));
    }
}

// As a fence or a path has it: out of sight its picture is not drawn, yet it stays shown and awake for the game.
TEST_F(Culling, ABoxThatOnlyCullsSparesTheDrawingAndLeavesTheViewShown) {
    // Counts visits in place of drawing, which tells whether the renderer got as far as the view's
    // child.
    struct Picture : Node {
        void visit(Renderer&, const Affine&) override { ++visits; }
        int visits = 0;
    };
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Point inside = stage->getViewPort().center();
    QVIsoSprite* view = make<QVIsoSprite>();
    auto* picture = make<Picture>();
    view->addChild(picture);
    // The box is relative to the view: 25 points to either side and 50 upwards.
    view->setCullingBox({-25, 0, 50, 50});
    stage->getBuildingLayer()->addChild(view);
    const auto isDrawnAt = [&](Point position) {
        view->setPosition(position);
        // Cleared after the move, so that visits from the earlier place do not count.
        picture->visits = 0;
        game.step(2);
        return picture->visits > 0;
    };

    EXPECT_FALSE(isDrawnAt(inside + Point{2000, 0}));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(isDrawnAt(inside + Point{40, 0})) << "the box meets the sight";
    EXPECT_FALSE(isDrawnAt(inside - Point{0, 2000}));
    EXPECT_TRUE(isDrawnAt(inside));

    // The layer stops visiting it out of sight, but it stays among the views that the game ticks, and whatever
    // brings its box into sight brings it back.
    const Point away{2000, 0};
    // Puts place, box and scale back and gives the view three steps to drop out of the drawing
    // before the change is made. The stage is not put back, so the camera move has to be the last
    // change tried.
    const auto isDrawnAfter = [&](const std::function<void()>& change) {
        view->setPosition(inside + away);
        view->setCullingBox({-25, 0, 50, 50});
        view->setScale(1);
        game.step(3);
        const ViewLayer::Wakeful wakeful = ViewLayer::wakefulChildren(*stage->getBuildingLayer());
        // Out of sight the view must still be listed as wakeful, or the game would stop ticking
        // it.
        EXPECT_NE(std::ranges::find(wakeful.children(), view), wakeful.children().end());
        picture->visits = 0;
        change();
        game.step(2);
        return picture->visits > 0;
    };
    EXPECT_FALSE(isDrawnAfter([] {}));
    // The view stands 2000 points to the right. At scale 100 the box reaches 2500 to its left,
    // past the middle of the view port.
    EXPECT_TRUE(isDrawnAfter([&] { view->setScale(100); })) << "grown into sight";
    // From 2000 the box now spans -100 to 100 around the middle.
    EXPECT_TRUE(isDrawnAfter([&] { view->setCullingBox({-2100, 0, 200, 50}); })) << "a box that reaches the sight";
    EXPECT_TRUE(isDrawnAfter([&] { stage->setPosition(stage->getPosition() - away * stage->getScale()); }))
        << "the camera moved to it";
}

// The layer keeps its wakeful children in order from sort to sort, and wakes and lays to rest its views as they come
// and go; whatever it does, what it gives and what it draws are what a walk over all its children in their order gives.
TEST_F(Culling, AViewLayerListsAndDrawsItsChildrenInTheirOrderThroughMovesSleepsAndWakes) {
    // Records its parent, so that the list shows which views were drawn and in what order.
    struct Picture : Node {
        void visit(Renderer&, const Affine&) override { drawn->push_back(getParent()); }
        std::vector<Node*>* drawn = nullptr;
    };
    // Sized views sleep out of sight, boxed ones stay awake but are not drawn there, and plain
    // ones are always awake and drawn.
    enum class Kind { kSized, kBoxed, kPlain };
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    auto* layer = make<ViewLayer>();
    stage->addChild(layer);
    std::vector<Node*> drawn;
    std::map<const Node*, Kind> kinds;
    // The fixed seed makes each run the same, so a failing round can be repeated.
    std::mt19937 chance(7);
    // Gives 0 to count - 1. The count must be above zero, as it is the divisor.
    const auto anyOf = [&](int count) { return static_cast<int>(chance() % static_cast<unsigned>(count)); };
    // Taken once. Later camera moves do not shift it, so the views keep being scattered around the
    // same place.
    const Point middle = stage->getViewPort().center();
    const auto anywhere = [&] {
        return middle + Point{static_cast<float>(anyOf(8000) - 4000), static_cast<float>(anyOf(2000) - 1000)};
    };
    const auto addView = [&] {
        auto* view = make<QVIsoSprite>();
        auto* picture = make<Picture>();
        picture->drawn = &drawn;
        view->addChild(picture);
        const auto kind = static_cast<Kind>(anyOf(3));
        if (kind == Kind::kSized) view->setDisplayContentSize(60, 40);
        if (kind == Kind::kBoxed) view->setCullingBox({-30, 0, 60, 40});
        view->setPosition(anywhere());
        // Written for each added view, since a new one may get the address of one that is gone.
        kinds[view] = kind;
        // With 40 orders for 150 views many share one, and their order of arrival has to decide.
        layer->addChild(view, anyOf(40));
    };
    for (int i = 0; i < 150; ++i) addView();

    // Rectangles that share just an edge also meet.
    const auto meet = [](const Rect& a, const Rect& b) {
        return a.minY() <= b.maxY() && b.minY() <= a.maxY() && a.minX() <= b.maxX() && b.minX() <= a.maxX();
    };
    const auto inSight = [&](const Node* child) {
        return stage->getViewPort().intersects(static_cast<const QVIsoSprite*>(child)->getBoundBox());
    };
    // The expected state is worked out from kind and place alone, without asking the layer.
    const auto sleeps = [&](const Node* child) { return kinds[child] == Kind::kSized && !inSight(child); };
    const auto isDrawn = [&](const Node* child) {
        if (kinds[child] != Kind::kBoxed) return !sleeps(child);
        // The same box as in addView, taken through the view's transform so that a scale of 1.5
        // counts. The two must be kept alike.
        const Rect box = child->nodeToParentTransform().apply(Rect{-30, 0, 60, 40});
        return stage->getViewPort().intersects(box);
    };
    for (int round = 0; round < 80; ++round) {
        // A copy, so that adding and removing within the round does not disturb the picking.
        const Children children = layer->getChildren();
        const auto any = [&] { return children[anyOf(children.size())]; };
        // Makes one to six changes, as the count runs down to zero inclusive.
        for (int change = anyOf(6); change >= 0; --change) {
            switch (anyOf(9)) {
                case 0: any()->setZOrder(anyOf(40)); break;
                case 1: {  // two in the same order
                    Node* other = any();
                    Node* child = any();
                    // With order and arrival both equal, the sort itself settles which comes
                    // first, and the layer's lists must agree on it.
                    child->setZOrder(other->getZOrder());
                    child->setOrderOfArrival(other->getOrderOfArrival());
                    break;
                }
                case 2: any()->setPosition(anywhere()); break;
                // This may hit a sleeping view, which the next step has to hide again.
                case 3: any()->setVisible(true); break;
                case 4: any()->setScale(anyOf(2) ? 1.0f : 1.5f); break;
                case 5: any()->removeFromParent(); break;
                case 6: addView(); break;
                case 7:
                    stage->setPosition(stage->getPosition() + Point{static_cast<float>(anyOf(3000) - 1500), 0});
                    break;
                default: break;
            }
        }
        // Sometimes what is asked for before the next sort.
        if (anyOf(2) == 0) layer->sortAllChildren();
        // Leaves just the drawing of the step that follows.
        drawn.clear();
        game.step();

        std::vector<Node*> wakeful;
        std::vector<Node*> near;
        std::vector<Node*> shown;
        // Fixed around the first middle, so after camera moves it may lie out of sight and hold
        // sleeping views.
        const Rect area{middle + Point{-400, -300}, Size{800, 600}};
        for (Node* child : layer->getChildren()) {
            ASSERT_EQ(child->isVisible(), !sleeps(child)) << "round " << round;
            if (!sleeps(child)) wakeful.push_back(child);
            // A wakeful view belongs here wherever it stands; the area decides for sleeping ones
            // alone.
            if (!sleeps(child) || meet(static_cast<QVIsoSprite*>(child)->getBoundBox(), area)) near.push_back(child);
            if (isDrawn(child)) shown.push_back(child);
        }
        ASSERT_EQ(ViewLayer::wakefulChildren(*layer).children(), wakeful) << "round " << round;
        std::vector<Node*> nearGiven;
        for (const RefPtr<Node>& child : ViewLayer::childrenNear(*layer, area)) nearGiven.push_back(child.get());
        ASSERT_EQ(nearGiven, near) << "round " << round;
        ASSERT_EQ(drawn, shown) << "round " << round;
    }
}

TEST_F(Culling, TheMapOfAGrownFarmTakesFewDrawCalls) {
    game.start("veteran");
    game.pinch(0.2f);
    // A ceiling, not an exact count.
    EXPECT_LE(game.drawScreen().drawCalls(), 60);
}

TEST_F(Culling, TheDebuggingSquareIsHollow) {
    game.prepare();
    Node* square = make<QVNode2>();
    // The half point puts the edges on pixel centres. The right edge then runs near x = 110, where
    // the first pixel is read, and the second is read inside.
    square->setPosition(10.5f, 10.5f);
    support::Canvas canvas;
    canvas.draw(*square, {128, 128}, {0, 0, 0, 255});
    EXPECT_GT(canvas.colorAt({110, 60}).r, 100);
    EXPECT_EQ(canvas.colorAt({60, 60}).r, 0);
}

TEST_F(Culling, TwoNodesTakeTouchesInTheGapBetweenThemToo) {
    Node* first = Node::create();
    Node* second = Node::create();
    first->setContentSize({10, 10});
    second->setContentSize({10, 10});
    second->setPosition(40, 40);
    // This point lies in neither node but within the rectangle around both; x = 55 is past the far
    // edge of the second.
    EXPECT_TRUE(QVIsoWorkshop::containPoint(*make<Touch>(0, Point{45, 5}), *first, *second));
    EXPECT_FALSE(QVIsoWorkshop::containPoint(*make<Touch>(0, Point{55, 5}), *first, *second));
}

}  // namespace
}  // namespace Tolvane
