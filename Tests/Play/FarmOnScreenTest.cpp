// The farm as the player first meets it, on a large, a wide and a small window: the camera, moving a workshop, and
// the back key.

#include <cmath>
#include <set>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Support/Scenario.h"
#include "View/Dlg/Language/QVLanguageLayer.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/MapSheets.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::IsEmpty;

// Fixed ids let a test find the same object again through viewOf after a move or a restart, when
// its cell may have changed.
constexpr int kBakeryId = 900;
constexpr int kFieldId = 901;
constexpr int kFrontFieldId = 902;
constexpr Cell kBakeryCell{5, 10};
constexpr Cell kFieldCell{3, 10};
constexpr Cell kDropCell{8, 6};
constexpr Cell kFrontFieldCell{8, 8};  // in front of the dropped bakery
constexpr Cell kGrass{0, 14};
// The size of the whole map in points at scale 1. It has to be multiplied by the stage's scale
// before it is compared with anything on the window.
constexpr Point kWorld{7170, 4030};

// Gives a run a name such as "1024x768". The test library accepts just letters, digits and
// underscores in these names, and no two may be alike.
std::string nameOf(const testing::TestParamInfo<Size>& window) {
    return fmt::format("{}x{}", window.param.width, window.param.height);
}

// The values come from the list of windows at the end, so each test here must hold for any of
// them. Numbers that depend on the window are worked out from GetParam() or checked under a
// condition on the size.
class FarmOnScreen : public Scenario, public testing::WithParamInterface<Size> {
protected:
    void start() {
        game.start({.farm = "grown",
                    .edit =
                        [](server::Account& account) {
                            // The sample farm's own objects and wild growth go first, so that the
                            // three objects placed here keep their cells and the cell of the drop
                            // stays free.
                            account.objects() = server::Json::array();
                            account.clearWilds();
                            account.place(ItemId::kBakery, kBakeryCell.x, kBakeryCell.y, kBakeryId);
                            account.place(ItemId::kField, kFieldCell.x, kFieldCell.y, kFieldId);
                            account.place(ItemId::kField, kFrontFieldCell.x, kFrontFieldCell.y, kFrontFieldId);
                        },
                    .window = GetParam()});
    }

    // Stage and camera are asked of the controller at each call, so a test that restarts the game
    // does not go on with a stage it fetched earlier.
    static QVGameIsoStageLayer& stage() { return *QVGameController::shared()->getIsoStage(); }
    static QVViewport& camera() { return *QVGameController::shared()->getMapViewport(); }
    static Point window() { return {GetParam().width, GetParam().height}; }
    static Point middle() { return window() * 0.5f; }
    static std::string windowName() { return fmt::format("{}x{}", GetParam().width, GetParam().height); }
    // Views without a model are passed over, since they have no id to compare. The result is null
    // when no view carries the id, so callers assert it before use.
    static QVIsoEntity* viewOf(int dataId) {
        for (QVIsoEntity* view : stage().getViews()) {
            if (view->getModel() && view->getModel()->dataid == dataId) return view;
        }
        return nullptr;
    }
    // Reads the cell from where the view is drawn and not from its model, which lets a test follow
    // a workshop that is being carried and has not been put down.
    static Cell cellOf(const Node* view) {
        const GridPoint cell = QVMap::openGlToGrid(view->getPosition());
        return {cell.x, cell.y};
    }
    // The colour of its tinted picture, or white when nothing in it is tinted.
    static Color3 tintOf(const Node& node) {
        // The node's own colour wins over its children's, and the children are searched depth
        // first. The first colour other than white is returned, however deep it lies.
        if (node.getColor() != colors::kWhite) return node.getColor();
        for (const Node* child : node.getChildren()) {
            if (const Color3 tint = tintOf(*child); tint != colors::kWhite) return tint;
        }
        return colors::kWhite;
    }
    static bool showsOnlyTheMap() {
        const Point position = stage().getPosition();
        // At scale 1 on a 1024x768 window this is (1024 - 7170, 768 - 4030) = (-6146, -3262). The
        // stage may lie between that and (0, 0); beyond either end a strip without map would show.
        // The hundredth of a point allows for float rounding.
        const Point least = window() - kWorld * stage().getScale();  // the far corner of the map at the window's
        return position.x <= 0 && position.y <= 0 && position.x >= least.x - 0.01f && position.y >= least.y - 0.01f;
    }

