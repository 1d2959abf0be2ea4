/*
 * Drives a running game through touches on the isometric map and checks what the views, the tiles
 * and the server make of them. The fixture starts from a farm emptied down to two buildings and
 * swaps their views for recording ones, so that a test can read which kinds of tap arrived and in
 * what order. Cells are turned into screen points by the game driver, and results are read back as
 * tile owners, view positions, sent commands and the player's stock. Tests that check what the
 * server kept restart the game first. A few call methods of views, of the stage or of a controller
 * directly where no touch is involved.
 */
#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Controller/QVTextureController.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/IsoGrid.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVRewardData.h"
#include "Net/QVNetResult.h"
#include "Scene/Sprite.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "Util/BuildingUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// One id ties together the object placed in the server account, the player's building record and
// the tag under which the view joins the stage. Panning to a building uses the same number.
constexpr int kBakeryId = 900;
constexpr int kFieldId = 901;
// With its corner on {2, 10} the bakery collides with the field at {3, 10}, which the blocked
// moves rely on. Moved to {3, 8} it is clear of the field, and {0, 14} has to stay empty because
// taps there must hit no view.
constexpr Cell kBakeryCell{2, 12};
constexpr Cell kFieldCell{3, 10};
constexpr Cell kFreeCell{3, 8};
constexpr Cell kGrass{0, 14};

// A view with nothing but the base's behaviour, a tall picture, and a memory for taps.
class PlainView : public QVIsoEntity {
public:
    using QVIsoEntity::setSupportDoubleClick;

    void initSkin() override {
        Sprite* picture = QVTextureController::shared()->createSpriteTryFromSheet("320001.png");
        picture->setPosition(0, -48);
        setSkinNode(picture);
        // The rect is far taller than a cell, so the view can also be hit on cells behind its
        // footprint. Shrinking it would break the tests that reach the bakery by way of its
        // picture.
        setDisplayContentRect({getPosition(), Size{200, 400}});
        setContentPositionOffset(-100, 200, true);
        QVIsoEntity::initSkin();
    }
    // Permits the long press to lift either view; the tests that move a building depend on it.
    bool canMove() override { return true; }
    // None of the three handlers calls the base, so a tap leaves a word in the list and does
    // nothing more.
    void onTouch() override { taps.push_back("touch"); }
    void onClick() override { taps.push_back("click"); }
    void onDoubleClick() override { taps.push_back("double"); }

    // Holds the taps in order of arrival. Nothing clears it, so a later check in the same test has
    // to count the earlier taps too.
    std::vector<std::string> taps;
};

class MapStage : public Scenario {
protected:
    // The account is changed before the farm loads, and the views are swapped after it, because
    // the new views are built from the records that the loaded player holds.
    void SetUp() override {
        game.start("grown", [](server::Account& account) {
            // Objects of the prepared farm would occupy tiles that the tests need free, so the
            // list is emptied before the two buildings are placed.
            account.objects() = server::Json::array();
            account.clearWilds();
            account.place(ItemId::kBakery, kBakeryCell.x, kBakeryCell.y, kBakeryId);
            account.place(ItemId::kField, kFieldCell.x, kFieldCell.y, kFieldId);
        });
        bakery = showPlainly(kBakeryId);
        field = showPlainly(kFieldId);
        // A visitor waits in front of the bakery on this farm, and takes the taps on what she covers.
        for (QVIsoEntity* view : stage()->getViews()) {
            if (view->instanceof ("QVIsoPlayerNpc")) view->removeFromParent();
        }
        game.step();
    }

    static QVGameIsoStageLayer* stage() { return QVGameController::shared()->getIsoStage(); }
    // Gives null for a cell that no view has claimed. The tile itself is dereferenced unchecked,
    // so ask only for cells that lie on the map.
    static QVIsoEntity* ownerOf(Cell cell) { return QVTileManager::shared()->getTile(cell.x, cell.y)->getOwner(); }
    // Works from where the view is drawn, not from who owns the tiles. During a move the two can
    // differ, which is why tests check both.
    static Cell cellOf(const Node* view) {
        const GridPoint cell = QVMap::openGlToGrid(view->getPosition());
        return {cell.x, cell.y};
    }

