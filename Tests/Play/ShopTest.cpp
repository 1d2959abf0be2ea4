/*
 * Plays purchases end to end on a scripted farm: a test shapes the server account, drags goods
 * from the shop or presses an offer's buttons, then compares the purse, the placed pieces and the
 * sent commands with what the purchase should leave. The fixture's helpers carry that path:
 * startWith builds the farm, openShopAt and pull act as the player's finger, and
 * expectPurseNowAndAfterRestart compares the client's sums before and after a fresh login. The
 * shop, the dialogs and the game controller are shared singletons, so what an earlier step left in
 * them carries over to the next one. Popups are therefore closed before a new one is opened where
 * they would get in the way.
 */
#include "Account.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPayController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/SafeNotificationCenter.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "SNS/SNSPlatform.h"
#include "Scene/NodeCoverage.h"
#include "Script.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/Offers/BuyAndReward.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Dlg/Offers/QVBuyGiftBagLayer.h"
#include "View/Dlg/Offers/QVDiscountLayer.h"
#include "View/Dlg/Offers/QVEnergyBuyLayer.h"
#include "View/Dlg/Offers/QVFirstChargeUI.h"
#include "View/Dlg/Offers/QVGrowthFundLayer.h"
#include "View/Dlg/Offers/QVRechargeGetPig.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFence = 230052;     // 10 coins
constexpr int kBarrels = 230060;   // 100 coins
constexpr int kWindmill = 230080;  // 1800 coins
constexpr int kFountain = 230081;  // 15 cash
constexpr int kSnowman = 230083;
constexpr int kFlamingo = 230086;  // 2 green tickets and a blue one
constexpr int kPeacock = 230087;   // needs charm
constexpr int kSpecialTree = 210011;
// The default drop cell. Tests place further pieces relative to it, so moving it moves their
// neighbours too, and the ground around it has to be free after clearWilds.
constexpr Cell kSpot{3, 8};

// Fixture for the tests below. Its helpers go through the visible shop and dialogs instead of
// calling the purchase code, so a broken button, drag or popup order fails a test as well.
class Purchases : public Scenario {
protected:
    // The edit runs last, so it can override the level, coins and cash set here; several tests
    // lower the level that way. The lambda copies its captures because the game may run it again
    // later, for another farm on the same channel.
    void startWith(int coins, int cash, std::function<void(server::Account&)> edit = {},
                   const char* channel = "googleplay") {
        const auto shape = [=](server::Account& account) {
            account.skipTutorial();
            account.clearWilds();
            account.setLevel(20);
            account.set(server::kCoins, coins);
            account.set(server::kCash, cash);
            if (edit) edit(account);
        };
        game.start({.farm = "new", .edit = shape, .channel = channel});
        // Popups that greet the player at login would take the touches meant for the map and the
        // HUD.
        game.closePopups();
        game.lookAt(kSpot);
    }

    // Returns the cell of the item that the shop has scrolled to. The pointer belongs to the
    // shop's list, so use it before the shop is scrolled or switched to another tab.
    ShopItem* openShopAt(int itemId) {
        game.closePopups();
        ShopUI* shop = ShopUI::shared();
        // An item with a negative in_store has no tab of its own and is looked up among the
        // decorations.
        const int tab = QVDatabaseDefault::shared()->objectForKey(itemId)->in_store;
        shop->scrollToItem(tab < 0 ? ShopUI::kDecorationTab : tab, itemId, false);
        game.show(shop);
        return shop->getCell(shop->getCurrentItemIndex());
    }

    // Performs one whole purchase gesture: centres the target, opens the shop at the item and
    // drags the cell's child with tag 1, its grip, to the target. The shop stays open afterwards,
    // and a dialog may be waiting for an answer.
    void pull(int itemId, Cell to = kSpot) {
        game.lookAt(to);  // near an edge the map would scroll away under the finger
        game.dragTool(openShopAt(itemId)->getChildByTag(1), {to});
    }

    // Counts views on the stage, not records of the player, so a piece that was paid for but never
    // drawn is noticed.
    static int standing(int itemId) {
        return static_cast<int>(QVGameController::shared()->getIsoStage()->getEntitiesByItemId(itemId).size());
    }

    // The cast to a reference throws if the named node is no ControlButton, so a renamed or
    // replaced control fails the test instead of reading as disabled.
    bool isEnabled(const std::string& button) const {
        return dynamic_cast<ControlButton&>(*game.find(button)).isEnabled();
    }

    // The second pass compares what a new login brings back, so a purchase that changed the client
    // alone fails there. The caller goes on in the restarted game: nodes and records fetched
    // earlier must be fetched again.
    void expectPurseNowAndAfterRestart(int coins, int cash) {
        for (const char* when : {"now", "after a restart"}) {
            EXPECT_EQ(game.coins(), coins) << when;
            EXPECT_EQ(game.cash(), cash) << when;
            // Restarts after the first pass, the one whose word begins with n. The second pass
            // must not restart, or the check would be followed by a needless login.
            if (when[0] == 'n') game.restart();
        }
        game.closePopups();
    }

    // Turns a list such as "100003:3,100021:5" into a dictionary from item id to amount.
    static Dictionary* items(std::string_view list) { return CommUtil::strToDic(list, ",", ":"); }

    // Fetches the activity's data anew on each call, because the dialog draws what the activity
    // manager holds. Settling before the show lets the reply arrive first; otherwise the dialog
    // would come up with the data of the previous call.
    void openTenDays() {
        QVNetCommand* fetch = activityCommand("BuyTenDay", "getUserActivityData");
        fetch->setSuccessCallback(Callback::create([](Ref* result) {
            const Dictionary& reply = static_cast<QVNetResult*>(result)->reply();
            QVActivityManager::shared()->setFarmSpecialTenData(reply.dictionary("BuyTenDay"));
        }));
        fetch->send();
        game.settle();
        game.show(QVDiscountLayer::shared());
    }
};

