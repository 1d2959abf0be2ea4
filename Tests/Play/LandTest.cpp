/*
 * Plays the farm's land from the player's side: trees, rocks, mushrooms, fences, the mine, chests,
 * parcels, pests and monkeys. Tests that need a farm first write an account on the test server and
 * start the client on it, then tap and drag through the shared driver, or call a view directly
 * where a gesture would be awkward. Results are read from the views, the session and the requests
 * sent. Many tests then restart and read again, so that a change which existed only in the client
 * shows up as a difference. The two spot search tests run the search alone, on fixed random draws.
 */
#include <cmath>

#include "Account.h"
#include "Controller/CursorController.h"
#include "Controller/QVChestManager.h"
#include "Controller/QVExpanedWallController.h"
#include "Controller/QVGameController.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Controller/QVMonkeyManager.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Database/Records.h"
#include "GameData.h"
#include "GameServer.h"
#include "Lists.h"
#include "Map/FreeSpotSearch.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVFruit.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Support/Scenario.h"
#include "Util/QVUtilies.h"
#include "Util/Reward.h"
#include "View/Dlg/Chest/CashChestUI.h"
#include "View/Dlg/Chest/ChestUI.h"
#include "View/Dlg/Chest/QVChestNotFindLayer.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/EnlargeHome/EnlargeHome.h"
#include "View/Dlg/Facebook/FacebookReward.h"
#include "View/Dlg/Notice/QVLevelOpenLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoActivityGarbage.h"
#include "View/Iso/QVIsoChest.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoFruit.h"
#include "View/Iso/QVIsoGarbage.h"
#include "View/Iso/QVIsoHitAnimal.h"
#include "View/Iso/QVIsoMine.h"
#include "View/Iso/QVIsoMonkey.h"
#include "View/Iso/QVisoExWall.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVMineNode.h"

namespace Tolvane {
namespace {

using namespace support;
using server::Account;

constexpr int kAppleTree = 210001;
constexpr int kApple = 310001;
constexpr int kSaw = 100011;
constexpr int kPickaxe = 100012;
constexpr int kShears = 100016;
// The trees stand at kSpot itself. The mine is placed at {-3, -10}, so kMine is a cell one further
// along both axes, where a tap still lands on it.
constexpr Cell kSpot{5, 8};
constexpr Cell kMine{-2, -9};

// Fixture for the land tests. A test calls startBare or startWithChest before it touches the map,
// since the helpers below expect a running client with its popups closed.
class Land : public Scenario {
protected:
    // A farm with nothing on it but its storages and the wilds.
    void startBare(int level, const std::function<void(Account&)>& edit = {}) {
        game.start("grown", [&](Account& account) {
            // Only the two storages stay, because harvests and finds need somewhere to go. With
            // the package emptied too, a later stock count is exactly what the test granted or
            // earned.
            account.objects().removeIf([](const server::Json& object) {
                return object["itemid"].toInt() != ItemId::kSeedStorage &&
                       object["itemid"].toInt() != ItemId::kMaterialStorage;
            });
            account["garbages"] = server::Json::array();
            account["package"] = server::Json::object();
            account.setLevel(level);
            account.set(server::kCash, 100);
            account.set(server::kCoins, 50000);
            // The test's own edit runs last, so it can override the defaults: startWithChest
            // relies on this to replace the 100 cash.
            if (edit) edit(account);
        });
        game.closePopups();
    }

    // Reloads the client from the account, with the given time passed in between. Views belong to
    // the old stage, so look them up again afterwards instead of keeping pointers across the call.
    void restart(GameDriver::Duration away = {}) {
        game.restart(away);
        game.closePopups();
    }

    void visit(int gameUid) {
        QVGameController::shared()->visitNeighbor(gameUid, "", false);
        game.settle();
        game.wait(1s);
    }

    // Returns the first view of the type, or of one derived from it, that passes the filter, in
    // the stage's own order; without a filter the first of the type wins. The result is null when
    // there is none, which tests also use to check that something has gone.
    template <class View>
    static View* view(const std::function<bool(View&)>& fits = {}) {
        for (QVIsoEntity* each : QVGameController::shared()->getIsoStage()->getViews()) {
            if (auto* match = dynamic_cast<View*>(each); match && (!fits || fits(*match))) return match;
        }
        return nullptr;
    }

    static Cell cellOf(const QVIsoEntity* entity) { return {entity->getIsoRect().x, entity->getIsoRect().y}; }
    static QVTile* tile(Cell cell) { return QVTileManager::shared()->getTile(cell.x, cell.y); }

    // Lifts the tool 40 units off the menu, then carries it to the target and 8 units to either
    // side before letting go there. The tool's menu must already be open, or there is nothing to
    // find.
    void dragToolTo(const std::string& tool, Point target) {
        const Point from = game.pointOf(game.find(tool));
        game.drag({from, from + Point{0, 40}, target, target + Point{8, 0}, target - Point{8, 0}, target});
    }

    // The bounding box is in the parent's coordinates, so it is the parent that converts it to the
    // screen.
    Point crownOf(QVIsoFruit* tree) { return tree->getParent()->convertToWorldSpace(tree->getBoundBox().center()); }

    // Answers how many fruits there were.
    int pickAll() {
        // Works on the first fruit tree found, which must stand at kSpot because that is the cell
        // tapped.
        const Node* fruits = view<QVIsoFruit>()->getFruitLayer();
        const int hanging = fruits->getChildrenCount();
        // The number of tries is capped at the first count, so a pick that takes nothing ends in a
        // failed expectation and not in an endless loop. Each try opens the menu anew and aims at
        // whichever fruit is now first.
        for (int tries = 0; tries < hanging && fruits->getChildrenCount() > 0; ++tries) {
            game.wait(1s);
            game.tap(kSpot);
            dragToolTo("210001_harvest", game.pointOf(fruits->getChildren()[0]));
        }
        // This is the count before picking, not the number picked; the stock checks in the tests
        // cover the latter.
        return hanging;
    }