    // Two fingers about the middle of the window, from 100 points apart to `spread`.
    void pinchTo(float spread) {
        // Both fingers stay down at the end, so a test can read the scale at the limit before the
        // map settles. Each call needs a lift() after it. With a spread of 4 the fingers end 2
        // points either side of the middle.
        game.touchDown(middle() - Point(50, 0), 0);
        game.touchDown(middle() + Point(50, 0), 1);
        game.step();
        game.glideTo(middle() + Point(spread / 2, 0), 1);
        game.glideTo(middle() - Point(spread / 2, 0), 0);
    }
    void lift() {
        game.touchUp(1);
        game.touchUp(0);
    }
};

// Zoomed far out, where a pinch comes to rest too, the map draws from its sheets' quarter copies; nearer home, from
// the sheets themselves.
TEST_P(FarmOnScreen, ZoomedFarOutTheMapReadsItsSheetsQuarterCopies) {
    start();
    const auto drawsFrom = [](const std::set<const engine::Texture*>& textures) {
        // A renderer of its own records the scene as it stands, so no frame has to pass between a
        // zoom and the check. The result is the part of the given textures that at least one batch
        // uses.
        engine::Renderer renderer;
        engine::Director::shared()->record(renderer);
        std::set<const engine::Texture*> found;
        for (const engine::DrawList::Batch& batch : renderer.getDrawList().batches) {
            if (textures.contains(batch.texture.get())) found.insert(batch.texture.get());
        }
        return found;
    };
    std::set<const engine::Texture*> sheets, copies;
    for (const auto& [sheet, index] : MapSheet::kQuarterCopies) {
        engine::Texture* texture = engine::TextureCache::shared()->textureForKey(sheet);
        // Without a loaded sheet and its copy there would be nothing to compare, and the next
        // lines would follow a null pointer.
        ASSERT_TRUE(texture && texture->getQuarterCopy()) << sheet;
        sheets.insert(texture);
        copies.insert(texture->getQuarterCopy()->texture.get());
    }
    const float threshold = QVGameIsoStageLayer::quarterCopiesBelow();
    // The scale of the start must not lie below the threshold, or the farm would open on the
    // reduced copies.
    EXPECT_LE(threshold, QVViewport::getResolutionRate());
    std::set<const engine::Texture*> all = sheets;
    // Both kinds are searched at once. Equality with one set then proves two things: all of its
    // textures are drawn, and none of the other kind is.
    all.insert(copies.begin(), copies.end());
    EXPECT_EQ(drawsFrom(all), sheets) << "at home";
    camera().zoomToSmooth(threshold, 0);
    EXPECT_EQ(drawsFrom(all), sheets);
    // The next float below the threshold is the closest scale that may switch, while the threshold
    // itself still draws from the sheets. The pair pins the comparison as strictly below.
    camera().zoomToSmooth(std::nextafter(threshold, 0.f), 0);
    ASSERT_LT(stage().getScale(), threshold);
    EXPECT_EQ(drawsFrom(all), copies);

    camera().zoomToSmooth(QVViewport::getResolutionRate(), 0);
    EXPECT_EQ(drawsFrom(all), sheets);
    pinchTo(4);
    lift();
    game.wait(2s);
    EXPECT_EQ(drawsFrom(all), copies) << "where a pinch out comes to rest";
}