// The "best" and "hot" badges stand over the upper left corner of a pack's place, and the pack's picture, drawn over
// them, keeps clear of them: none of the packs' pictures is too large for its place.
TEST_F(Purchases, NoPackOfTheStoreHidesItsBadge) {
    constexpr int kPackTag = 1;
    constexpr int kBadgeTags[] = {6, 8};
    startWith(100, 10);
    // Switches on the person-like touch mode for this test; the last line switches it off again.
    game.touchLikeAPerson();
    int badges = 0;
    for (const char* store : {"onAddPointBtn", "onAddCoinBtn"}) {
        game.press(store);
        ASSERT_TRUE(game.popup<RechargeLayer>()) << store;
        game.screenshot(fmt::format("store-badges-{}", store));
        for (Node* badge : game.nodesOf<Node>()) {
            Node* cell = badge->getParent();
            Node* pack = cell ? cell->getChildByTag(kPackTag) : nullptr;
            // A badge is recognised by its place in the tree: its own tag is 6 or 8 and its parent
            // also has a child with the pack's tag. Other nodes with those tags, but without such
            // a sibling, are passed over.
            if (!pack || std::ranges::find(kBadgeTags, badge->getTag()) == std::end(kBadgeTags)) continue;
            ++badges;
            const Rect box = badge->worldBoundingBox();
            int shown = 0;
            int hidden = 0;
            // Samples both pictures on a grid two units apart. A point counts as shown where the
            // badge covers it, and as hidden where the pack covers the same point too.
            for (float y = box.minY(); y < box.maxY(); y += 2) {
                for (float x = box.minX(); x < box.maxX(); x += 2) {
                    if (coverageAt(*badge, {x, y}) < 128) continue;
                    ++shown;
                    hidden += coverageAt(*pack, {x, y}) >= 128;
                }
            }
            // Less than a twentieth may be covered: of 400 shown samples, 19 may be hidden but not
            // 20. The division is in integers, so a badge with fewer than 20 shown samples gets a
            // bound of 0 and fails, which keeps an invisible badge from passing.
            EXPECT_LT(hidden, shown / 20) << store << ": the pack at " << cell->getTag() << " hides its badge";
        }
        game.closePopups();
    }
    // Without this the loops would pass if no badge were found at all.
    EXPECT_GE(badges, 4);
    game.touchLikeAPerson(false);
}

TEST_F(Purchases, ASwipePicksNothingAndAPullBuysOnFreeGroundOnly) {
    startWith(500, 0);
    const Point grip = game.pointOf(openShopAt(kBarrels)->getChildByTag(1));
    const Point map = game.pointOf(kSpot);
    game.screenshot("shop");
    // Mostly sideways, so it has to count as a swipe along the strip: the shop stays open and the
    // map under it does not move.
    game.drag(grip, grip + Point{400, 20});
    EXPECT_TRUE(game.popup<ShopUI>());
    EXPECT_EQ(game.pointOf(kSpot), map);

    pull(kBarrels);
    EXPECT_EQ(game.coins(), 400);
    EXPECT_TRUE(game.popup<ShopUI>());
    // The same cell again, now taken by the first barrels. The shop refuses the spot and stays
    // open, and the purse check below shows that nothing was charged: 500 - 100 = 400.
    pull(kBarrels);
    EXPECT_TRUE(game.showsText("putInRightPlace"));
    EXPECT_TRUE(game.popup<ShopUI>());

    game.tap(Cell{kSpot.x - 2, kSpot.y});
    EXPECT_FALSE(game.popup());
    expectPurseNowAndAfterRestart(400, 0);
    EXPECT_EQ(standing(kBarrels), 1);
}

TEST_F(Purchases, ACellsPriceBoxGrowsWithItsDigitsAndTheStripScrollsToItsTarget) {
    startWith(5000, 20);
    // Searches the subtree of one cell, depth first, for a node with the given name, and gives
    // null if there is none. Names repeat from cell to cell, so a search of the whole scene could
    // hit a neighbour.
    const auto member = [](const Node* cell, const std::string& name) -> Node* {
        std::vector<Node*> open{const_cast<Node*>(cell)};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            if (std::ranges::count(node->getNames(), name)) return node;
            for (Node* child : node->getChildren()) open.push_back(child);
        }
        return nullptr;
    };
    // The box takes 14 units a digit: "100" gives 3 * 14 = 42 and "1800" gives 4 * 14 = 56.
    for (const auto& [itemId, width] : {std::pair{kBarrels, 42.f}, {kWindmill, 56.f}}) {
        const auto* price = dynamic_cast<const Label*>(member(openShopAt(itemId), "priceText"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getDimensions(), Size(width, 26)) << price->getString();
    }

    // A swipe along the strip buys nothing, but leaves the handle at its own size.
    const ShopItem* fountain = openShopAt(kFountain);
    auto* handle = member(fountain, "m_clickBtn");
    // Puts the handle into a shrunken state first, so that the check after the swipe proves that
    // the scale is set back and not merely never changed.
    handle->setScale(0.8f);
    const Point grip = game.pointOf(fountain->getChildByTag(1));
    game.drag(grip, grip + Point{-300, 10});
    EXPECT_FLOAT_EQ(handle->getScale(), 1);

    ShopUI* shop = ShopUI::shared();
    // Captured by reference in the lambda below, so it has to be set to the row under test before
    // each call.
    int row = 0;
    const auto firstShownX = [&] {  // the list's offset, from where the row's cell stands
        const float cellX = shop->getCell(row)->convertToWorldSpace({}).x;
        // Cells are 192 wide. Taking away the row's own offset leaves the list's: with row 3
        // standing at the view's left edge, 0 - 3 * 192 = -576.
        return cellX - game.find("itemLayer")->convertToWorldSpace({}).x - 192.f * static_cast<float>(row);
    };
    std::size_t longest = 0;
    int longestTab = 0;
    // Looks for the tab with the most items, since a short list fits into the view and could not
    // show any scrolling.
    for (int tab = 0; tab < ShopUI::kTabs; ++tab) {
        shop->setTabIndex(tab);
        if (shop->getCurListEx().size() > longest)
            std::tie(longest, longestTab) = std::pair{shop->getCurListEx().size(), tab};
    }
    shop->setTabIndex(longestTab);
    // Eight cells are 1536 wide, 576 more than the view's 960, which is just enough to bring the
    // fourth cell (3 * 192 = 576) to the left edge.
    ASSERT_GE(shop->getCurListEx().size(), 8u);
    openShopAt(shop->getCurListEx()[3]->id);
    row = shop->getCurrentItemIndex();
    ASSERT_EQ(row, 3);
    const float beyondView = std::max(0.f, 192.f * static_cast<float>(shop->getCurListEx().size()) - 960);
    // The list stops when its end reaches the view's right edge, so the offset is the smaller of
    // the row's own distance and the part that does not fit.
    EXPECT_FLOAT_EQ(firstShownX(), -std::min(192.f * static_cast<float>(row), beyondView));
    openShopAt(shop->getCurListEx().front()->id);
    row = 0;
    EXPECT_FLOAT_EQ(firstShownX(), 0) << "a target in the first row is brought back into sight";

    // The shop slides out as it closes. Its node is shared and shown again later, so it has to end
    // at its resting place, with the closing button enabled and at full size.
    const Point resting = shop->getNode()->getPosition();
    game.press("shopBtn");
    game.settle();
    EXPECT_FALSE(shop->getIsShopShow());
    EXPECT_EQ(shop->getNode()->getPosition(), resting);
    const auto* close = member(shop->getNode(), "shopBtn");
    EXPECT_TRUE(dynamic_cast<const ControlButton&>(*close).isEnabled());
    EXPECT_FLOAT_EQ(close->getScale(), 1);
}

