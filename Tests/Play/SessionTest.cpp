// Whole sessions of one person, from a new farm onwards, with a person's hand and restarts in between.

#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Support/Newcomer.h"
#include "Support/Scenario.h"
#include "Tutorial/QVTAction.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace {

using namespace support;
using namespace Tolvane;

const std::vector<Cell> kFields = {{14, 5}, {13, 5}, {12, 5}, {12, 4}, {13, 4}, {14, 4}};
constexpr Cell kBoard{4, 12};
constexpr Cell kTruck{5, 14};
constexpr int kBench = 230057;
constexpr int kHayBale = 230055;

// The crops that a player sows, the quickest first, by the level that opens them.
const std::vector<std::pair<int, int>> kSeeds = {{320001, 1}, {320002, 4}, {320003, 5}};

class Session : public Scenario {
protected:
    // What a player who has finished the guide's lessons does in the minutes between two looks at the farm.
    void tendTheFarm() {
        answerDialogs();
        harvestAndSow();
        bake();
        collectThePay();
        sendAnOrder();
        buyADecoration();
        answerDialogs();
    }

    // The level-up dialogs are confirmed; whatever else comes up unasked is closed.
    void answerDialogs() {
        for (int dialog = 0; dialog < 6 && game.popup(); ++dialog) {
            if (game.popup<QVLevelUpLayer1>() && game.shows("onOkBtnClick")) {
                game.press("onOkBtnClick");
            } else {
                game.closePopups();
            }
            game.wait(1s);
        }
    }

    static std::vector<QVEntity*> fields() {
        return activePlayer()->getBuildingByItemId(std::to_string(ItemId::kField));
    }

    void harvestAndSow() {
        game.lookAt(kFields[1]);
        const auto first = [](bool (QVEntity::*state)()) -> std::optional<Cell> {
            for (QVEntity* field : fields()) {
                if ((field->*state)()) return Cell{field->iso_x, field->iso_y};
            }
            return {};
        };
        if (const std::optional<Cell> ripe = first(&QVEntity::isReadyToHarvest)) {
            game.tap(*ripe);
            game.dragTool("220001_harvest", kFields);
            answerDialogs();
        }
        const auto empty = first(&QVEntity::isWaittingProducing);
        if (!empty) return;
        for (const auto& [seed, level] : kSeeds) {
            if (game.level() < level || game.stock(seed) < 3) continue;
            game.lookAt(kFields[1]);
            game.tap(*empty);
            if (!game.shows(std::to_string(seed))) continue;
            game.dragTool(std::to_string(seed), kFields);
            break;
        }
        game.closePopups();
    }

    // Wheat that the silo has no room for becomes bread, which goes to the barn: both ovens are kept busy.
    void bake() {
        const QVIsoEntity* bakery = QVTAction::firstViewOf(ItemId::kBakery);
        if (!bakery) return;
        const QVRect site = bakery->getIsoRect();
        const Cell door{site.x + 1, site.y + 1};
        game.lookAt(door);
        if (bakery->getModel()->isReadyToHarvest()) {
            game.tap(door);
            game.wait(1s);
            answerDialogs();
        }
        for (int oven = 0; oven < 2 && game.stock(ItemId::kWheat) >= 12; ++oven) {
            game.tap(door);
            if (!game.shows(std::to_string(ItemId::kBread))) break;
            game.dragTool(std::to_string(ItemId::kBread), {Cell{site.x, site.y}});
            game.closePopups();
        }
        game.closePopups();
    }

    void collectThePay() {
        if (!QVNpcManager::shared()->hasTruck() || !QVNpcManager::shared()->hasTruckReward()) return;
        game.lookAt(kTruck);
        game.tap(kTruck);
        game.wait(2s);
        answerDialogs();
    }