    // Takes away whatever view shows the record, including a plain one from an earlier call, and
    // puts a fresh one in its place. The record must be set before the view is positioned, since
    // the position comes from it.
    static PlainView* showPlainly(int dataId) {
        for (QVIsoEntity* view : stage()->getViews()) {
            if (view->getModel() && view->getModel()->dataid == dataId) view->removeFromParent();
        }
        auto* view = make<PlainView>();
        view->initData(activePlayer()->getBuilding(dataId));
        view->setPositionByModel();
        stage()->addIsoObject(view, ContainerTag::kBuilding, dataId, true);
        return view;
    }

    // The duration decides what the press means: 0 ms is a plain tap, 280 ms still counts as one,
    // and 500 ms lifts a movable building.
    void press(Point point, GameDriver::Duration time) {
        game.touchDown(point);
        game.wait(time);
        game.touchUp();
    }
    // The building stays lifted after the finger is gone. It takes a further touch to drag it, or
    // a tap elsewhere to set it down.
    void liftBakery() { press(game.pointOf(kBakeryCell), 500ms); }

    // These references keep a view alive after it has left the stage, so a test may remove it and
    // still ask it questions.
    RefPtr<PlainView> bakery;
    RefPtr<PlainView> field;
};

TEST_F(MapStage, ATapFindsAViewByItsFootprintThenByItsPicture) {
    game.tap(kFieldCell);
    EXPECT_THAT(field->taps, ElementsAre("click"));
    // Behind it, under its picture.
    game.tap(Cell{kBakeryCell.x - 1, kBakeryCell.y - 1});
    EXPECT_THAT(bakery->taps, ElementsAre("click"));

    game.tap(kGrass);
    // A drag of 60 points that starts on the bakery is neither a tap nor a lift, so the list still
    // holds the single click from before.
    game.drag(game.pointOf(kBakeryCell), game.pointOf(kBakeryCell) + Point{60, 0});
    EXPECT_THAT(bakery->taps, ElementsAre("click"));
    EXPECT_FALSE(stage()->getIsMoving());
}

// A click of a mouse lasts 60 to 300 ms, which is longer than the 100 ms after which a press selects the view.
TEST_F(MapStage, APersonsClickOfAnyLengthUpToTheLiftIsATap) {
    game.touchLikeAPerson();
    int clicks = 0;
    for (const GameDriver::Duration held : {30ms, 60ms, 120ms, 200ms, 250ms, 280ms}) {
        press(game.pointOf(kBakeryCell), held);
        game.wait(400ms);
        // The counter goes up inside the comparison, so each press must add exactly one click.
        // After six durations it stands at 6, the number the last check expects to find unchanged.
        EXPECT_EQ(std::ranges::count(bakery->taps, "click"), ++clicks) << "held " << held.count() << " ms";
        EXPECT_FALSE(stage()->getIsMoving());
    }
    // Longer, it lifts the building and is no tap; a finger that drifts off is none either.
    press(game.pointOf(kBakeryCell), 500ms);
    EXPECT_TRUE(stage()->getIsMoving());
    // Sets the lifted bakery down again, so that the next press starts from rest.
    game.tap(kGrass);
    game.touchDown(game.pointOf(kBakeryCell));
    // At 150 ms the view is already selected but not yet lifted, so the drift that follows has to
    // cancel a press that was under way.
    game.wait(150ms);
    game.glideTo(game.pointOf(kBakeryCell) + Point{40, 0});
    game.touchUp();
    game.wait(400ms);
    EXPECT_EQ(std::ranges::count(bakery->taps, "click"), clicks);
}

TEST_F(MapStage, TheTilesAnswerAPickTooAndAPanCentresAView) {
    const auto pickAt = [&](Cell cell) {
        // Picking works in the stage's own coordinates, whereas the driver gives screen points.
        // Without the conversion the result would depend on how far the map is scrolled.
        return stage()->getObjectByPoint(stage()->convertToNodeSpace(game.pointOf(cell)));
    };
    EXPECT_EQ(pickAt(kFieldCell), field.get());
    EXPECT_EQ(pickAt({kBakeryCell.x - 1, kBakeryCell.y - 1}), bakery.get());
    EXPECT_EQ(pickAt(kGrass), nullptr);

    bool hasArrived = false;
    stage()->panMap(kFieldId, Callback::create([&] { hasArrived = true; }));
    game.wait(1s);
    EXPECT_TRUE(hasArrived);
    // Measured on the screen, since panning moves the stage and leaves the field's position within
    // it alone. The view may be off the middle by less than one point.
    EXPECT_LT(stage()->convertToWorldSpace(field->getPosition()).distanceTo({512, 384}), 1);
}