// The card that the shop points out pulses, and at its largest its picture stays under the card's title.
TEST_F(Purchases, APointedOutCardsPulseStaysUnderItsTitle) {
    startWith(500, 0);
    const ShopItem* card = openShopAt(kBarrels);
    // Climbs from the node to the root and says whether it meets the card on the way. Several
    // cards hold nodes of the same names, and the two loops below use this to keep the ones of the
    // card under test.
    const auto inCard = [card](const Node* node) {
        while (node && node != card) node = node->getParent();
        return node == card;
    };
    const Node* picture = nullptr;
    const Node* title = nullptr;
    for (const Node* node : game.findAll("testImg")) picture = inCard(node) ? node : picture;
    for (const Node* node : game.findAll("nameTxtBg")) title = inCard(node) ? node : title;
    ASSERT_TRUE(picture && title);
    float highest = 0;
    float largest = 0;
    // Steps through 60 frames and keeps the extremes, so the highest point of the pulse is found
    // without knowing in which frame it falls.
    for (int frame = 0; frame < 60; ++frame, game.step()) {
        highest = std::max(highest, picture->worldBoundingBox().maxY());
        largest = std::max(largest, picture->getScale());
    }
    EXPECT_GT(largest, 1.5f);  // it did pulse
    EXPECT_LT(highest, title->worldBoundingBox().minY());
}

TEST_F(Purchases, FencesJoinAsTheyAreBoughtAndMovedButNotToAnUnpaidPiece) {
    // kSpot and kBehind both border on kNext, one along x and the other along y, so kNext is the
    // piece whose joints change throughout this test.
    constexpr Cell kNext{kSpot.x + 1, kSpot.y};
    constexpr Cell kBehind{kNext.x, kNext.y - 1};
    // Reads the joint shape of the fence on a cell, or -1 if no decoration owns the tile. On kNext
    // the values add up: 1 for the neighbour at kSpot, 2 for the one at kBehind, 3 for both.
    const auto variantAt = [](Cell cell) {
        const auto* fence =
            dynamic_cast<QVIsoDecoration*>(QVTileManager::shared()->getTile(cell.x, cell.y)->getOwner());
        return fence ? fence->getLinkVariant() : -1;
    };
    // The coins pay for two fences at 10 each. The third lacks 10 coins, which the one cash makes
    // up, so both sums end at 0.
    startWith(20, 1);
    pull(kFence, kNext);
    // Bought second, so kNext, which stands already, has to take a new shape when its neighbour
    // arrives.
    pull(kFence, kSpot);
    EXPECT_EQ(variantAt(kNext), 1);

    // No coins are left, so the piece waits on the map while the dialog asks for payment. Closing
    // the dialog takes it away, and kNext must still have the shape it had without it.
    pull(kFence, kBehind);
    game.press("onCloseClick");
    EXPECT_EQ(variantAt(kBehind), -1);
    EXPECT_EQ(variantAt(kNext), 1);
    pull(kFence, kBehind);
    game.press("onBuyClick");
    EXPECT_EQ(variantAt(kNext), 3);
    game.screenshot("fences");

    game.closePopups();
    // Moves the fence at kSpot one cell away from kNext, which is left with the joint to kBehind:
    // 3 - 1 = 2.
    game.dragCells({kSpot, {kSpot.x - 1, kSpot.y}}, 1s);
    game.tap(Cell{kSpot.x, kSpot.y + 2});
    EXPECT_EQ(variantAt(kNext), 2);
    expectPurseNowAndAfterRestart(0, 0);
    game.lookAt(kSpot);
    game.settle();
    EXPECT_EQ(variantAt(kNext), 2);
    EXPECT_EQ(standing(kFence), 3);
}

TEST_F(Purchases, AnItemHeldAtTheEdgeScrollsTheMap) {
    startWith(500, 0);
    const float before = game.pointOf(kSpot).x;
    const Point grip = game.pointOf(openShopAt(kBarrels)->getChildByTag(1));
    game.touchDown(grip);
    // Straight up first, out of the shop's strip, so that the item is picked up; then to the right
    // edge of the 1024 wide screen, where holding it scrolls the map.
    game.glideTo({grip.x, 400});
    game.glideTo({1015, 400});
    game.step(5);
    EXPECT_LT(game.pointOf(kSpot).x, before - 100);
    // Ends the drag here, so that no finger is left down on the screen.
    game.touchUp();
    game.settle();
}

// The shop's strip lies in the bottom and side zones at this size: a drag out of it, held still near the left edge
// over the spot that the player chose, must not scroll the spot away; once the finger has been in the middle, the
// zone scrolls again.
TEST_F(Purchases, AnItemHeldStillNearTheEdgeThatItCameFromLandsWhereItRests) {
    startWith(500, 0);
    game.touchLikeAPerson();
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const Point grip = game.pointOf(openShopAt(kBarrels)->getChildByTag(1));
    const Point rest{grip.x, 400};
    ASSERT_LT(rest.x, 0.3f * 1024) << "the card lies in the left edge zone";
    const Point map = stage->getPosition();
    // The grid cell under the resting finger, worked out before the drag. If the map scrolled
    // meanwhile, the barrels would land on another cell than this one.
    const GridPoint chosen = QVMap::openGlToGrid(stage->convertToNodeSpace(rest));

    game.touchDown(grip);
    game.glideTo(rest);
    // Long enough for the edge zone to have scrolled the map if it were active.
    game.wait(1500ms);
    EXPECT_EQ(stage->getPosition(), map);
    game.touchUp();
    game.settle();
    ASSERT_EQ(standing(kBarrels), 1);
    const QVEntity* barrels = stage->getEntitiesByItemId(kBarrels).front()->getModel();
    EXPECT_EQ((GridPoint{barrels->iso_x, barrels->iso_y}), chosen);
    EXPECT_EQ(game.coins(), 400);

    openShopAt(kBarrels);
    game.touchDown(game.pointOf(openShopAt(kBarrels)->getChildByTag(1)));
    // The middle of the screen, outside the edge zones. Passing it makes the left zone active
    // again, and the return to the same resting point now scrolls the map to the right.
    game.glideTo({512, 400});
    game.glideTo(rest);
    game.wait(500ms);
    EXPECT_GT(stage->getPosition().x, map.x + 100) << "the map scrolls once the finger comes back to the edge";
    game.touchUp();
    game.settle();
}

