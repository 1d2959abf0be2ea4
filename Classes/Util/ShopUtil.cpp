/*
 * Works out what a shop drop costs and answers true when nothing is missing; storage is asked
 * first, then tickets, then cash, then coins. The overloads that take views keep them in m_view
 * and m_animal before passing on the item id. When tickets or coins are missing, a warning dialog
 * gets a callback into this object, which pays and then runs doBuyAct to hand the kept views to
 * the stage. A cash shortage opens the recharge dialog instead, with no callback to finish the
 * purchase.
 */
#include "Util/ShopUtil.h"

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

// Gives 0 for null and for a node of neither class, as dynamic_cast then yields null.
int itemIdOf(const Node* animal) {
    if (const auto* pet = dynamic_cast<const QVIsoPet*>(animal)) return pet->getItemId();
    const auto* penned = dynamic_cast<const QVIsoPastureAnimal*>(animal);
    return penned ? penned->getItemId() : 0;
}

bool checkCash(int price) {
    // A price of 50 against 30 points leaves 20 missing; a price equal to the balance passes.
    const int missing = price - activePlayer()->points;
    if (missing > 0) RechargeLayer::showCashShortage(missing);
    return missing <= 0;
}

}  // namespace

ShopUtil::ShopUtil() = default;

ShopUtil::~ShopUtil() = default;

bool ShopUtil::isInStorage(const QVDBBaseDefault& record) {
    return (record.type == ItemType::kDecoration || record.type == ItemType::kFarmland) &&
           activePlayer()->getDecorationInOwnCount(record.id) > 0;
}

bool ShopUtil::hasNoLimit(const QVDBBaseDefault& record) {
    return record.type == ItemType::kDecoration || record.type == ItemType::kFruit;
}

bool ShopUtil::checkCanBuy(QVIsoEntity* view) {
    const QVBuildingDefault* record = view ? view->getBuildingRecord() : nullptr;
    // Returning before the members are set leaves an earlier held purchase as it was.
    if (!record) return false;
    m_view = view;
    // An animal left from an earlier held purchase would otherwise send doBuyAct down the animal
    // path for this building.
    m_animal.reset();
    return checkCanBuy(record->id);
}

bool ShopUtil::checkCanBuy(QVIsoEntity* house, Node* animal) {
    m_view = house;
    m_animal = animal;
    return checkCanBuy(itemIdOf(animal));
}

bool ShopUtil::checkCanBuy(int itemId) {
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    if (!record) return false;
    if (isInStorage(*record)) return true;
    // A ticket cost takes the place of the other prices: cash and coins are not looked at once it
    // is set.
    if (!record->ticket_cost.empty()) return checkTickets(record->ticket_cost);

    // A sale price counts only above 0 and is in the item's own currency: a cash cost of 20 on
    // sale for 15 checks 15, and with a sale price of 0 it checks 20.
    const int salePrice = gameSession()->isSaleItem(itemId);
    if (record->cash_cost > 0) return checkCash(salePrice > 0 ? salePrice : record->cash_cost);
    const int coinPrice = activePlayer()->getBuyableItemCoinPrice(itemId);
    // An item without a ticket, cash or coin price may be placed at once.
    return coinPrice <= 0 || checkCoins(salePrice > 0 ? salePrice : coinPrice);
}

bool ShopUtil::checkTickets(const std::string& ticketCost) {
    Dictionary* missing = Dictionary::create();
    for (const auto [ticket, needed] : ItemAmount::parseList(ticketCost)) {
        const int held = gameSession()->getItemCountInPackageById(ticket);
        // Only the shortfall is noted: needing 5 and holding 3 records 2, so an empty dictionary
        // means that no ticket is short.
        if (held < needed) missing->setInt(ticket, needed - held);
    }
    if (missing->empty()) return true;
    QVWarnLayer::shared()->show(missing, QVWarnLayer::cashPriceOf(missing),
                                Callback::create(this, &ShopUtil::buyNeedSourceBack, missing));
    return false;
}

bool ShopUtil::checkCoins(int price) {
    const int coins = price - activePlayer()->coin;
    if (coins <= 0) return true;
    const int cash = RechargeLayer::cashForCoins(coins);
    Dictionary* missing = Dictionary::create();
    missing->setInt(ItemId::kCoin, coins);
    // The lambda copies both numbers because it runs after this method has returned. The cash
    // price offered in the dialog is thus the one charged later.
    QVWarnLayer::shared()->show(missing, cash, Callback::create(this, [=, this] { coinToCashBack(cash, coins); }));
    QVShowScrollingText::showKey("coinNotEnough");
    return false;
}

void ShopUtil::buyNeedSourceBack(Dictionary* missingTickets) {
    // Stops before any ticket is credited when the payment does not go through; the views stay
    // held.
    if (!payCashOrRecharge(QVWarnLayer::cashPriceOf(missingTickets))) return;
    for (const auto& [ticket, count] : *missingTickets) gameSession()->updatePackageItemCountById(ticket, intOf(count));
    QVNetCommand::create(Command::kBuyItems)->add("items", missingTickets)->send();
    doBuyAct();
}

void ShopUtil::coinToCashBack(int cash, int coins) {
    // The balance is checked when the dialog is answered, since it may have changed while the
    // dialog was open.
    if (!activePlayer()->playerPointIsEnough(cash)) return RechargeLayer::showCash();
    Dictionary* source = Dictionary::create();
    source->setText("type", "lackCoinBuy");
    source->setInt("num", coins);
    QVNetCommand::create("BuySouceByCash")->add("source", source)->send();
    // The two amounts have opposite signs because cash is spent while coins are gained.
    activePlayer()->updateCashAndCoin(cash, -coins);
    doBuyAct();
}

void ShopUtil::doBuyAct() {
    // Emptying the members before the stage is called lets a check made during that call hold a
    // new purchase without losing it here. The local references keep both nodes alive until the
    // call returns.
    const RefPtr<QVIsoEntity> view = std::exchange(m_view, nullptr);
    const RefPtr<Node> animal = std::exchange(m_animal, nullptr);
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    animal ? stage->dobuyAnimalAct(view, animal) : stage->dobuyEntityAct(view);
}

}  // namespace Tolvane