TEST_F(MapStage, TheGridOutlinesTheCells) {
    // Halfway between the points of cells {0, 14} and {1, 14} lies the border they share, where a
    // grid line must run.
    const Point edge = lerp(game.pointOf(kGrass), game.pointOf(Cell{kGrass.x + 1, kGrass.y}), 0.5f);
    const auto isLineAtEdge = [&] {
        const Canvas& screen = game.drawScreen();
        // Looks one pixel above and below as well, so that rounding of the edge does not decide
        // the outcome.
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int dy) {
            return screen.colorAt(edge + Point{0, dy}).b == 255;
        });
    };
    // Checked before the grid is added, as proof that the ground does not already have full blue
    // there.
    EXPECT_FALSE(isLineAtEdge());
    stage()->getGridLayer()->addChild(make<IsoGrid>());
    EXPECT_TRUE(isLineAtEdge());
}

TEST_F(MapStage, ALongLinkNeedsItsGapFreeAndClaimsIt) {
    using Links = QVIsoDecLinkController;
    constexpr int kFence = 230052;
    game.editAccount([](server::Account& account) {
        account.place(kFence, kFieldCell.x - 2, kFieldCell.y);
        account.place(kFence, kFieldCell.x - 2, kFieldCell.y + 3);
    });
    // The edit is made in the account on the server, and the fences reach the map when the farm is
    // loaded again.
    game.restart();
    const GridPoint first{kFieldCell.x - 2, kFieldCell.y};
    // The fences stand at {1, 10} and {1, 13}, which leaves {1, 11} and {1, 12} as the gap between
    // them.
    auto* second = dynamic_cast<QVIsoDecoration*>(ownerOf({first.x, first.y + 3}));
    EXPECT_TRUE(Links::grid_judge(second, first, Links::Axis::Y));
    EXPECT_FALSE(Links::grid_judge(second, first, Links::Axis::X));  // the field is in the way

    // With false as the last argument the second fence takes the gap, so {1, 11} becomes its own
    // while {0, 13}, off the line, stays free. The same call with true gives the gap back.
    Links::setIsoTile(true, false, second, false);
    EXPECT_EQ(ownerOf({first.x, first.y + 1}), second);
    EXPECT_EQ(ownerOf({first.x - 1, first.y + 3}), nullptr);
    Links::setIsoTile(true, false, second, true);
    EXPECT_EQ(ownerOf({first.x, first.y + 1}), nullptr);
}

TEST_F(MapStage, ADoubleTapViewWaitsForTheSecondTap) {
    field->setSupportDoubleClick(true);
    press(game.pointOf(kFieldCell), 0ms);
    EXPECT_THAT(field->taps, ElementsAre("touch"));
    game.wait(400ms);
    press(game.pointOf(kFieldCell), 0ms);
    game.wait(100ms);
    press(game.pointOf(kFieldCell), 0ms);
    game.wait(400ms);
    // The lone press gives a touch at once and its click only after the wait. The pair 100 ms
    // apart gives one touch and one double: its second press adds neither a touch nor a click.
    EXPECT_THAT(field->taps, ElementsAre("touch", "click", "touch", "double"));
}