// A level-up dialog may come up while a bought item is still carried over the map. The player has not let it go
// there: it goes back unbought, the dialog stays, and the next drag buys as before.
TEST_F(Purchases, AnItemCarriedAsADialogComesUpGoesBackUnbought) {
    startWith(500, 0);
    game.touchLikeAPerson();
    game.touchDown(game.pointOf(openShopAt(kBarrels)->getChildByTag(1)));
    game.glideTo({512, 400});
    game.wait(300ms);
    // The update takes an amount to add, so this is the experience still missing for the next
    // level and not the total.
    activePlayer()->updatePlayerData(PlayerValue::kExp,
                                     QVDatabaseDefault::shared()->levelForKey(20)->getLevelupexp() - game.exp());
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVLevelUpLayer1>(); }));
    const int coins = game.coins();  // with the level's reward
    // The finger moves and lifts while the dialog is up. Neither may place the barrels nor press
    // anything in the dialog.
    game.glideTo({600, 450});
    game.touchUp();
    game.settle();
    EXPECT_TRUE(game.popup<QVLevelUpLayer1>());
    EXPECT_EQ(standing(kBarrels), 0);
    EXPECT_EQ(game.coins(), coins);
    // The purse alone would not show a purchase that was sent and then refused; this shows that
    // none was sent.
    EXPECT_THAT(game.sent("building/Buy"), IsEmpty());
    game.screenshot("shop-item-carried-as-a-dialog-came-up");
    game.press("onOkBtnClick");
    EXPECT_FALSE(game.popup());

    game.touchDown(game.pointOf(openShopAt(kBarrels)->getChildByTag(1)));
    game.glideTo({512, 400});
    game.touchUp();
    game.settle();
    EXPECT_EQ(standing(kBarrels), 1);
    EXPECT_EQ(game.coins(), coins - 100);
}

TEST_F(Purchases, ThreeFieldsBoughtBeforeAnyReplyGetIdsOfTheirOwnUpToTheLimit) {
    startWith(500, 0, [](server::Account& account) { account.setLevel(4); });
    const int before = standing(ItemId::kField);
    // With the replies held back, the client has to give the new fields their ids without the
    // server's help, and the purchases in flight must not end up with the same one.
    game.holdReplies(true);
    for (int i = 0; i < 4; ++i) {
        game.lookAt({kSpot.x + i, kSpot.y});  // nearer the edge, the map would scroll under the finger
        pull(ItemId::kField, {kSpot.x + i, kSpot.y});
    }
    game.holdReplies(false);
    game.settle();
    EXPECT_TRUE(game.showsText(localized("unLockcountatlevel", 5, 12)));
    game.screenshot("shop-limit");

    // Keyed by id: two fields with the same id would share one entry, and the count below would
    // come out less than before + 3.
    const auto fieldsById = [] {
        std::map<int, Cell> cells;
        for (const QVEntity* field : activePlayer()->getBuildingByItemId("220001")) {
            cells[field->dataid] = {field->iso_x, field->iso_y};
        }
        return cells;
    };
    const auto bought = fieldsById();
    for (int i = 0; i < 3; ++i) EXPECT_THAT(bought, Contains(testing::Pair(testing::_, Cell{kSpot.x + i, kSpot.y})));
    EXPECT_EQ(std::ssize(bought), before + 3);
    // Three fields at one coin each; the fourth was refused for the limit and cost nothing.
    expectPurseNowAndAfterRestart(497, 0);
    // After the login the fields come from the server, so equal maps mean that it stored the same
    // ids on the same cells as the client had.
    EXPECT_EQ(fieldsById(), bought);
}

TEST_F(Purchases, PayingForMissingCoinsOrTicketsCompletesTheHeldPurchase) {
    startWith(130, 100, [](server::Account& account) { account.set(ItemId::kGreenTicket, 1); });
    // The windmill's 1800 coins less the 130 at hand leave 1670 to be paid in cash. The price is
    // asked of the exchange itself, so the test holds when its rate changes.
    const int exchange = RechargeLayer::cashForCoins(1670);
    pull(kWindmill);
    game.screenshot("missing-coins");
    EXPECT_EQ(game.textOf("itemNameTF3"), "1670");
    // Refusing the exchange must take the held windmill away; the second pull then starts from the
    // same 130 coins.
    game.press("onCloseClick");
    EXPECT_EQ(standing(kWindmill), 0);
    pull(kWindmill);
    game.press("onBuyClick");

    openShopAt(kFlamingo);
    game.screenshot("shop-tickets");
    pull(kFlamingo, {kSpot.x + 3, kSpot.y});
    EXPECT_EQ(game.textOf("generic_tf2"), "45");
    game.press("onBuyClick");
    // The missing tickets cost 45 cash, so 100 - 45 = 55 remain, less the cash for the coins. The
    // 130 coins and the 1670 bought ones all went into the windmill.
    expectPurseNowAndAfterRestart(0, 55 - exchange);
    EXPECT_EQ(standing(kWindmill) + standing(kFlamingo), 2);
    EXPECT_EQ(game.stock(ItemId::kGreenTicket), 0);
}

TEST_F(Purchases, MissingCashLeadsToARechargeAndASaleLowersThePrice) {
    // The sale asks 12 instead of 15 cash. With 10 at hand even the lowered price is out of reach,
    // so the pull leads to the recharge dialog.
    startWith(0, 10, [](server::Account& account) { account["saleItems"][std::to_string(kFountain)] = 12; });
    openShopAt(kFountain);
    game.screenshot("shop-sale");
    pull(kFountain);
    ASSERT_TRUE(game.popup<RechargeLayer>());
    // A payment that the player cancels must credit nothing; the same pack then succeeds and adds
    // 120 cash.
    game.script().payment.outcome = host::Outcome::Cancel;
    game.press("cellmc2");
    EXPECT_EQ(game.cash(), 10);
    game.script().payment.outcome = host::Outcome::Succeed;
    game.press("cellmc2");
    EXPECT_EQ(game.cash(), 130);
    game.wait(4s);
    game.screenshot("recharge-cash");

    pull(kFountain);
    // 130 - 12 = 118: the sale's price is charged, not the usual 15.
    expectPurseNowAndAfterRestart(0, 118);
}