    void startWithChest(int level, const char* free, int cash = 100) {
        startBare(level, [&](Account& account) {
            account.set(server::kCash, cash);
            // Two prize lists are set. The owner's chest is expected to pay 2 of 100031, and the
            // friend's chest 70 coins, the figure 100021 has in the second list.
            account["boxData"] = {
                {"item", "100020:5,100031:2,100021:300,1"}, {"free", free}, {"fitem", "100021:70,100031:2,100020:5,0"}};
        });
    }

    void tapChest() {
        game.lookAt(cellOf(view<QVIsoChest>()));
        // Clicks the view itself and not the screen. A chest must be on the stage, for the lookup
        // is used unchecked.
        view<QVIsoChest>()->onClick();
        game.settle();
    }
};

// The crops are 2, 3 and 4 apples, after which the tree withers. Revived, it bears 4 more, and
// then the saw removes it.
TEST_F(Land, AFruitTreeBearsThreeCropsWithersIsRevivedAndIsFelled) {
    startBare(25, [](Account& account) {
        account.place(kAppleTree, kSpot.x, kSpot.y)["plant_time"] = account.now();
        account.set(kSaw, 1);
    });
    const int exp = game.exp();
    game.tap(kSpot);
    game.screenshot("fruit-growing");
    view<QVIsoFruit>()->speedUpProducing(4);
    game.settle();
    EXPECT_EQ(pickAll(), 2);
    game.skip(3h);
    EXPECT_EQ(pickAll(), 3);
    // The third crop ripens while the client is closed, so ripeness has to be worked out from the
    // account's times on loading.
    restart(3h);
    game.lookAt(kSpot);
    game.screenshot("fruit-ripe");
    EXPECT_EQ(pickAll(), 4);
    ASSERT_EQ(view<QVIsoFruit>()->getTreeState(), "Wither");

    game.tap(kSpot);
    dragToolTo("210001_relive", crownOf(view<QVIsoFruit>()));
    EXPECT_EQ(game.sent("building/FruitReqRevive").size(), 1u);
    game.screenshot("fruit-asking");
    restart(1h);
    // 2 + 3 + 4 = 9 apples at 7 experience each. The cash is 100 less the 4 passed to
    // speedUpProducing; reviving adds no cost of its own.
    EXPECT_EQ(game.stock(kApple), 9);
    EXPECT_EQ(game.exp(), exp + 9 * 7);
    EXPECT_EQ(game.cash(), 96);
    game.lookAt(kSpot);
    EXPECT_TRUE(game.shows("thankCard"));
    game.screenshot("fruit-thanks");
    game.tap(kSpot);
    game.skip(3h);
    EXPECT_EQ(pickAll(), 4);

    game.tap(kSpot);
    // Having been revived once, the tree no longer offers that tool.
    EXPECT_FALSE(game.shows("210001_relive"));
    dragToolTo(std::to_string(kSaw), crownOf(view<QVIsoFruit>()));
    game.waitUntil([] { return !view<QVIsoFruit>(); });
    EXPECT_EQ(tile(kSpot)->getOwner(), nullptr);
    // Gives the experience for felling time to arrive before it is noted; the restart must then
    // load the same figure.
    game.wait(3s);
    const int expAfter = game.exp();
    restart();
    EXPECT_EQ(view<QVIsoFruit>(), nullptr);
    EXPECT_EQ(game.stock(kSaw), 0);
    EXPECT_EQ(game.exp(), expAfter);
}

TEST_F(Land, AStolenFruitIsTakenBackOutOfTheHarvest) {
    startBare(25, [](Account& account) {
        // The first crop is 2 apples, as the test above shows, but in this state only 1 may remain
        // in stock. It is checked before and after the restart, so client and account have to
        // agree.
        account.place(kAppleTree, kSpot.x, kSpot.y).merge({{"plant_time", account.now() - 86400}, {"state", 1}});
    });
    game.lookAt(kSpot);
    pickAll();
    EXPECT_EQ(game.stock(kApple), 1);
    restart();
    EXPECT_EQ(game.stock(kApple), 1);
}

TEST_F(Land, AToolThatStopsDeadOnAFruitPicksItUnlessTheSiloIsFull) {
    startBare(25, [](Account& account) {
        account.place(kAppleTree, kSpot.x, kSpot.y)["plant_time"] = account.now() - 86400;
        // Leaves room for exactly one more item in the silo: the first apple fits and the second
        // finds it full.
        account.set(ItemId::kWheat, account.player()["seed_max"].toInt() - 1);
    });
    game.tap(kSpot);
    const QVIsoFruit* tree = view<QVIsoFruit>();
    const Point trunk = tree->getParent()->convertToWorldSpace(tree->getBoundBox().origin + Point{15, 15});
    const Point basket = game.pointOf(game.find("210001_harvest"));
    // The touch is driven by hand, as both darts belong to one drag and the finger may not lift
    // between them.
    game.touchDown(basket);
    game.glideTo(basket + Point{0, 40});
    game.touchMove(trunk - Point{60, 60});
    // Rests, then jumps to the trunk and straight on to a fruit, without the wiggle of dragToolTo.
    // The fruit is looked up on each call because the one picked by the first dart is gone by the
    // second.
    const auto dartAtAFruit = [&] {
        game.wait(200ms);
        game.touchMove(trunk);
        game.touchMove(game.pointOf(tree->getFruitLayer()->getChildren()[0]));
    };
    dartAtAFruit();
    game.wait(200ms);
    EXPECT_EQ(game.stock(kApple), 1);
    dartAtAFruit();
    game.touchUp();
    game.settle();
    EXPECT_EQ(game.stock(kApple), 1);
    EXPECT_TRUE(game.showsText("seedStorageFullToClick"));
}

TEST_F(Land, TheHornPostsARequestOnceOrAsksForAFacebookAccount) {
    startBare(25, [](Account& account) {
        account.place(kAppleTree, kSpot.x, kSpot.y).merge({{"harvest_cnt", 9}, {"helped_state", 1}});
        account["activityGarbages"].push({{"dataid", 1}, {"helped_state", 0}});
    });
    game.tap(kSpot);
    dragToolTo("210001_horn", crownOf(view<QVIsoFruit>()));
    // Before the login the horn leads to the account prompt.
    EXPECT_NE(game.popup<FacebookReward>(), nullptr);
    game.closePopups();

    // No menu offers the tool that asks for help with a mushroom, so it is swapped in under the finger.
    auto* mushroom = view<QVIsoActivityGarbage>();
    game.tap(cellOf(mushroom));
    const Point shears = game.pointOf(game.find(std::to_string(kShears)));
    gameSession()->updatePackageItemCountById(kShears, 1);
    game.touchDown(shears);
    // The swap has to follow touchDown, which picks up the shears and makes them the current tool;
    // the release then acts with the Revive tool.
    CursorController::shared()->setCurrentTool(GameTool::create(mushroom, nullptr, ToolKind::Revive));
    game.glideTo(game.pointOf(cellOf(mushroom)));
    game.touchUp();
    game.settle();
    EXPECT_TRUE(game.shows("MushroomTree_relive"));

    restart();
    QVUtilies::fbLogin();
    game.settle();
    game.closePopups();
    // The horn is blown twice on the same mushroom, yet just one post may come of it. The cell is
    // looked up each time from the current view.
    for (int blow = 0; blow < 2; ++blow) {
        const Cell cell = cellOf(view<QVIsoActivityGarbage>());
        game.tap(cell);
        game.dragTool("210001_horn", {cell});
        game.closePopups();
    }
    const auto posts = game.javaCalls("publishFeedDialog");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0][1], game.translate("mushroomFeedTitle"));
    EXPECT_THAT(posts[0][4], testing::HasSubstr("feed_MushroomTree"));
    game.screenshot("mushroom-horn");
}