TEST_F(MapStage, AMovedBuildingIsSentOnceAndIsThereAfterARestart) {
    press(game.pointOf(kBakeryCell), 200ms);  // an abandoned press must not count towards the next
    // Grabbed by the cell beside its corner, the bakery must not jump to put its corner under the
    // finger.
    press(game.pointOf(Cell{kBakeryCell.x + 1, kBakeryCell.y}), 500ms);
    ASSERT_TRUE(stage()->getIsMoving());
    EXPECT_EQ(cellOf(bakery), kBakeryCell);

    game.touchDown(game.pointOf(kBakeryCell));
    game.glideTo(game.pointOf(Cell{2, 11}));
    game.glideTo(game.pointOf(Cell{2, 10}));
    game.step(5);
    EXPECT_TRUE(bakery->getIsGridToRed());
    game.screenshot("move-blocked");
    // Letting go on a blocked spot puts the bakery back on {2, 12} and clears the red, but does
    // not end the move: the next drag takes it up without another long press.
    game.touchUp();
    EXPECT_EQ(cellOf(bakery), kBakeryCell);
    EXPECT_FALSE(bakery->getIsGridToRed());

    game.lookAt(kFieldCell);
    game.dragCells({kBakeryCell, kFreeCell});
    // Dropping the bakery on a free cell is not final. The command goes out once the tap on the
    // grass confirms the place, and the tiles are checked after that.
    EXPECT_THAT(game.sent("building/Move"), IsEmpty());
    game.tap(kGrass);
    EXPECT_EQ(game.sent("building/Move").size(), 1u);
    EXPECT_EQ(ownerOf(kFreeCell), bakery);
    EXPECT_EQ(ownerOf(kBakeryCell), nullptr);
    // Row 8 lies behind row 10, so the moved bakery has to be drawn before the field.
    EXPECT_LT(bakery->getZOrder(), field->getZOrder());

    // Lets go of the old views before the restart, so that the test does not keep them alive
    // beyond the stage they belonged to.
    bakery = field = nullptr;
    game.restart();
    const QVEntity* record = activePlayer()->getBuilding(kBakeryId);
    EXPECT_EQ((Cell{record->iso_x, record->iso_y}), kFreeCell);
}

TEST_F(MapStage, ASecondFingerCannotPutABuildingOnAnother) {
    liftBakery();
    game.touchDown(game.pointOf(kBakeryCell));
    game.glideTo(game.pointOf(Cell{2, 10}));
    // The second finger lands while the bakery hovers over the field. That ends the move, and
    // since the spot is blocked, the bakery goes home and the field keeps its tile.
    game.touchDown(game.pointOf(kGrass), 1);
    EXPECT_FALSE(stage()->getIsMoving());
    EXPECT_EQ(cellOf(bakery), kBakeryCell);
    EXPECT_EQ(ownerOf(kFieldCell), field);
}

TEST_F(MapStage, AFingerAtTheEdgeScrollsTheMapUnderTheLiftedBuilding) {
    liftBakery();
    game.touchDown(game.pointOf(kBakeryCell));
    game.touchMove({1024, 384});
    // Read after the finger has reached the edge, so only the scrolling of the next five steps is
    // measured: 200 points, or 40 a step on average.
    const Point before = stage()->getPosition();
    game.step(5);
    EXPECT_EQ(stage()->getPosition(), before - Point(200, 0));
    game.touchUp();
    game.step(5);
    EXPECT_EQ(stage()->getPosition(), before - Point(200, 0));
}

TEST_F(MapStage, AReloadAbandonsAMoveWithoutACommand) {
    liftBakery();
    QVGameController::shared()->goHome();
    game.settle();
    // Such a tap normally confirms a move. After the reload there must be nothing left to confirm,
    // and no second bakery left over in the layer for lifted views.
    game.tap(kGrass);
    EXPECT_THAT(game.sent("building/Move"), IsEmpty());
    EXPECT_EQ(stage()->getEntitiesByItemId(ItemId::kBakery).size(), 1u);
    EXPECT_EQ(stage()->getMovableLayer()->getChildrenCount(), 0);
}