// The shop lists what the player has or will have within ten levels; a level gained, or another farm logged in to,
// moves that edge.
TEST_F(Purchases, TheShopListsWhatTheNextLevelsBringAfterALevelIsGained) {
    startWith(0, 0, [](server::Account& account) { account.setLevel(15); });
    // Gathers the shop's records that unlock at exactly the given level and have a tab to appear
    // in. Records outside the tabs, and those of tab 3 with a specialuid, are dropped, since the
    // check below could not expect them in a list.
    const auto listed = [](int level) {
        std::vector<QVDBBaseDefault*> records;
        QVDatabaseDefault::shared()->getShopItemList(records);
        std::erase_if(records, [level](const QVDBBaseDefault* record) {
            return record->unlock_level != level || record->in_store < 0 || record->in_store >= ShopUI::kTabs ||
                   (record->in_store == 3 && !record->specialuid.empty());
        });
        return records;
    };
    const std::vector<QVDBBaseDefault*> comingAt26 = listed(26);
    ASSERT_FALSE(comingAt26.empty());
    // Opens the record's own tab and looks for it there. Item 0 names no target, so the call
    // selects the tab without pointing out a card.
    const auto isInItsTab = [this](const QVDBBaseDefault* record) {
        ShopUI* shop = ShopUI::shared();
        shop->scrollToItem(record->in_store, 0, false);
        game.show(shop);
        return std::ranges::count(shop->getCurListEx(), record) > 0;
    };
    // Level 15 reaches to 25, so an item of level 26 is just out of sight. One level more brings
    // the edge to 26, and then all of them must be listed.
    EXPECT_FALSE(isInItsTab(comingAt26.front()));

    game.closePopups();
    activePlayer()->updatePlayerData(
        PlayerValue::kExp, QVDatabaseDefault::shared()->levelForKey(game.level())->getLevelupexp() - game.exp());
    ASSERT_TRUE(game.waitUntil([&] { return game.level() == 16; }));
    game.closePopups();
    for (const QVDBBaseDefault* record : comingAt26) EXPECT_TRUE(isInItsTab(record)) << record->id;
}

TEST_F(Purchases, TheShopListsNothingBeyondTheReachOfAFarmSwitchedTo) {
    // The counter lives in the lambda and goes up with each farm that is shaped: the first gets
    // level 20, later ones level 3.
    startWith(
        0, 0, [farms = 0](server::Account& account) mutable { account.setLevel(++farms == 1 ? 20 : 3); }, "amigo");
    // Shows the shop once on the level 20 farm, so that lists made for that level exist and would
    // be noticed if they outlived the switch.
    game.show(ShopUI::shared());
    game.closePopups();
    SNSPlatform::shared()->switchChannalAccount();
    game.settle();
    game.waitForFarm();
    // Makes sure that the switch did lead to the low farm; on the first one the loop below would
    // prove nothing.
    ASSERT_LT(game.level(), 10);
    for (int tab = 0; tab < ShopUI::kTabs; ++tab) {
        ShopUI::shared()->scrollToItem(tab, 0, false);
        game.show(ShopUI::shared());
        for (const QVDBBaseDefault* record : ShopUI::shared()->getCurListEx()) {
            EXPECT_LE(record->unlock_level, game.level() + 10) << record->id;
        }
        game.closePopups();
    }
}

TEST_F(Purchases, LocksStoredPiecesAndHousesDecideWhatIsPulled) {
    startWith(100, 0, [](server::Account& account) { account.add(kBarrels, 1); });
    // The peacock is locked for want of charm, so the drag must not even send a purchase.
    pull(kPeacock);
    EXPECT_THAT(game.sent("building/Buy"), IsEmpty());
    // One set of barrels lies in storage and is used first: it stands on the map and the 100 coins
    // stay untouched.
    pull(kBarrels);
    EXPECT_EQ(standing(kBarrels), 1);
    EXPECT_EQ(game.coins(), 100);

    // A chicken without a house turns into the purchase of the house, with a text that says so.
    // The next pull drops the chicken at the house that now stands; both together cost 30 coins.
    pull(ItemId::kChicken, {kSpot.x + 2, kSpot.y});
    EXPECT_TRUE(game.showsText(localized("shop_houseFirst", localized("ChickHouse"), localized("Chick"))));
    EXPECT_EQ(standing(ItemId::kChickenHouse), 1);
    pull(ItemId::kChicken, {kSpot.x + 3, kSpot.y + 1});
    game.screenshot("shop-animals");
    expectPurseNowAndAfterRestart(70, 0);
    EXPECT_EQ(activePlayer()->getAnimalCount(ItemId::kChicken), 1);
}

TEST_F(Purchases, AnimalsAndPetsWaitForTheirMissingCoinsToo) {
    constexpr int kDogHouse = 220010;
    constexpr int kPuppy = 10006;  // 900 coins
    startWith(0, 50, [](server::Account& account) {
        account.place(ItemId::kChickenHouse, kSpot.x, kSpot.y);
        account.place(kDogHouse, kSpot.x + 5, kSpot.y);
    });
    pull(ItemId::kChicken);
    game.press("onBuyClick");
    pull(kPuppy, {kSpot.x - 1, kSpot.y - 1});
    game.press("onBuyClick");
    game.screenshot("shop-bought-animals");
    // The chicken's missing coins cost 1 of the 50 cash, which leaves 49, less the exchange for
    // the puppy's 900 coins.
    expectPurseNowAndAfterRestart(0, 49 - RechargeLayer::cashForCoins(900));
    EXPECT_EQ(activePlayer()->getAnimalCount(ItemId::kChicken), 1);
    EXPECT_EQ(activePlayer()->getAnimalCount(kPuppy), 1);
}

TEST_F(Purchases, TheShopRollsSpecialTreesSlidesOutAndSurvivesANewLayout) {
    startWith(0, 0);
    // Pins the roll to a fixed value. 50 and 51 lie on both sides of a border between two trees,
    // and 99 gives the third.
    for (const auto& [roll, tree] : {std::pair{50, 210008}, {51, 210009}, {99, 210010}}) {
        Random::setSource([value = roll] { return value; });
        EXPECT_EQ(ShopItem::randSpecialTreeId(kSpecialTree), tree);
    }
    // The remembered tree wins over the roll, but for one call: the source still gives 99, so the
    // second call returns 210010 again.
    ShopUI::shared()->setlastSpecialTree(210009);
    EXPECT_EQ(ShopItem::randSpecialTreeId(kSpecialTree), 210009);
    EXPECT_EQ(ShopItem::randSpecialTreeId(kSpecialTree), 210010);
    // Takes the fixed 99 away, so that nothing after this rolls with it.
    Random::setSource({});

    openShopAt(kSpecialTree);
    game.screenshot("shop-trees");
    game.press("speIntroBtn");
    game.screenshot("special-tree");
    game.press("onClose");

    // Makes the popups load their layouts anew. The shop's buttons are pressed afterwards to show
    // that it still works with its new nodes.
    SafeNotificationCenter::shared()->postNotification(Notification::kPopupReloadCCBI);
    game.press("shopBtn");
    game.press("tabBtn4");
    game.wait(1s);
    EXPECT_TRUE(game.showsText("JuicePress"));  // new at this level, and so scrolled to
    game.press("shopBtn");
    game.settle();
    EXPECT_FALSE(ShopUI::shared()->getIsShopShow());
    game.press("shopBtn");
    game.screenshot("shop-from-hud");
    game.press("onTicketBtn");
    EXPECT_TRUE(game.popup<QVTicketLayer>());
}