TEST_P(FarmOnScreen, TheCameraPansGlidesZoomsAndKeepsToTheMap) {
    start();
    const float home = QVViewport::getResolutionRate();
    EXPECT_FLOAT_EQ(stage().getScale(), home);
    // The map opens with cell {1, 12} in the middle of the window, to within a point.
    EXPECT_LT(stage().convertToWorldSpace(QVMap::gridToOpengl({1, 12})).distanceTo(middle()), 1);
    // The stage's position depends on the window's size, so the exact figures are held for this
    // window alone.
    if (window() == Point{1024, 768}) {
        EXPECT_EQ(stage().getPosition(), Point(-2699, -1601));
    }
    game.screenshot(fmt::format("farm-{}", windowName()));

    // A flick glides on after the finger lifts, and slows.
    game.touchDown(middle());
    game.step();
    game.glideTo(middle() + Point(window().x * 0.2f, 0));
    game.touchUp();
    // Four positions, one at the lift and one after each of three frames, give three distances.
    // They must shrink from one to the next, and the last must still be above zero, so the glide
    // slows without stopping dead or turning back.
    std::vector<float> path{stage().getPositionX()};
    for (int frame = 0; frame < 3; ++frame) {
        game.step();
        path.push_back(stage().getPositionX());
    }
    EXPECT_GT(path[1] - path[0], path[2] - path[1]);
    EXPECT_GT(path[2] - path[1], path[3] - path[2]);
    EXPECT_GT(path[3] - path[2], 0);

    // However far the fingers drag, the map covers the window.
    for (const Point way : {Point{0.8f, 0.8f}, Point{-0.8f, -0.8f}}) {
        for (int drag = 0; drag < 12; ++drag) {
            // On a 1024x768 window the reach is (409.6, 307.2), so one drag covers about 819 by
            // 614 points and twelve about 9830 by 7370. That is more than the map measures at
            // scale 1, so the edge is met well before the last drag.
            const Point reach{window().x * way.x * 0.5f, window().y * way.y * 0.5f};
            game.drag(middle() - reach, middle() + reach);
            ASSERT_TRUE(showsOnlyTheMap()) << drag;
        }
        // The check is repeated after the glide has run out, because the map goes on moving after
        // the finger has left.
        game.wait(2s);
        EXPECT_TRUE(showsOnlyTheMap());
    }
    game.screenshot(fmt::format("farm-corner-{}", windowName()));

    // A pinch goes as far as the limits, and the map comes to rest a little within them.
    const float most = camera().getZoomLimitationMax();
    const float least = camera().getZoomLimitationMin();
    // On the 1024 window the fingers part from 100 to 921.6 points. While they are down the scale
    // stands exactly at the limit; it eases back after the lift, to 0.7 of the largest, there
    // about 1.12.
    pinchTo(window().x * 0.9f);
    EXPECT_FLOAT_EQ(stage().getScale(), most);
    lift();
    game.wait(2s);
    EXPECT_NEAR(stage().getScale(), 0.7f * most, 0.001f);
    EXPECT_TRUE(showsOnlyTheMap());

    pinchTo(4);
    EXPECT_FLOAT_EQ(stage().getScale(), least);
    lift();
    game.wait(2s);
    // The smallest scale is eased the other way: 1.3 times 0.27 is about 0.35 on the 1024x768
    // window.
    EXPECT_NEAR(stage().getScale(), 1.3f * least, 0.001f);
    EXPECT_TRUE(showsOnlyTheMap());
    if (window() == Point{1024, 768}) {
        EXPECT_NEAR(least, 0.27f, 0.001f);
        EXPECT_NEAR(most, 1.599f, 0.001f);
    }

    // A double tap on the grass goes back to the scale of the start.
    game.lookAt(kGrass);
    // The point is taken after lookAt, as moving the camera moves the place of a cell on the
    // window.
    const Point grass = game.pointOf(kGrass);
    // Raw touches set the pace of the double tap: the second finger comes down three frames after
    // the first.
    for (int tap = 0; tap < 2; ++tap) {
        game.touchDown(grass);
        game.step();
        game.touchUp();
        game.step(2);
    }
    game.wait(3s);
    EXPECT_FLOAT_EQ(stage().getScale(), home);
    EXPECT_TRUE(showsOnlyTheMap());
}