TEST_F(MapStage, AShopItemClaimsNoTileAndIsTurnedDownOnATakenSpot) {
    // The field takes {0, 0} so that a claim made there by the unplaced item would show up as a
    // change of owner.
    field->moveToGrid(0, 0);
    field->initTiles();
    const RefPtr<PlainView> item = makeRef<PlainView>();
    item->initDataUnplaced(QVPlayer::createQVEntityByItemId(ItemId::kField));
    EXPECT_EQ(ownerOf({0, 0}), field);

    // As the shop hands over a drag that began on it.
    QVGlobalData::shared()->touchInShop = true;
    // The flag has to be up at the moment the finger goes down, and is lowered before the item is
    // put under the cursor.
    game.touchDown({512, 300});
    QVGlobalData::shared()->touchInShop = false;
    QVGlobalData::shared()->shopItemPicked = true;
    UIUtil::addChildToLayer(ContainerTag::kMovable, item, ContainerTag::kShopItem);
    UIUtil::setCursorDragging(true);
    stage()->setIsBuy(true);

    game.glideTo(game.pointOf(kBakeryCell));
    EXPECT_TRUE(item->getIsGridToRed());
    game.touchUp();
    game.step();
    EXPECT_TRUE(game.showsText("putInRightPlace"));
    // The refused item has left the layer. The test's own reference is what keeps it alive to be
    // asked for its parent.
    EXPECT_EQ(item->getParent(), nullptr);
    EXPECT_EQ(ownerOf({0, 0}), field);
}

TEST_F(MapStage, AFootprintTurnsWithItsRecordAndIsListedWhileOffTheTiles) {
    QVBuildingDefault longHouse;
    // Two by three cells in the record become three by two on the map once the direction is "1",
    // hence the rect {2, 12, 3, 2}.
    longHouse.grid = {"", 2, 3};
    bakery->getModel()->buildingRecord = &longHouse;
    bakery->getModel()->direction = "1";
    EXPECT_EQ(bakery->getIsoRect(), (QVRect{2, 12, 3, 2}));
    EXPECT_TRUE(bakery->checkOver(6, 12, 1));
    EXPECT_FALSE(bakery->checkOver(0, 12, 1));

    bakery->moveToGrid(QVMap::MAPTILE_MAX_X - 1, 0);
    bakery->initTiles();
    // Claiming twice must not list the view twice among those off the tiles, or the removal below
    // could leave one entry behind.
    bakery->initTiles();
    // From the last column a footprint three wide reaches beyond the map. The part on the map owns
    // its tiles, and the rest is found through the stage's list of outer cells.
    EXPECT_EQ(ownerOf({QVMap::MAPTILE_MAX_X - 1, 1}), bakery);
    EXPECT_EQ(stage()->getIsoOutTiles({QVMap::MAPTILE_MAX_X, 0}), bakery);
    bakery->removeFromParent();
    EXPECT_EQ(ownerOf({QVMap::MAPTILE_MAX_X - 1, 1}), nullptr);
    EXPECT_THAT(stage()->getOutTileArray(), testing::Not(testing::Contains(bakery)));
    EXPECT_EQ(QVGameIsoStageLayer::adjustGrid({-3, 7}, 2), (GridPoint{-2, 6}));
}

TEST_F(MapStage, GoodsAreFiledWhenTheyTakeOffAndMoneyWhenItLands) {
    const int wheat = game.stock(ItemId::kWheat);
    const int coins = game.coins();
    const int exp = game.exp();
    Dictionary* find = Reward::amount("item_id", ItemId::kWheat);
    find->setInt("num", 2);
    Dictionary* data = Dictionary::create();
    data->set("randReward", find);
    Dictionary* reply = Dictionary::create();
    reply->set("data", data);

    bakery->harvestCallBack(QVNetResult::create(kNetSuccess, reply));
    // The false keeps these 50 out of the stock: the icon flies, yet only the 2 from the reply are
    // added.
    field->flyReward(Reward::item(ItemId::kWheat, 50), false);
    field->flyReward(Reward::amount(Reward::kExp, 0));
    field->flyReward(Reward::amount(Reward::kExp, 2));
    field->flyReward(Reward::amount(Reward::kCoin, 3));  // its icon has the same tag as the last
    const Node* loot = UIUtil::getContainerByTag(ContainerTag::kLoot);
    // Wheat from the reply, the 50 wheat, the experience and the coins make four icons. The reward
    // of zero experience launches none.
    EXPECT_EQ(loot->getChildrenCount(), 4);
    EXPECT_EQ(game.stock(ItemId::kWheat), wheat + 2);
    EXPECT_EQ(game.coins(), coins);
    game.wait(700ms);
    game.screenshot("reward-flights");

    // Takes away the view that the rewards flew from while they are in the air. The coins and the
    // experience must be credited on landing all the same.
    field->removeFromParent();
    game.wait(1s);
    EXPECT_EQ(game.coins(), coins + 3);
    EXPECT_EQ(game.exp(), exp + 2);
    EXPECT_EQ(loot->getChildrenCount(), 0);
    EXPECT_THAT(gameSession()->savedCropTotals, IsEmpty());
}