TEST_F(Purchases, CoinsAreExchangedForCashUntilItRunsOut) {
    // Enough for one coin pack and, after that, a single missing coin. The first dialog is closed
    // without buying and must not cost anything.
    startWith(0, 11);
    game.press("addCoinBtn");
    game.screenshot("recharge-coins");
    game.press("cellmc1");
    game.press("onCloseClick");
    game.press("cellmc1");
    game.press("onBuyClick");
    EXPECT_TRUE(game.showsText("recharge_title_coin"));
    // The cash left no longer covers a second pack, so the dialog turns from coins to cash.
    game.press("cellmc1");
    EXPECT_TRUE(game.showsText("recharge_title_cash"));

    RechargeLayer::shared()->showLackCoin(1);
    game.settle();
    game.press("onBuyClick");
    // 2000 coins from the one pack and the 1 that was lacking.
    expectPurseNowAndAfterRestart(2001, 0);
}

TEST_F(Purchases, AStoreChannelIsToldCentsAndAmounts) {
    startWith(0, 0, {}, "xiaomi");
    game.show(RechargeLayer::shared()->setShowCash());
    game.press("cellmc2");
    EXPECT_EQ(game.cash(), 120);

    game.show(BuyAndReward::shared());
    game.screenshot("buy-and-reward");
    game.press("buyBtn");
    // The login at the start would otherwise satisfy the check below. After this, a LoginNew can
    // come only from the finished payment.
    game.clearRecords();
    game.pressText("支付成功");
    EXPECT_THAT(game.sentNames(), Contains("LoginNew"));
}

TEST_F(Purchases, OurOwnPaymentServiceIsToldThePackAndCreditsIt) {
    startWith(0, 0);
    QVPayController::shared()->swithToDarloPay();
    game.press("addCoinBtn");
    game.press("cellmc2");
    // The pack goes to the service with its id, the amount with the localized word, the currency,
    // the price and the bare amount; the last argument is left open. The usual route, payClicked,
    // must stay unused.
    EXPECT_THAT(game.javaCalls("purchase"),
                ElementsAre(ElementsAre("coin_1", "10000" + localized("coin"), "USD", "1.99", "10000", testing::_)));
    EXPECT_THAT(game.javaCalls("payClicked"), IsEmpty());
    expectPurseNowAndAfterRestart(10000, 0);
}

// Stands in for a map entity that waits for missing goods, and notes which of the dialog's two
// answers reach it and in which order.
class WaitingView : public QVIsoEntity {
public:
    void buyNeedSourceBack() override { answers.emplace_back("bought"); }
    void useLastSeedBack() override { answers.emplace_back("used"); }

    std::vector<std::string> answers;
};

TEST_F(Purchases, TheMissingResourcesDialogAnswersOnlyItsLatestCaller) {
    startWith(0, 7);
    const auto view = makeRef<WaitingView>();
    // Shows the dialog on behalf of the view; what is lacking and whether it may be bought vary
    // from call to call.
    const auto ask = [&](const char* lacking, bool canBuy) {
        QVWarnLayer::shared()->show(view, items(lacking), canBuy, false);
        game.settle();
    };
    gameSession()->openparams = "fortumopay:1";
    // Leaves a callback behind in the shared dialog: it is closed with the back key, unanswered,
    // and "stale" must not turn up when later callers are answered.
    QVWarnLayer::shared()->show(items("100021:20"), 8, Callback::create([&] { view->answers.emplace_back("stale"); }));
    game.settle();
    EXPECT_TRUE(game.shows("fortumoPayBtn"));
    game.back();

    // Behind a dialog that waits already.
    game.show(QVFirstChargeUI::shared());
    QVPopupManager::shared()->enqueuePopup(QVEnergyBuyLayer::shared());
    // Five gifts sent already, for which the button to ask friends has to be disabled.
    QVStaticData::shared()->setInt("send_gift_times", 5);
    ask("100003:3,100021:5", true);
    game.back();
    game.screenshot("missing-goods");
    EXPECT_EQ(game.textOf("itemNameTF2"), "3");
    // The text message button belonged to the earlier request for coins and must not linger in the
    // reused dialog.
    EXPECT_FALSE(game.shows("fortumoPayBtn"));
    EXPECT_FALSE(isEnabled("askGiftBtn"));
    game.press("onBuyClick");
    EXPECT_EQ(game.cash(), 1);

    ask("320001:1", false);
    game.screenshot("last-seed");
    game.press("onBuyClick");
    // With 1 cash left this cannot be paid, so the recharge dialog opens and the view gets no
    // third answer.
    ask("100003:1", true);
    game.press("onBuyClick");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    EXPECT_THAT(view->answers, ElementsAre("bought", "used"));
}

TEST_F(Purchases, WhatIsMissingCanBeAskedOfFriendsOrPaidByTextMessage) {
    startWith(0, 0);
    const auto view = makeRef<WaitingView>();
    QVWarnLayer::shared()->show(view, items("320001:2"), true, false);
    game.settle();
    game.press("askGiftBtn");  // logs in to Facebook
    game.press("askGiftBtn");
    game.press("onAskBtn");
    EXPECT_EQ(game.lastSent("GiftCmd")["action"].toText(), "request");
    EXPECT_THAT(game.lastSent("GiftCmd").write(), testing::HasSubstr("320001"));

    game.closePopups();
    gameSession()->openparams = "fortumopay:1";
    RechargeLayer::shared()->showLackCoin(20);
    game.settle();
    game.screenshot("missing-coins-by-text");
    game.press("fortumoPayBtn");
    // Paying by text message closes the dialog but credits nothing yet, so the coins stay at 0.
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.coins(), 0);
}

TEST_F(Purchases, EnergyCountsDownAndIsBought) {
    startWith(0, 12, [](server::Account& account) {
        account.set(server::kEnergy, 5);
        // Starts the recovery clock at this moment, so the countdown is running and its text has
        // to change within two seconds.
        account.player()["energyTime"] = account.now();
    });
    game.press("energyAddBtn");
    const std::string countdown = game.textOf("info");
    game.wait(2s);
    EXPECT_NE(game.textOf("info"), countdown);
    game.screenshot("energy");
    // The first press spends the 12 cash and raises the energy from 5 to 13; the second finds no
    // cash and leads to the recharge dialog.
    game.press("addEnergyBtn1");
    game.press("addEnergyBtn1");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    expectPurseNowAndAfterRestart(0, 0);
    EXPECT_EQ(activePlayer()->visit_energy, 13);
}