TEST_P(FarmOnScreen, AWorkshopIsLiftedTurnedDownOnAFieldAndPutDownOnGrass) {
    start();
    const RefPtr<QVIsoEntity> bakery = viewOf(kBakeryId);
    const RefPtr<QVIsoEntity> frontField = viewOf(kFrontFieldId);
    ASSERT_TRUE(bakery && frontField);

    game.lookAt(kBakeryCell);
    game.touchDown(game.pointOf(kBakeryCell));
    // The hold is split in two so that the picture is taken before the lift. Together the waits
    // make 400 ms, which is past the third of a second.
    game.wait(150ms);
    game.screenshot(fmt::format("move-hold-{}", windowName()));
    game.wait(250ms);  // a hold lifts it after about a third of a second
    game.touchUp();
    game.settle();
    // Lifting the finger ends the hold but not the move: the workshop stays lifted on its old
    // cell, with its tint pulsing.
    ASSERT_TRUE(stage().getIsMoving());
    EXPECT_EQ(cellOf(bakery), kBakeryCell);
    const Color3 pulse = tintOf(*bakery);
    EXPECT_LT(pulse.r, 255);
    EXPECT_EQ(pulse, (Color3{pulse.r, pulse.r, pulse.r})) << "grey";

    // Over the field it is red, and it goes back when the finger lifts.
    game.touchDown(game.pointOf(kBakeryCell));
    // The finger goes from {5, 10} to {2, 10}, which brings the bakery over the field at {3, 10}.
    game.glideTo(game.pointOf(Cell{kFieldCell.x - 1, kFieldCell.y}));
    game.step(5);
    EXPECT_TRUE(bakery->getIsGridToRed());
    EXPECT_EQ(tintOf(*bakery), (Color3{255, 128, 128}));
    game.screenshot(fmt::format("move-red-{}", windowName()));
    game.touchUp();
    game.settle();
    EXPECT_EQ(cellOf(bakery), kBakeryCell);
    EXPECT_FALSE(bakery->getIsGridToRed());

    // A few short drags take it to the free spot, where it waits for a touch elsewhere.
    const std::vector<Cell> hops{kBakeryCell, {5, 8}, {7, 6}, kDropCell};
    for (std::size_t hop = 1; hop < hops.size(); ++hop) {
        game.lookAt({(hops[hop - 1].x + hops[hop].x) / 2, (hops[hop - 1].y + hops[hop].y) / 2});
        game.drag(game.pointOf(hops[hop - 1]), game.pointOf(hops[hop]));
        // The next hop takes hold of the workshop at this cell, so a hop that fell short must end
        // the test here.
        ASSERT_EQ(cellOf(bakery), hops[hop]) << hop;
    }
    EXPECT_FALSE(bakery->getIsGridToRed());
    // Putting it down on free cells tells the server nothing yet. The one message goes out when
    // the grass is tapped.
    EXPECT_THAT(game.sent("building/Move"), IsEmpty());

    game.tap(kGrass);
    EXPECT_EQ(game.sent("building/Move").size(), 1u);
    EXPECT_FALSE(stage().getIsMoving());
    // The tiles have to follow the view: the new cell belongs to the bakery and the old one is
    // free for something else.
    EXPECT_EQ(QVTileManager::shared()->getTile(kDropCell.x, kDropCell.y)->getOwner(), bakery.get());
    EXPECT_EQ(QVTileManager::shared()->getTile(kBakeryCell.x, kBakeryCell.y)->getOwner(), nullptr);
    // The field at {8, 8} stands in front of {8, 6}, so the bakery must now be drawn before it. An
    // order kept from the old cell could show the two the wrong way round.
    EXPECT_LT(bakery->getZOrder(), frontField->getZOrder());
    EXPECT_EQ(tintOf(*bakery), colors::kWhite);
    game.lookAt(kDropCell);
    game.screenshot(fmt::format("move-done-{}", windowName()));

    game.restart();
    // The views are looked up again after the restart, as the pointers taken before it belong to
    // the earlier farm. The order of drawing has to come out the same when the farm is loaded as
    // when the move was made.
    const QVIsoEntity* moved = viewOf(kBakeryId);
    ASSERT_TRUE(moved);
    EXPECT_EQ(cellOf(moved), kDropCell);
    EXPECT_LT(moved->getZOrder(), viewOf(kFrontFieldId)->getZOrder());
}