TEST_F(Land, AVisitorRevivesATreeAndStealsFromAnotherOnce) {
    startBare(40);
    const int charm = activePlayer()->charmValue;
    // The friend data is loaded before the visit.
    QVGameController::shared()->doLoadFriendData(true);
    game.settle();
    visit(4009);
    auto* withered = view<QVIsoFruit>([](QVIsoFruit& tree) { return tree.getModel()->isWithered(); });
    ASSERT_NE(withered, nullptr);
    game.tap(cellOf(withered));
    EXPECT_NE(withered->getTreeState(), "Wither");

    // Lets fruit ripen on the friend's trees. The search below leaves out the tree just revived,
    // so the theft is tried on another one.
    game.skip(12h);
    const int energyBefore = activePlayer()->visit_energy;
    auto* ripe = view<QVIsoFruit>([&](QVIsoFruit& tree) { return &tree != withered && tree.canThief(); });
    ASSERT_NE(ripe, nullptr);
    game.lookAt(cellOf(ripe));
    game.wait(2s);
    // The second attempt must be turned away with a message: one request is sent and one point of
    // energy spent for the two drags.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ClickTips::shared()->show(ripe);
        game.settle();
        dragToolTo("thief_Harvest", game.pointOf(ripe->getFruitLayer()->getChildren()[0]));
    }
    EXPECT_TRUE(game.showsText("stateNot"));
    EXPECT_EQ(game.sent("building/FruitFriendHarvest").size(), 1u);
    EXPECT_EQ(activePlayer()->visit_energy, energyBefore - 1);
    const int fruit = toInt(ripe->getBuildingRecord()->output_id);
    restart();
    // Back home the stolen fruit is in stock, and charm has risen by 1 over the whole visit.
    EXPECT_EQ(game.stock(fruit), 1);
    EXPECT_EQ(activePlayer()->charmValue, charm + 1);
}

TEST_F(Land, ARockNeedsLevelFiveAndIsClearedWithItsToolOrWithCash) {
    // Rocks are found by record name, so no cell is fixed here. Once a rock is cleared the same
    // call yields another.
    const auto rock = [] {
        return view<QVIsoGarbage>(
            [](QVIsoGarbage& wild) { return wild.getModel()->garbageRecord->name == "SmallStone"; });
    };
    startBare(4, [](Account& account) { account.set(kPickaxe, 1); });
    const Cell first = cellOf(rock());
    game.tap(first);
    EXPECT_FALSE(game.shows(std::to_string(kPickaxe)));
    EXPECT_TRUE(QVLevelOpenLayer::shared()->getIsShow());
    EXPECT_TRUE(game.showsText("levelInfo_garbage"));
    game.screenshot("rock-level-bubble");

    // The level is changed on the server's account, so the client learns of it only through the
    // restart.
    game.editAccount([](Account& account) { account.setLevel(5); });
    restart();
    const int exp = game.exp();
    game.tap(first);
    game.screenshot("rock-menu");
    game.dragTool(std::to_string(kPickaxe), {first});
    game.waitUntil([&] { return game.exp() == exp + 8; });

    const Cell second = cellOf(rock());
    game.tap(second);
    // The one pickaxe went on the first rock. Pressing the tool with none in stock offers to buy
    // it, and accepting clears the rock at once.
    game.press(std::to_string(kPickaxe));
    ASSERT_NE(game.popup<QVWarnLayer>(), nullptr);
    game.press("onBuyClick");
    game.waitUntil([&] { return game.exp() == exp + 16; });
    restart();
    EXPECT_EQ(tile(first)->getOwner(), nullptr);
    EXPECT_EQ(tile(second)->getOwner(), nullptr);
    // Two rocks at 8 experience each; the pickaxe bought for the second cost 4 of the 100 cash and
    // is used up as well.
    EXPECT_EQ(game.exp(), exp + 16);
    EXPECT_EQ(game.cash(), 96);
    EXPECT_EQ(game.stock(kPickaxe), 0);
}

