#include "Account.h"
#include "Controller/QVGameController.h"
#include "Support/Scenario.h"
#include "View/Iso/QVIsoSprite.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

class Culling : public support::Scenario {};

TEST_F(Culling, AViewIsHiddenOutsideTheViewPortUnlessItHasNoSizeOrIsBeingMoved) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Point inside = stage->getViewPort().center();
    const Point outside = inside + Point{2000, 0};
    QVIsoSprite* view = make<QVIsoSprite>();
    Node* layer = Node::create();
    layer->addChild(view);
    stage->addChild(layer);
    const auto isShownAt = [&](Point position) {
        view->setPosition(position);
        game.step(1);
        return view->isVisible();
    };

    EXPECT_TRUE(isShownAt(outside));
    view->setDisplayContentSize(50, 50);
    EXPECT_FALSE(isShownAt(outside));
    EXPECT_TRUE(isShownAt(inside));
    layer->setTag(ContainerTag::kMovable);
    EXPECT_TRUE(isShownAt(outside));
}

}  // namespace
}  // namespace Tolvane
