/*
 * Checks the layers that make up a game scene: how finger moves are counted, how the landscape is
 * built and batched, how a dragged tool lights the views below it, and how the loading mask holds
 * back touches. Most cases build a single layer and call it directly. The tool case needs a
 * started game, because its touches pass through the user interface layer to views standing on the
 * stage.
 */
#include "Account.h"
#include "Input/Touch.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/Landscape.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameScene.h"
#include "View/Layer/QVGameUILayer.h"
#include "View/Layer/QVLayerBG.h"
#include "View/Layer/QVLayerLoading.h"

namespace {

using namespace support;
using namespace Tolvane;
using testing::ElementsAre;
using testing::Pair;

class SceneLayers : public Scenario {};

// A map view of one cell that counts the tools that reach it.
class ToolTarget : public QVIsoEntity {
public:
    explicit ToolTarget(Cell cell) : m_cell(cell) {}

    using QVIsoEntity::checkOver;
    // Answers for its one cell, so a drag from cell to cell changes which target is found.
    bool checkOver(int x, int y) const override { return Cell{x, y} == m_cell; }
    void onFingerOver() override { ++reached; }
    // Draws nothing, so the target needs no picture.
    void visit(Renderer&, const Affine&) override {}

    int reached = 0;

private:
    Cell m_cell;
};

TEST_F(SceneLayers, AMoveCountsEverySevenPoints) {
    QVLayer* layer = make<QVLayer>();
    std::vector<int> counted;
    // 7 counts, 13 is just 6 further and does not, 14 does. Coming back to 8 and to 0 counts
    // nothing.
    for (const int distance : {6, 7, 13, 14, 8, 0}) {
        if (layer->moveableCheck(make<Touch>(0, Point{distance, 0}))) counted.push_back(distance);
    }
    EXPECT_THAT(counted, ElementsAre(7, 14));
}

TEST_F(SceneLayers, TheLandscapeIsOneDrawCallBetweenTheGroundAndItsAnimals) {
    game.prepare();
    QVLayerBG* background = make<QVLayerBG>();
    ASSERT_EQ(background->getChildrenCount(), 2 + 25);
    // The batch is looked up by place: it has to stay the second child, above the ground and below
    // the animals.
    Node* batch = background->getChildren()[1];
    std::map<int, int> piecesByZ;
    for (const Node* piece : batch->getChildren()) ++piecesByZ[piece->getZOrder()];
    EXPECT_THAT(piecesByZ, ElementsAre(Pair(0, 689), Pair(1, 113), Pair(2, 113)));

    Canvas canvas;
    // With the anchor in the corner, scaling to a quarter keeps the map's corner on the corner of
    // the canvas, which is a quarter of the map's size.
    background->setAnchorPoint({0, 0});
    background->setScale(0.25f);
    canvas.draw(*background, background->getMapSize() / 4).save("landscape");
    batch->setScale(0.05f);
    // All 915 pieces, 689 + 113 + 113, have to go out in one call.
    EXPECT_EQ(canvas.draw(*batch, {400, 200}).drawCalls(), 1);
}

// The pieces whose places are fixed, and the turn of the cliffs: a piece along a grid axis is turned by 26.5 degrees
// exactly, whichever way its line runs.
TEST_F(SceneLayers, TheLandscapesFixedPiecesStandWhereTheyAreDrawnFor) {
    struct Fixed {
        int group;  // counted from 1
        int row;
        const char* frame;
        Point position;
        float rotation;
        bool mirrored;
    };
    const Fixed kFixed[] = {
        {1, 1, "hedi1.png", {3794.5f, 3835.5f}, 26.5f, false},
        {5, 6, "hean10.png", {2594.5f, 2908}, 0, true},
        {9, 1, "cao2.png", {869.5f, 4036}, 0, false},
        {16, 1, "grass1.png", {4827.5f, 1684.5f}, 0, false},
        {18, 1, "BigPinTree_SW.png", {30.5f, 574.5f}, 0, false},
        {19, 1, "dukou.png", {2320, 2842}, 26.5f, false},
        {19, 2, "dukou2.png", {2450, 2800}, 26.5f, false},
    };
    const std::vector<landscape::Group> groups = landscape::groups();
    for (const Fixed& fixed : kFixed) {
        SCOPED_TRACE(fixed.frame);
        // Group and row are both counted from 1. at() throws when a piece is gone, which fails the
        // case instead of reading past the end.
        const landscape::Placement& piece = groups.at(fixed.group - 1).placements.at(fixed.row - 1);
        EXPECT_STREQ(piece.frame, fixed.frame);
        EXPECT_NEAR(piece.position.x, fixed.position.x, 0.01f);
        EXPECT_NEAR(piece.position.y, fixed.position.y, 0.01f);
        // Compared exactly, unlike the position: 26.5 has an exact float value.
        EXPECT_EQ(piece.rotation, fixed.rotation);
        EXPECT_EQ(piece.mirrored, fixed.mirrored);
    }
    // The two groups lean opposite ways, and the one turned by -26.5 is mirrored as well.
    for (const auto& [group, rotation, mirrored] : {std::tuple{6, -26.5f, true}, {7, 26.5f, false}}) {
        for (const landscape::Placement& piece : groups.at(group - 1).placements) {
            EXPECT_EQ(piece.rotation, rotation) << "group " << group;
            EXPECT_EQ(piece.mirrored, mirrored) << "group " << group;
        }
    }
}

TEST_F(SceneLayers, ADraggedToolLightsTheViewUnderItUntilTheFingerLifts) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    game.closePopups();
    QVGameUILayer& ui = *QVGameScene::existing()->getUILayer();
    const Cell first{1, 12};
    const Cell second{2, 12};
    // The references keep the targets and the tool alive after they leave their parents, as they
    // are still looked at then.
    const RefPtr<ToolTarget> left = make<ToolTarget>(first);
    const RefPtr<ToolTarget> right = make<ToolTarget>(second);
    Node& views = *QVGameScene::existing()->getStageLayer()->getBuildingLayer();
    // The farm's own views go first, so that the tool can meet nothing but the two targets.
    views.removeAllChildren();
    views.addChild(left);
    views.addChild(right);
    const RefPtr<Node> tool = Node::create();
    // The tag marks this node as the one that the layer moves with the finger and takes away at
    // the end.
    ui.getCursorLayer()->addChild(tool, 0, ContainerTag::kCursor);