TEST_F(Land, MushroomsAreCutAtHomeThankedForAndCutForAFriend) {
    startBare(25, [](Account& account) {
        account.set(kShears, 2);
        // Two mushrooms: one in state 0, still to be cut, and one in state 2 that friend 4001 has
        // already helped with.
        account["activityGarbages"].push({{"dataid", 1}, {"helped_state", 0}});
        account["activityGarbages"].push({{"dataid", 2}, {"helped_state", 2}, {"helped_gameuid", 4001}});
    });
    const auto inState = [](int state) {
        return view<QVIsoActivityGarbage>([=](QVIsoEntity& each) { return each.getModel()->helped_state == state; });
    };
    const int exp = game.exp();
    const Cell own = cellOf(inState(0));
    game.tap(own);
    game.screenshot("mushroom");
    game.dragTool(std::to_string(kShears), {own});
    game.waitUntil([&] { return game.exp() == exp + 20; });
    // At home the command names no friend.
    EXPECT_FALSE(game.lastSent("MushroomCmd").has("fgameuid"));
    // Tapping the helped mushroom shows who helped, here by id.
    game.tap(cellOf(inState(2)));
    EXPECT_TRUE(game.showsText("4001"));

    visit(4009);
    // The friend's mushroom is in state 1. It is looked up again for each use, and clicking it
    // cuts it without a drag.
    game.lookAt(cellOf(inState(1)));
    game.step();
    inState(1)->onClick();
    game.waitUntil([&] { return game.exp() == exp + 40; });
    restart();
    // Both home mushrooms are gone. The two cuts gave 20 experience and took one pair of shears
    // each, which accounts for 40 and for the empty stock.
    EXPECT_EQ(view<QVIsoActivityGarbage>(), nullptr);
    EXPECT_EQ(game.exp(), exp + 40);
    EXPECT_EQ(game.stock(kShears), 0);
    EXPECT_GE(game.stock(100004), 1);
}

// The cell is a 31-bit draw scaled exactly: the least draw that reaches column 1 gets it.
TEST_F(Land, TheSpotSearchsCellIsItsDrawScaledExactly) {
    game.prepare();
    // 2^31 / 26 is about 82595524.92, so 82595525 is the least draw that scales to 1; one less
    // still gives column 0. Rounding anywhere in the scaling would shift that border.
    const int firstColumn = static_cast<int>(std::ceil(0x1p31 / 26));  // of 26 columns
    std::vector<int> draws = {firstColumn, Random::kMax / 2 + 1};
    std::size_t drawn = 0;
    // A third draw would make at() throw, and the count below catches a missing one. So exactly
    // two are taken, column first and then row.
    Random::setSource([&] { return draws.at(drawn++); });
    const FreeSpotSearch search({1, 1}, {33, 36});
    // The source refers to locals of this test and must not outlive them. Removing it before run()
    // also shows that the draws are made when the search is constructed.
    Random::setSource({});
    EXPECT_EQ(drawn, draws.size());
    EXPECT_EQ(search.run(), (GridPoint{1, 21}));
}

TEST_F(Land, TheSpotSearchFallsFromTheDiagonalToRowZeroToTheColumns) {
    game.prepare();
    Random::setSource([] { return Random::kMax / 2 + 1; });
    // The first spot found, {2, 10}, lies 11 back from the start on both axes, which is the third
    // argument.
    const FreeSpotSearch search({1, 1}, {33, 36}, 11);  // from (13, 21)
    Random::setSource({});
    const auto occupant = makeRef<QVIsoEntity>();
    std::vector<GridPoint> found;
    // Each spot found is given an owner, so the next run has to go on to another. The loop ends
    // when the search has nothing left to offer.
    while (const auto spot = search.run()) {
        found.push_back(*spot);
        QVTileManager::shared()->getTile(*spot)->setOwner(occupant);
    }
    // Guards the iterator arithmetic below, which reaches 22 entries into the list.
    ASSERT_GT(found.size(), 22u);
    EXPECT_EQ(std::vector(found.begin(), found.begin() + 3), (std::vector<GridPoint>{{2, 10}, {2, 21}, {3, 0}}));
    EXPECT_EQ(std::vector(found.begin() + 19, found.begin() + 22),
              (std::vector<GridPoint>{{21, 0}, {21, 10}, {21, 21}}));  // past the fence, and short of the road
}