TEST_F(Purchases, TheGiftBagIsBoughtOnceAndItsDecorationIsFree) {
    startWith(0, 18);
    const int held = game.stock(100004);
    game.press("buyGiftBagBtn");
    game.screenshot("gift-bag");
    game.press("onBuyClick");
    // Checks the order in which the command's members are written, not just that they are there.
    // Other activities below use other orders.
    EXPECT_THAT(activityMemberOrder(game, "FirstBuyPackageActivity", "buyPackage"),
                testing::ElementsAre("action", "activitykey"));
    EXPECT_TRUE(game.popup<ShopUI>());
    // The purse is empty after the bag, so the snowman can stand on the map only if it is not
    // charged.
    pull(kSnowman);
    expectPurseNowAndAfterRestart(0, 0);
    EXPECT_EQ(game.stock(100004), held + 3);
    EXPECT_EQ(standing(kSnowman), 1);
    EXPECT_EQ(gameSession()->firstBuyPackageActivity->text("enable"), "false");
}

// The HUD stays up from one login to the next, so each login decides the button afresh: a farm whose bag was sold
// must not keep the button of a farm where it is still on sale.
TEST_F(Purchases, AfterASwitchOfAccountTheGiftBagIsOfferedOnlyWhereItIsOnSale) {
    startWith(0, 18, {}, "amigo");
    const std::string buyer = activePlayer()->uid;
    game.press("buyGiftBagBtn");
    game.press("onBuyClick");
    game.closePopups();
    const auto bagOffered = [&] { return game.shows("buyGiftBagBtn"); };
    EXPECT_FALSE(bagOffered());

    // Two switches lead to another farm and back to the buyer. What was seen is noted at once,
    // since the uid and the button belong to the farm of the moment.
    std::vector<std::pair<std::string, bool>> seen;
    for (int switches = 0; switches < 2; ++switches) {
        SNSPlatform::shared()->switchChannalAccount();
        game.settle();
        game.waitForFarm();
        seen.emplace_back(activePlayer()->uid, bagOffered());
    }
    EXPECT_NE(seen[0].first, buyer);
    EXPECT_TRUE(seen[0].second) << "a farm that has not bought the bag";
    // If the second switch did not return to the buyer, the check after it would judge the wrong
    // farm, so the test stops here.
    ASSERT_EQ(seen[1].first, buyer);
    EXPECT_FALSE(seen[1].second) << "the farm that bought it";
    const auto bags = std::ranges::count_if(game.sent("other/ActivityBase"), [](const auto& command) {
        return command.params["action"].toText() == "buyPackage";
    });
    EXPECT_EQ(bags, 1);
}

// Within a login the gift bag stays on offer once shown, also when the player's cash has since passed the offer's
// limit and a visit has started the farm again.
TEST_F(Purchases, TheGiftBagStaysOfferedForTheRestOfTheLogin) {
    startWith(0, 18);
    ASSERT_TRUE(game.shows("buyGiftBagBtn"));
    // The player's 18 cash now exceeds the limit, so an offer decided afresh on the way home would
    // drop the button.
    gameSession()->firstBuyPackageActivity->dictionary("config")->setInt("limit", 10);
    QVGameController::shared()->visitNeighbor(kNpcGameUid, "", false);
    game.settle();
    QVGameController::shared()->goHome();
    game.settle();
    EXPECT_TRUE(game.shows("buyGiftBagBtn"));
}

TEST_F(Purchases, TheHudsOffersSellWhatTheyShow) {
    startWith(0, 0, [](server::Account& account) { account.setLevel(10); });
    const int tickets = game.stock(ItemId::kLotteryTicket);
    game.screenshot("hud-offers");
    game.press("m_firstChargeBtn");
    game.screenshot("first-recharge");
    game.press("m_rechargeBtn");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    game.closePopups();

    game.press("cashDiscountBtn");
    game.screenshot("cash-bonus");
    EXPECT_EQ(game.textOf("m_pointTotalTTF"), "299");
    game.press("m_buyBtn");
    expectPurseNowAndAfterRestart(0, 299);
    // The first purchase brings 299 cash and 5 lottery tickets.
    EXPECT_EQ(game.stock(ItemId::kLotteryTicket), tickets + 5);

    // After one purchase the bonus hour still runs, and the reduced price has begun.
    game.press("cashDiscountBtn");
    game.screenshot("cash-discount");
    EXPECT_EQ(game.textOf("m_cashDiscountTTF"), "-40%");
    game.press("m_buyBtn");
    // The second purchase, at the reduced price, adds 260 cash to the 299, and with it the offer
    // leaves the HUD.
    expectPurseNowAndAfterRestart(0, 299 + 260);
    EXPECT_FALSE(game.shows("cashDiscountBtn"));
}

TEST_F(Purchases, TimedOffersCloseWhenTheirTimeIsUp) {
    startWith(0, 0);
    game.press("cashDiscountBtn");
    // Time runs out with the dialog open, so the dialog has to close by itself. The same holds for
    // the gift bag below, whose button goes as well.
    game.skip(70min);
    EXPECT_FALSE(game.popup<CashDiscountUI>());
    game.press("buyGiftBagBtn");
    game.skip(14 * 24h);
    EXPECT_FALSE(game.popup<QVBuyGiftBagLayer>());
    EXPECT_FALSE(game.shows("buyGiftBagBtn"));

    game.press("addPointBtn");
    game.press("cellmc4");
    EXPECT_EQ(game.cash(), 550);  // and no bonus
}

TEST_F(Purchases, ADiscountShownAfterItsEndSaysTimeLeftUntilItsFirstTickClosesIt) {
    startWith(0, 0);
    CashDiscountUI* offer = CashDiscountUI::shared()->setShowNewUser();
    // One second in the past, a state reached when an offer ends just before it is shown. The
    // label is read before a tick can run and must hold the bare word, with no time after it.
    offer->endTime = static_cast<int>(game.now()) - 1;
    QVPopupManager::shared()->showPopup(offer);
    EXPECT_EQ(game.textOf("m_leftTimeTTF"), localized("Timeleft"));
    game.wait(2s);
    EXPECT_FALSE(game.popup<CashDiscountUI>());
}

TEST_F(Purchases, AnOfferClosedByTheBackKeyStopsCountingDown) {
    startWith(0, 0, [](server::Account& account) {
        account.set(server::kEnergy, 5);
        account.player()["energyTime"] = account.now();
    });
    // Pairs each button with the name under which its dialog registers for the game's tick. The
    // names are not always those of the classes, so a renamed entry has to be changed here too.
    for (const auto& [button, tick] : {std::pair{"buyGiftBagBtn", "QVBuyGiftBagLayer"},
                                       {"energyAddBtn", "EnergeRecover"},
                                       {"m_firstChargeBtn", "FirstChargeUI"},
                                       {"cashDiscountBtn", "CashDiscountUI"}}) {
        game.press(button);
        EXPECT_TRUE(QVGameController::shared()->isInGameTickQueue(tick)) << button;
        game.back();
        EXPECT_FALSE(game.popup()) << button;
        // An entry that stayed in the queue would go on ticking for a dialog that is closed.
        EXPECT_FALSE(QVGameController::shared()->isInGameTickQueue(tick)) << button;
    }
}