TEST_F(MapStage, ABundleFliesItsAmountsButCreditsNothing) {
    const int coins = game.coins();
    int landings = 0;
    auto* bundle = make<QVRewardData>();
    bundle->setCoin(5);
    bundle->setCharm(1);
    bundle->setExp(-1);
    bundle->setCallback(Callback::create([&landings] { ++landings; }));
    BuildingUtil::buildingCollect(bundle);
    game.wait(1500ms);
    // The coins and the charm land once each, while the negative experience does not fly. The
    // callback runs for each landing, not once for the bundle.
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(game.coins(), coins);
}

TEST_F(MapStage, OnASmallScreenOnlyWhatIsInSightIsBuiltAtOnce) {
    // Must be set before the views are made again, since those from the set-up were built without
    // it.
    QVGlobalData::shared()->config.lazySkin = true;
    // Moving the old view also serves the new one, which takes its place from the same record and
    // so starts far out of sight.
    field->moveToGrid(-10, -10);
    bakery = showPlainly(kBakeryId);
    field = showPlainly(kFieldId);
    game.step();
    EXPECT_TRUE(bakery->isSkinInitialized());
    EXPECT_FALSE(field->isSkinInitialized());
    game.step(2);
    EXPECT_TRUE(field->isSkinInitialized());
}

TEST_F(MapStage, OnlyAFriendWithEnergyMayStealFromAFieldAndOnlyOnce) {
    QVPlayer* owner = QVPlayer::create();
    owner->gameuid = 777;
    owner->uid = "owner";
    QVGameController::shared()->setNeighbor(owner);
    activePlayer()->visit_energy = 1;
    EXPECT_FALSE(field->canThief());
    gameSession()->addFriendPlayer(owner);
    EXPECT_TRUE(field->canThief());
    field->getModel()->state = 1;
    EXPECT_FALSE(field->canThief());
    // Put back first, so that the missing energy alone explains the last refusal.
    field->getModel()->state = 0;
    activePlayer()->visit_energy = 0;
    EXPECT_FALSE(field->canThief());
}

TEST_F(MapStage, InputsFlyInOneAfterAnother) {
    bakery->flyInputs({"320001:3", "100003:1"});
    // The tag is the item's id plus its count: 320001 + 3 here, and 100003 + 1 for the second
    // input, which must not start before the first is through.
    EXPECT_NE(stage()->getAnimationLayer()->getChildByTag(320004), nullptr);
    EXPECT_EQ(stage()->getAnimationLayer()->getChildrenCount(), 1);
    game.wait(2s);
    EXPECT_NE(stage()->getAnimationLayer()->getChildByTag(100004), nullptr);
    game.wait(2s);
    EXPECT_EQ(stage()->getAnimationLayer()->getChildrenCount(), 0);
}

TEST_F(MapStage, ALevelGateSpeaksOnlyBelowItsLevel) {
    const std::string locked = "Unlocks at level " + std::to_string(game.level() + 1);
    EXPECT_FALSE(QVIsoEntity::levelCheck_function(game.level(), "Trains"));
    EXPECT_TRUE(QVIsoEntity::levelCheck(game.level() + 1));
    game.step();
    EXPECT_TRUE(game.showsText(locked));
}

TEST_F(MapStage, AnItemIsFiledUnderTheRewardKeyOfItsKind) {
    Dictionary* reward = Dictionary::create();
    for (const char* item : {"100035", "100020", "320001", "230013", "1"})
        QVIsoEntity::onDealwithRewardDic(reward, item, 5);
    // Five items leave three keys, so an item may share a key or be dropped. The amount is not
    // always copied either: 5 was passed, yet visitEnerge holds 3.
    EXPECT_THAT(reward->keys(), ElementsAre("visitEnerge", "points", "packageReward"));
    EXPECT_EQ(reward->intValue("visitEnerge"), 3);
    EXPECT_EQ(reward->section("packageReward").intValue(ItemId::kWheat), 5);
}

}  // namespace
}  // namespace Tolvane