TEST_F(Land, FencesJoinAndOneIsStoredAndAStorageOpens) {
    int fence = 0;
    startBare(25, [&](Account& account) {
        // The fence's id is looked up by name in the game data. The lambda takes it by reference,
        // because the checks further down use it too.
        for (const server::Json* record : account.data().group("Building")) {
            if ((*record)["name"].toText() == "WoodFence") fence = (*record)["id"].toInt();
        }
        for (const Cell cell : {Cell{5, 5}, {6, 5}, {7, 5}, {7, 4}, {5, 6}}) account.place(fence, cell.x, cell.y);
    });
    // Reads the tile's current owner on each call, so it follows moves and restarts; an empty cell
    // gives null.
    const auto at = [](Cell cell) { return dynamic_cast<QVIsoDecoration*>(tile(cell)->getOwner()); };
    game.lookAt({6, 5});
    game.screenshot("fences");
    // The variants asserted here count only neighbours at lower x or y. {5, 5} has fences at {6,
    // 5} and {5, 6} but stays 0; {5, 6} has one at y - 1 and gets 2; {7, 5}, with one on each
    // lower side, is 3 further down.
    EXPECT_EQ(at({5, 5})->getLinkVariant(), 0);
    // The joined fence's second rectangle runs from x 4 through 6, wider than its own cell.
    EXPECT_EQ(at({6, 5})->getIsoRect2(), (QVRect{4, 5, 3, 1}));
    EXPECT_EQ(at({5, 6})->getLinkVariant(), 2);
    EXPECT_TRUE(at({7, 5})->checkfront(8, 4) && at({7, 5})->checkfront(7, 6));
    EXPECT_FALSE(at({7, 5})->checkfront(5, 15) || at({7, 5})->checkfront(8, 3));

    // A two-second hold lifts the fence. It stays lifted after the first drag, so the way back
    // needs no hold, and the tap on {3, 3} puts it down.
    game.dragCells({{5, 6}, {3, 8}}, 2s);
    EXPECT_EQ(at({3, 8})->getLinkVariant(), 0);
    game.dragCells({{3, 8}, {5, 6}});
    game.tap(Cell{3, 3});
    EXPECT_EQ(at({5, 6})->getLinkVariant(), 2);

    // A hold that ends where it began lifts the piece without moving it, which brings up the store
    // button.
    game.dragCells({{6, 5}, {6, 5}}, 2s);
    game.press("dec_recover");
    // With {6, 5} gone only the neighbour at y - 1 is left, so the variant drops from 3 to 2.
    EXPECT_EQ(at({7, 5})->getLinkVariant(), 2);
    restart();
    EXPECT_EQ(at({6, 5}), nullptr);
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(fence), 1);

    // The stored piece comes back out of the shop for nothing and joins its neighbours again.
    const int coins = game.coins();
    game.lookAt({6, 5});
    ShopUI* shop = ShopUI::shared();
    shop->scrollToItem(ShopUI::kDecorationTab, fence, false);
    game.show(shop);
    game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {{6, 5}});
    game.closePopups();
    // The purchase goes out with buytype 1, and the coins stay as they were both now and after the
    // restart.
    EXPECT_EQ(game.lastSent("building/Buy")["buytype"].toInt(), 1);
    EXPECT_EQ(game.coins(), coins);
    restart();
    ASSERT_NE(at({6, 5}), nullptr);
    EXPECT_EQ(at({6, 5})->getIsoRect2(), (QVRect{4, 5, 3, 1}));
    EXPECT_EQ(at({7, 5})->getLinkVariant(), 3);
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(fence), 0);
    EXPECT_EQ(game.coins(), coins);

    // Moving a fence away parts it from the one it joined.
    game.lookAt({6, 5});
    game.dragCells({{6, 5}, {6, 9}}, 2s);
    game.tap(Cell{3, 3});
    EXPECT_EQ(at({6, 9})->getLinkVariant(), 0);
    EXPECT_EQ(at({7, 5})->getLinkVariant(), 2);

    game.lookAt({5, 6});
    // Called on the view directly; the fence is destroyed only once the question is answered with
    // discard.
    at({5, 6})->onDecorationRemove();
    game.settle();
    game.pressText("discard");
    EXPECT_EQ(game.sent("building/Destroy").size(), 1u);
    EXPECT_EQ(at({5, 6}), nullptr);

    auto* silo = dynamic_cast<QVIsoDecoration*>(activePlayer()->getStorageById(ItemId::kSeedStorage));
    game.tap(cellOf(silo));
    EXPECT_NE(game.popup<StorageLayer>(), nullptr);
    silo->initCapacityInfo("230001", 1);
    silo->addBuildingTip();
    const Node* gauge = silo->getSkinNode()->getChildByTag(ItemId::kSeedStorage)->getChildByTag(0);
    // The package began empty and this test puts nothing in the silo, so the gauge starts flat and
    // must rise when wheat is added.
    EXPECT_EQ(gauge->getScaleY(), 0);
    gameSession()->updatePackageItemCountById(ItemId::kWheat, 20);
    EXPECT_GT(gauge->getScaleY(), 0);
}

// A tap while a decoration pulses starts no other pulse, which would leave it stretched; the first tap after the pulse
// does, also on a storage whose picture an upgrade replaced during its pulse.
TEST_F(Land, ADecorationPulsesAgainOnceItsPulseIsOver) {
    constexpr int kHayBale = 230055;
    constexpr Cell kBale{9, 9};
    startBare(25, [&](Account& account) { account.place(kHayBale, kBale.x, kBale.y); });
    auto* bale = dynamic_cast<QVIsoDecoration*>(tile(kBale)->getOwner());
    auto* silo = dynamic_cast<QVIsoDecoration*>(activePlayer()->getStorageById(ItemId::kSeedStorage));
    ASSERT_TRUE(bale && silo);
    // Finds the picture by its tag on each call, because initSkin replaces it and a kept pointer
    // would show the old one.
    const auto height = [](const QVIsoDecoration* view) {
        return view->getSkinNode()->getChildByTag(view->getItemId())->getScaleY();
    };

    game.lookAt(kBale);
    bale->onClick();
    game.step(3);
    EXPECT_GT(height(bale), 1);
    // Falls within the first pulse. The scale must still be back at 1 when that pulse's time is
    // up.
    bale->onClick();
    game.step(4);  // the pulse takes 0.2 s
    EXPECT_FLOAT_EQ(height(bale), 1);
    bale->onClick();
    game.step();
    EXPECT_GT(height(bale), 1);

    game.settle();
    game.lookAt(cellOf(silo));
    silo->onClick();
    game.step();
    // Replaces the picture in mid-pulse. The next click must pulse the new picture even though the
    // old one never finished.
    silo->initSkin();
    game.closePopups();
    silo->onClick();
    game.step();
    EXPECT_GT(height(silo), 1);
}