TEST_F(Purchases, TheThirdDailyBargainOpensABoxThatPaysOnceHoweverItCloses) {
    startWith(0, 17);
    for (int day = 1; day <= 3; ++day) {
        // The bargain can be bought once a day, so the clock moves on by a day between purchases.
        // The three together use up the 17 cash.
        if (day > 1) game.restart(24h);
        game.closePopups();
        openTenDays();
        game.press("buyBtn");
        EXPECT_FALSE(isEnabled("buyBtn"));
    }
    EXPECT_EQ(game.cash(), 0);
    game.wait(3s);
    game.screenshot("ten-days");
    game.press("m_receiveBtn");
    game.screenshot("ten-days-box");
    // The label has one character before the number, which is cut off before the rest is read.
    const int found = toInt(game.textOf("m_receivePointLb").substr(1));
    const int coins = game.coins();
    // Closes the box with the back key and then waits, so that a payment made by a timer as well
    // would show up as twice the amount.
    game.back();
    game.wait(6s);
    for (const char* action : {"buyItemByDay", "getAwardByKey"}) {
        EXPECT_THAT(activityMemberOrder(game, "BuyTenDay", action),
                    testing::ElementsAre("activitykey", "activityParams", "action"))
            << action;
    }
    expectPurseNowAndAfterRestart(coins, found);
    openTenDays();
    EXPECT_FALSE(isEnabled("m_receiveBtn"));
}

TEST_F(Purchases, TheTenthBargainStoresItsDecorationAndEarnsTheBigBox) {
    // Starts with nine bargains bought, so a single purchase reaches the tenth.
    startWith(0, 18, [](server::Account& account) { account["offers"]["tenDays"]["bought"] = 9; });
    openTenDays();
    game.press("buyBtn");
    EXPECT_TRUE(game.popup<ShopUI>());
    // Buying opened the shop, so the dialog is fetched and shown again before its boxes can be
    // opened.
    openTenDays();
    game.press("m_receiveBtn");
    game.press("lastReceiveBtn");
    EXPECT_GE(game.cash(), 20);
    // The boxes' content varies, so the cash is read first and passed as the expected sum; the
    // check that counts is the one after the restart.
    expectPurseNowAndAfterRestart(0, game.cash());
    EXPECT_EQ(activePlayer()->getDecorationInOwnCount(kFlamingo), 1);
}

TEST_F(Purchases, TheGrowthFundPaysEachReachedLevelOnce) {
    startWith(0, 0);
    QVNpcManager::shared()->setBankerIsInit(true);  // spares him the walk
    QVNpcManager::shared()->addBanker();
    game.lookAt({QVIsoPlayerNpc::kBankerCell.x, QVIsoPlayerNpc::kBankerCell.y});
    game.settle();
    game.screenshot("banker");
    // Taps a cell next to the banker's, given as a screen point, and expects his dialog to open.
    game.tap(game.pointOf(Cell{QVIsoPlayerNpc::kBankerCell.x - 1, QVIsoPlayerNpc::kBankerCell.y - 1}));
    ASSERT_TRUE(game.popup<QVGrowthFundLayer>());
    EXPECT_EQ(dynamic_cast<Label*>(game.find("titleText"))->getFontSize(), 30);
    EXPECT_FALSE(game.shows("onRewardClick"));
    game.press("buybtn");
    game.settle();
    EXPECT_FALSE(game.shows("buybtn")) << "the fund is bought";
    // Presses again only if the button wrongly stayed, so that the count of payments below shows
    // whether the fund could be paid for twice.
    if (game.shows("buybtn")) game.press("buybtn");  // as a player would, who is not told otherwise
    game.settle();
    EXPECT_EQ(game.javaCalls("payClicked").size(), 1u);
    EXPECT_TRUE(game.shows("onRewardClick")) << "the reached levels can be claimed at once";
    game.screenshot("growth-fund-bought");
    // The reward is claimed after a new login, so the bought fund must have been stored and not
    // just kept in the dialog.
    game.restart();
    game.closePopups();
    game.show(QVGrowthFundLayer::shared());
    game.pressText("Fund_lingqu", 1);
    game.wait(3s);
    game.screenshot("growth-fund");
    expectPurseNowAndAfterRestart(0, 40);
    game.show(QVGrowthFundLayer::shared());
    // One level was claimed and paid 40; another reached level must still be there to claim.
    EXPECT_TRUE(game.findText("Fund_lingqu"));
    EXPECT_EQ(game.findAll("onRewardClick").size(), 2u);  // the first row's button and its card
}

TEST_F(Purchases, ARechargeEarnsAPig) {
    // The zoo house is placed beforehand, so that the pig has somewhere to go when it is taken.
    startWith(0, 0, [](server::Account& account) { account.place(ItemId::kZooHouse, kSpot.x, kSpot.y); });
    game.show(QVRechargeGetPig::shared());
    game.screenshot("recharge-pig");
    EXPECT_FALSE(isEnabled("pigBtn"));
    game.press("rechargeBtn");
    game.press("cellmc1");
    // The recharge has to count after a new login too: the button, disabled before it, can be
    // pressed now.
    game.restart();
    game.closePopups();
    game.show(QVRechargeGetPig::shared());
    game.press("pigBtn");
    EXPECT_THAT(activityMemberOrder(game, "PayActivity", "getAwardPig"),
                testing::ElementsAre("activitykey", "action", "ChannelId", "activityParams"));
    game.screenshot("recharge-pig-taken");
    game.press("closeBtn");
    game.show(QVRechargeGetPig::shared());
    EXPECT_FALSE(isEnabled("pigBtn")) << "the pig is taken";
    // Tries a second time if the button allows it, so that a pig given twice shows in the count
    // below.
    if (isEnabled("pigBtn")) game.press("pigBtn");
    game.closePopups();
    EXPECT_EQ(activePlayer()->getAnimalCount(ItemId::kPetPig), 1);
    // A login brings the animals back from the server: still one pig, and the activity is over for
    // this farm.
    game.restart();
    EXPECT_EQ(activePlayer()->getAnimalCount(ItemId::kPetPig), 1);
    EXPECT_FALSE(gameSession()->isActivityOpen("PayActivity"));
}

}  // namespace
}  // namespace Tolvane