    // The finger starts 200 points to the left of the first cell, so that reaching the target is
    // already a move.
    const RefPtr<Touch> finger = make<Touch>(0, game.pointOf(first) - Point{200, 0});
    const auto moveTo = [&](Point point) {
        finger->moveTo(point);
        ui.onTouchMoved(finger);
    };
    ui.onTouchBegan(finger);
    moveTo(game.pointOf(first));
    moveTo(game.pointOf(first) + Point{10, 0});
    EXPECT_EQ(left->reached, 1) << "the second move came within 50 ms";
    EXPECT_TRUE(left->getIsHighlighted());

    // No game step runs between the moves, so the light has to pass from one view to the other
    // while the touch is handled.
    moveTo(game.pointOf(second));
    EXPECT_EQ(tool->getPosition(), game.pointOf(second));
    EXPECT_FALSE(left->getIsHighlighted());
    EXPECT_TRUE(right->getIsHighlighted());

    ui.onTouchEnded(finger);
    EXPECT_FALSE(right->getIsHighlighted());
    EXPECT_FALSE(tool->getParent());
    views.removeAllChildren();
}

TEST_F(SceneLayers, TheMaskTakesEveryTouchUntilItsPictureIsTapped) {
    game.prepare();
    QVLayerLoading* mask = make<QVLayerLoading>();
    const auto takes = [&](Point point) { return mask->onTouchBegan(make<Touch>(0, point)); };
    mask->showMask(1, {}, "heshi1.png");
    EXPECT_TRUE(takes({100, 100}));
    // A tap on the picture in the middle is not taken and clears the mask. The order matters: the
    // point that was held back before now gets through.
    EXPECT_FALSE(takes({512, 384}));
    EXPECT_EQ(mask->getChildrenCount(), 0);
    EXPECT_FALSE(takes({100, 100}));
}

}  // namespace