// The store button does its work as it is pressed, and the menu goes with the decoration; the click that pressed it
// must not then land on the field that lies under the button.
TEST_F(Land, TheClickThatStoresALiftedDecorationTapsNothingBeneathIt) {
    constexpr int kHayBale = 230055;
    constexpr Cell kBale{9, 9};
    startBare(25, [&](Account& account) {
        // Fills an 11 by 11 square with fields except for the bale's cell, so that there is one
        // beneath the store button wherever it appears around the bale.
        for (int x = 4; x <= 14; ++x) {
            for (int y = 4; y <= 14; ++y) {
                if (Cell{x, y} != kBale) account.place(ItemId::kField, x, y);
            }
        }
        account.place(kHayBale, kBale.x, kBale.y);
    });
    game.touchLikeAPerson();
    game.lookAt(kBale);
    game.dragCells({kBale, kBale}, 2s);
    ASSERT_TRUE(game.shows("dec_recover"));
    // The position is taken before the press, since the button disappears with the decoration.
    const Point button = game.pointOf(game.find("dec_recover"));
    const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
    const Point onMap = stage.convertToNodeSpace(button);
    const QVIsoEntity* beneath = stage.getObjectByPoint(onMap.x, onMap.y);
    // Without a field under the button the checks that follow would pass for nothing, so this has
    // to hold first.
    ASSERT_TRUE(beneath && beneath->getBuildingRecord()->id == ItemId::kField);  // what the click would reach

    game.press("dec_recover");
    EXPECT_EQ(tile(kBale)->getOwner(), nullptr);
    EXPECT_EQ(game.sent("building/DecorationRecover").size(), 1u);
    const ClickTips* menu = ClickTips::existing();
    // No menu object at all and a menu that is not showing both count as success.
    EXPECT_FALSE(menu && menu->getHasTipsShow()) << "the field under the button opened its menu";
    EXPECT_FALSE(game.reported("oldgridclick", beneath->getBuildingRecord()->name));

    // The next click on a field is a click again.
    game.tap(Cell{5, 12});
    EXPECT_TRUE(ClickTips::existing() && ClickTips::existing()->getHasTipsShow());
}

TEST_F(Land, TheMineIsRepairedOpenedDugAndEmptied) {
    startBare(24, [](Account& account) { account.set(kPickaxe, 1); });
    game.tap(kMine);
    game.pressText("cancel");
    game.screenshot("mine-locked");
    game.tap(kMine);
    game.pressText("startGrub");
    game.tap(kMine);
    game.screenshot("mine-repair");
    restart(7h);
    // The repair took 21000 of the 50000 coins, and the seven hours away finish it.
    EXPECT_EQ(game.coins(), 29000);
    game.lookAt(kMine);
    game.screenshot("mine-finished");
    game.tap(kMine);
    game.wait(500ms);
    game.screenshot("mine-opening");
    game.wait(4s);

    game.tap(kMine);
    game.dragTool(std::to_string(kPickaxe), {kMine});
    game.screenshot("mine-digging");
    // One dig puts two finds on the mine's shelf.
    EXPECT_EQ(view<QVIsoMine>()->getModel()->finishedList.size(), 2u);
    game.tap(kMine);
    restart();
    game.tap(kMine);
    game.wait(3s);
    // A find may be a material or cash, so both are added up, with the starting 100 cash taken
    // off.
    const auto haul = [&] { return gameSession()->getMaterialItemNum() + game.cash() - 100; };
    // The finds are tapped for on both sides of the restart, and together they must come to two,
    // neither lost nor paid twice.
    EXPECT_EQ(haul(), 2);

    game.tap(kMine);
    game.dragTool(std::to_string(kPickaxe), {kMine});
    game.press("onBuyClick");
    restart();
    // The pickaxe was used up, so another is bought for 4 cash. The two new finds are still on the
    // shelf, which leaves 2 - 4.
    EXPECT_EQ(haul(), 2 - 4);
    EXPECT_EQ(view<QVIsoMine>()->getModel()->finishedList.size(), 2u);
}