    // The first card whose goods are all in the barn goes off with the truck.
    void sendAnOrder() {
        if (!QVNpcManager::shared()->hasTruck() || QVNpcManager::shared()->hasTruckReward()) return;
        game.lookAt(kBoard);
        game.tap(kBoard);
        auto* board = game.popup<OrderCarLayer>();
        if (!board) return;
        for (int card = 0; card < static_cast<int>(OrderCarLayer::getOrderList().size()); ++card) {
            const std::string name = fmt::format("card{}", card + 1);
            if (!game.shows(name) || !board->itemEnough(card, false)) continue;
            game.press(name);
            if (!game.shows("carbtn")) continue;
            game.press("carbtn");
            // Asked whether to send the last of a crop that nothing grows of, the player does.
            if (game.shows("warnConfirmBtn")) game.press("onBuyClick");
            ++m_ordersSent;
            game.wait(31s);  // the truck is back on the road in half a minute of play
            break;
        }
        game.closePopups();
    }

    // Spare coins go on the best decoration that the level opens, put down on the grass north of the fields.
    void buyADecoration() {
        const int item = game.level() >= 5 ? kBench : kHayBale;
        const int price = item == kBench ? 80 : 20;
        if (game.coins() < 200 + price || m_placeFor >= kPlaces.size()) return;
        game.lookAt(kPlaces[m_placeFor]);
        ShopUI* shop = ShopUI::shared();
        shop->scrollToItem(ShopUI::kDecorationTab, item, false);  // as a person's swipes along the tab would
        game.press("onShopBtn");
        ShopItem* card = shop->getCell(shop->getCurrentItemIndex());
        if (!card || shop->getcurrentItemId() != item) {
            ADD_FAILURE() << "no card of " << item << " in the shop at level " << game.level();
            game.screenshot("session-shop-without-the-card");
            return;
        }
        const int before =
            static_cast<int>(QVGameController::shared()->getIsoStage()->getEntitiesByItemId(item).size());
        game.dragTool(card->getChildByTag(1), {kPlaces[m_placeFor++]});
        game.closePopups();
        m_decorations +=
            static_cast<int>(QVGameController::shared()->getIsoStage()->getEntitiesByItemId(item).size()) - before;
    }

    // What a restart must keep, as the game had it before.
    std::vector<int> belongings() const {
        return {game.level(), game.exp(), game.coins(), game.cash(), game.stock(ItemId::kWheat)};
    }

    static inline const std::vector<Cell> kPlaces = [] {
        std::vector<Cell> places;
        for (int y = 0; y <= 2; y += 2) {
            for (int x = 9; x <= 15; ++x) places.push_back({x, y});
        }
        return places;
    }();

    Newcomer newcomer{game};
    std::size_t m_placeFor = 0;
    int m_ordersSent = 0;
    int m_decorations = 0;
};

// From the welcome through the guide's lessons and on by the farm's own work to level 8: sowing and harvesting, the
// truck's orders and its pay, decorations bought with what is earned, and a restart after every few looks at the farm,
// which keeps every figure.
TEST_F(Session, ANewFarmIsPlayedFromTheWelcomeToLevel8) {
    game.start("new");
    game.touchLikeAPerson();
    ASSERT_TRUE(newcomer.playUntil([] { return !gameSession()->useGuide1; }));
    game.wait(3s);
    game.screenshot("session-after-the-lessons");
    int rounds = 0;
    for (; rounds < 80 && game.level() < 8 && !HasFailure(); ++rounds) {
        tendTheFarm();
        if (rounds % 6 == 5) {
            game.wait(3s);
            const std::vector<int> before = belongings();
            game.restart(5min);
            answerDialogs();
            ASSERT_EQ(belongings(), before) << "round " << rounds;
        } else {
            game.skip(5min);
        }
    }
    answerDialogs();
    game.screenshot("session-level-8");
    EXPECT_GE(game.level(), 8) << rounds << " rounds";
    EXPECT_GE(m_ordersSent, 3);
    EXPECT_GT(m_decorations, 0);
    const std::vector<int> before = belongings();
    game.restart();
    EXPECT_EQ(belongings(), before);
}

}  // namespace
