#include "Account.h"
#include "Input/Touch.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ContainerTag.h"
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
    bool checkOver(int x, int y) const override { return Cell{x, y} == m_cell; }
    void onFingerOver() override { ++reached; }
    void visit(Renderer&, const Affine&) override {}

    int reached = 0;

private:
    Cell m_cell;
};

TEST_F(SceneLayers, AMoveCountsEverySevenPoints) {
    QVLayer* layer = make<QVLayer>();
    std::vector<int> counted;
    for (const int distance : {6, 7, 13, 14, 8, 0}) {
        if (layer->moveableCheck(make<Touch>(0, Point{distance, 0}))) counted.push_back(distance);
    }
    EXPECT_THAT(counted, ElementsAre(7, 14));
}

TEST_F(SceneLayers, TheLandscapeIsOneDrawCallBetweenTheGroundAndItsAnimals) {
    game.prepare();
    QVLayerBG* background = make<QVLayerBG>();
    ASSERT_EQ(background->getChildrenCount(), 2 + 25);
    Node* batch = background->getChildren()[1];
    std::map<int, int> piecesByZ;
    for (const Node* piece : batch->getChildren()) ++piecesByZ[piece->getZOrder()];
    EXPECT_THAT(piecesByZ, ElementsAre(Pair(0, 689), Pair(1, 113), Pair(2, 113)));

    Canvas canvas;
    background->setAnchorPoint({0, 0});
    background->setScale(0.25f);
    canvas.draw(*background, background->getMapSize() / 4).save("landscape");
    batch->setScale(0.05f);
    EXPECT_EQ(canvas.draw(*batch, {400, 200}).drawCalls(), 1);
}

TEST_F(SceneLayers, ADraggedToolLightsTheViewUnderItUntilTheFingerLifts) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    game.closePopups();
    QVGameUILayer& ui = *QVGameScene::existing()->getUILayer();
    const Cell first{1, 12};
    const Cell second{2, 12};
    const RefPtr<ToolTarget> left = make<ToolTarget>(first);
    const RefPtr<ToolTarget> right = make<ToolTarget>(second);
    Node& views = *QVGameScene::existing()->getStageLayer()->getBuildingLayer();
    views.removeAllChildren();
    views.addChild(left);
    views.addChild(right);
    const RefPtr<Node> tool = Node::create();
    ui.getCursorLayer()->addChild(tool, 0, ContainerTag::kCursor);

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
    EXPECT_FALSE(takes({512, 384}));
    EXPECT_EQ(mask->getChildrenCount(), 0);
    EXPECT_FALSE(takes({100, 100}));
}

}  // namespace