TEST_F(Land, TheMineWantsItsLevelRoomOnItsShelfAndInTheBarnAndItsOwner) {
    startBare(23, [](Account& account) {
        account.place(ItemId::kMine, -3, -10);
        account.set(kPickaxe, 1);
    });
    game.tap(kMine);
    EXPECT_TRUE(game.showsText("levelInfo_mine"));

    game.editAccount([](Account& account) {
        account.setLevel(24);
        // One item alone fills the barn to its limit, so nothing could be carried out of the mine.
        account.set(ItemId::kEgg, account.player()["material_max"].toInt());
        // Seven finds fill the shelf. The ore is the first one in the game's own table, so no name
        // is fixed here.
        const std::string ore = account.data().table("land")["mine"]["oreWeights"].members().front().name + ":1";
        (*account.objectOf(ItemId::kMine))["work_info"] = server::join(std::vector(7, ore), ',');
    });
    restart();
    game.tap(kMine);
    EXPECT_TRUE(game.showsText("materialStorageFullToClick"));
    game.dragTool(std::to_string(kPickaxe), {kMine});
    EXPECT_TRUE(game.showsText("workshopRipeFull"));
    // A refused dig may not cost the pickaxe.
    EXPECT_EQ(game.stock(kPickaxe), 1);

    // Only friend 4001 is given a mine, by editing that account on the server. The tap opens no
    // popup at either friend's, and the mine node is there just for 4001.
    game.server().editAccount([](Account& owner) { owner.place(ItemId::kMine, -3, -10); }, 4001);
    for (const auto& [host, works] : {std::pair{4001, true}, {4002, false}}) {
        visit(host);
        game.tap(kMine);
        game.screenshot(works ? "mine-friend" : "mine-friend-locked");
        EXPECT_EQ(game.popup(), nullptr);
        EXPECT_EQ(game.nodesOf<QVMineNode>().size(), works ? 1u : 0u);
    }
}

TEST_F(Land, APaidChestSurvivesTheBackKeyAndPaysOnce) {
    startWithChest(5, "0", 3);
    game.lookAt(cellOf(view<QVIsoChest>()));
    game.wait(1s);
    game.screenshot("chest");
    game.tap(cellOf(view<QVIsoChest>()));
    game.screenshot("chest-paid");
    // Backing out of the offer sends no request, so the chest is still there to be tapped again.
    game.back();
    EXPECT_TRUE(game.sent("reward/RewardBoxCmd").empty());
    tapChest();
    game.press("onBuyBtn");
    game.screenshot("chest-prize");
    // Backing out of the prize must not lose it: the 2 of 100031 arrive, and the restart shows no
    // second payment. The 3 cash is spent to the last.
    game.back();
    game.waitUntil([] { return !view<QVIsoChest>(); });
    EXPECT_EQ(game.stock(100031), 2);
    restart();
    EXPECT_EQ(view<QVIsoChest>(), nullptr);
    EXPECT_EQ(game.stock(100031), 2);
    EXPECT_EQ(game.cash(), 0);
}

TEST_F(Land, ShakingTheDeviceReachesTheChestOnlyAfterTheFirstWeek) {
    startWithChest(5, "0");
    const auto shakesUntilItOpens = [this](int daysRewarded) {
        gameSession()->sevenDayGet = daysRewarded;
        int shakes = 0;
        // Gives up after six shakes and then returns 0, so 0 means that nothing opened.
        for (; shakes < 6 && !game.popup(); ++shakes) {
            game.shake();
            game.skip(std::chrono::seconds(2));
        }
        return game.popup() ? shakes : 0;
    };
    // This has to come first, as the popup stays open after the next call. The fourth shake opens
    // it there, so the earlier shakes were not counted.
    EXPECT_EQ(shakesUntilItOpens(6), 0);
    EXPECT_EQ(shakesUntilItOpens(7), 4);
}

TEST_F(Land, AChestIsGivenUpWithoutCashAndAFriendsIsFree) {
    startWithChest(4, "0", 2);
    // At level 4 no chest is set out. Raising the level in the client and loading the box again
    // brings it, without a restart.
    EXPECT_EQ(view<QVIsoChest>(), nullptr);
    activePlayer()->level = 5;
    QVChestManager::shared()->loadRewardBox();
    QVChestManager::shared()->shakeOnclick();
    EXPECT_EQ(game.popup(), nullptr);
    QVChestManager::shared()->shakeOnclick();
    game.settle();
    EXPECT_TRUE(game.shows("herdingDog"));
    // With 2 cash the paid chest leads to the recharge popup, and the last chest request gives it
    // up.
    game.press("onBuyBtn");
    EXPECT_NE(game.popup<RechargeLayer>(), nullptr);
    EXPECT_EQ(game.lastSent("reward/RewardBoxCmd")["action"].toText(), "clear");
    game.closePopups();

    visit(4001);
    tapChest();
    EXPECT_FALSE(game.shows("m_closeBtn"));
    game.press("onBuyBtn");
    game.press("onClickBtn");
    // The friend's chest adds 70 coins to the starting 50000 and leaves the 2 cash alone.
    game.waitUntil([&] { return game.coins() == 50070; });
    EXPECT_TRUE(game.reported("haoyou", "baoxiang"));
    restart();
    EXPECT_EQ(game.coins(), 50070);
    EXPECT_EQ(game.cash(), 2);
    game.show(QVChestNotFindLayer::shared());
    game.press("onClose");
}

TEST_F(Land, AChestThatTheServerRefusesGivesNothing) {
    startWithChest(5, "1");
    // Changes only the server's copy after the client has loaded the chest, so the client still
    // shows a prize that the server will refuse.
    game.editAccount([](Account& account) { account["boxData"]["item"] = "0"; });
    tapChest();
    game.press("onBuyBtn");
    EXPECT_EQ(game.popup<ChestUI>(), nullptr);
    game.waitUntil([] { return !view<QVIsoChest>(); });
    EXPECT_EQ(game.stock(100031), 0);
}