TEST_P(FarmOnScreen, BackClosesTheDialogGoesHomeAndQuitsOnASecondPress) {
    start();
    game.show(QVLanguageLayer::shared());
    ASSERT_TRUE(game.popup());
    game.back();
    EXPECT_FALSE(game.popup());

    QVGameController::shared()->visitNeighbor(kNpcGameUid, "", false);
    game.settle();
    ASSERT_TRUE(QVGameController::shared()->isVisitFriendHome());
    game.back();
    game.settle();
    EXPECT_FALSE(QVGameController::shared()->isVisitFriendHome());
    // The bakery's view proves that the player's own map has been built again, which the flag
    // alone would not.
    ASSERT_TRUE(viewOf(kBakeryId));

    game.back();
    EXPECT_TRUE(game.showsText("twiceToQuit"));
    game.screenshot(fmt::format("back-hint-{}", windowName()));
    // The first press at home gives just the hint. The second comes a second later, while the hint
    // still counts.
    EXPECT_FALSE(game.hasQuit());
    game.wait(1s);
    game.back();
    EXPECT_TRUE(game.hasQuit());
}

// A level reached while a lifted workshop is carried brings its dialog up over the finger. The finger never let the
// workshop go: it goes back to where it stood, still lifted, and the dialog stays.
TEST_P(FarmOnScreen, ALiftedWorkshopCarriedAsADialogComesUpGoesBack) {
    start();
    const RefPtr<QVIsoEntity> bakery = viewOf(kBakeryId);
    ASSERT_TRUE(bakery);
    game.touchLikeAPerson();
    game.lookAt(kBakeryCell);
    game.touchDown(game.pointOf(kBakeryCell));
    game.wait(400ms);
    game.touchUp();
    game.settle();
    ASSERT_TRUE(stage().getIsMoving());

    game.touchDown(game.pointOf(kBakeryCell));
    game.glideTo(game.pointOf(Cell{5, 8}));
    game.step(5);
    // The workshop must really have left its cell, or finding it there at the end would prove
    // nothing.
    ASSERT_NE(cellOf(bakery), kBakeryCell);
    // Gives exactly the experience that is lacking. If the level needs 500 and the player has 420,
    // 80 are added, enough for one level up.
    activePlayer()->updatePlayerData(
        PlayerValue::kExp, QVDatabaseDefault::shared()->levelForKey(game.level())->getLevelupexp() - game.exp());
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVLevelUpLayer1>(); }));
    // The finger lifts after the dialog has come up. That late release must neither put the
    // workshop down nor press anything in the dialog.
    game.touchUp();
    game.settle();
    EXPECT_TRUE(game.popup<QVLevelUpLayer1>());
    EXPECT_EQ(cellOf(bakery), kBakeryCell);
    EXPECT_TRUE(stage().getIsMoving());
    EXPECT_THAT(game.sent("building/Move"), IsEmpty());
    game.touchLikeAPerson(false);
}

// The shapes differ as well as the sizes: 4:3, 16:9 and 3:2. With five tests and three windows
// there are fifteen runs.
INSTANTIATE_TEST_SUITE_P(Windows, FarmOnScreen, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{480, 320}),
                         nameOf);

}  // namespace
}  // namespace Tolvane