TEST_F(Land, AParcelIsBoughtAndOnlyItsOwnFenceGoes) {
    startBare(18, [](Account& account) {
        account.set(100031, 1);
        account.set(100032, 1);
    });
    const auto wall = [](int x, int y) { return QVExpanedWallController::shared()->getWall(x, y); };
    game.tap(Cell{4, -8});
    EXPECT_TRUE(game.showsText("NotYet"));
    game.screenshot("parcels");
    EXPECT_EQ(wall(3, -6)->getSegments().size(), 2u);

    game.tap(Cell{4, -5});
    game.screenshot("enlarge");
    EXPECT_EQ(game.textOf("num3"), "0/1");
    // Read while the popup is open, to compare with the cash spent at the end.
    const int price = toInt(game.textOf("price3"));
    game.press("warnConfirmBtn");
    game.press("buyBtn3");
    game.press("warnConfirmBtn");
    EXPECT_TRUE(game.showsText("enlarge_success"));
    // The wall at {5, -4} goes while the one at {5, -6} must stay.
    EXPECT_EQ(wall(5, -4), nullptr);
    EXPECT_NE(wall(5, -6), nullptr);
    game.screenshot("parcel-bought");

    game.wait(3s);
    ShopUI* shop = ShopUI::shared();
    shop->scrollToItem(QVDatabaseDefault::shared()->objectForKey(ItemId::kField)->in_store, ItemId::kField, false);
    game.show(shop);
    // Placing a field shows that the new land can be used. After the restart both the parcel and
    // the field have to be there.
    game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {{4, -5}});
    const int coins = game.coins();
    EXPECT_LE(coins, 49000);
    restart();
    EXPECT_TRUE(tile({4, -5})->getisExpaned());
    ASSERT_NE(tile({4, -5})->getOwner(), nullptr);
    EXPECT_EQ(tile({4, -5})->getOwner()->getItemId(), ItemId::kField);
    EXPECT_EQ(game.cash(), 100 - price);
    EXPECT_EQ(game.coins(), coins);
    // The two materials granted and the one bought were all used up by the purchase.
    EXPECT_EQ(gameSession()->getMaterialItemNum(), 0);
}

TEST_F(Land, APestTakesTwoToFourTapsAndDropsItsReward) {
    startBare(25, [](Account& account) { account.place(kAppleTree, kSpot.x, kSpot.y); });
    game.lookAt(kSpot);
    QVHitAnimalMananger::shared()->addAnimal(view<QVIsoFruit>(), Reward::amount("100004", 1));
    game.wait(1s);
    // The reference keeps the pest alive after it leaves the stage, so its parent can still be
    // asked for below.
    const RefPtr<QVIsoHitAnimal> pest = game.nodesOf<QVIsoHitAnimal>().at(0);
    EXPECT_EQ(tile(kSpot)->getOwner(), view<QVIsoFruit>());
    int hops = 0;
    // Taps until the reward is asked for. The fifth tap is allowed only so that a pest that lasts
    // too long fails the range check.
    for (; hops < 5 && game.sent("reward/GetRandomReward").empty(); ++hops) {
        game.tap(pest->getParent()->convertToWorldSpace(pest->getBoundBox().center()));
        // The cell is noted after the tap has started the hop; a second click before it lands must
        // not send the pest elsewhere.
        const Cell landing = cellOf(pest);
        pest->onClick();
        EXPECT_EQ(cellOf(pest), landing) << "a tap in mid-hop does not count";
        game.lookAt(landing);
        game.wait(1s);
        // The hit bar is checked on the first round alone: it shows after the tap and is gone six
        // seconds later.
        if (hops > 0) continue;
        game.screenshot("pest");
        EXPECT_TRUE(game.shows("hitBar"));
        game.wait(6s);
        EXPECT_FALSE(game.shows("hitBar"));
    }
    EXPECT_TRUE(hops >= 2 && hops <= 4);
    game.waitUntil([&] { return !pest->getParent(); });
    restart();
    EXPECT_EQ(game.stock(100004), 1);
}

TEST_F(Land, TheMonkeyIsCagedOrDrivenOff) {
    startBare(25, [](Account& account) {
        account.place(kAppleTree, kSpot.x, kSpot.y);
        account.set(ItemId::kMonkeyNet, 1);
    });
    // Puts a monkey on the tree by hand, opens its menu and uses the given tool. It hands back a
    // reference, since the monkey may have left the stage by then.
    const auto useOnNewMonkey = [&](const std::string& tool) {
        RefPtr<QVIsoMonkey> monkey = QVIsoMonkey::create();
        monkey->setCurBuilding(view<QVIsoFruit>()->getModel());
        QVGameController::shared()->addToIsoStageLayer(monkey, 0, true);
        QVMonkeyManager::shared()->setMonkey(monkey);
        game.lookAt(kSpot);
        game.wait(2s);
        monkey->onClick();
        game.settle();
        game.dragTool(tool, {cellOf(monkey)});
        game.wait(3s);
        return monkey;
    };
    const RefPtr<QVIsoMonkey> caged = useOnNewMonkey(std::to_string(ItemId::kMonkeyNet));
    game.screenshot("monkey");
    // A caged monkey still holds the tree as its target; clicking the cage removes it, frees the
    // tree and leaves 2 of 100004.
    EXPECT_TRUE(view<QVIsoFruit>()->getModel()->targeted);
    caged->onClick();
    game.waitUntil([&] { return !caged->getParent(); });
    EXPECT_FALSE(view<QVIsoFruit>()->getModel()->targeted);
    EXPECT_EQ(game.stock(100004), 2);

    const int energy = activePlayer()->visit_energy;
    // Driven off by hand, the monkey is gone without a further click, at the price of 2 energy and
    // for 50 coins.
    EXPECT_EQ(useOnNewMonkey("catchHand")->getParent(), nullptr);
    EXPECT_EQ(activePlayer()->visit_energy, energy - 2);
    EXPECT_EQ(game.coins(), 50050);
}

}  // namespace
}  // namespace Tolvane
