/*
 * Works out what the package lacks of a need and trades cash for it. The prices build on
 * missingOf, so they fall as the stock grows.
 */
#include "View/Dlg/MissingGoods.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

namespace Tolvane {

int heldOf(ItemAmount need) {
    return gameSession()->getItemCountInPackageById(need.id);
}

// Needing 5 and holding 3 leaves 2; holding 7 leaves 0, never a negative count.
int missingOf(ItemAmount need) {
    return std::max(need.count - heldOf(need), 0);
}

// An item that the database doesn't know costs nothing.
int priceOfMissing(ItemAmount need) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(need.id);
    return item ? missingOf(need) * item->cash_cost : 0;
}

// Each need is compared with the full stock, so an item should appear in the list only once.
int priceOfMissing(const std::vector<ItemAmount>& needs) {
    int total = 0;
    for (const ItemAmount need : needs) total += priceOfMissing(need);
    return total;
}

void buyMissing(ItemAmount need, bool tellsCashBeforePaying) {
    // Both numbers are taken before the package grows, as they would be 0 afterwards.
    const int missing = missingOf(need);
    const int price = priceOfMissing(need);
    if (missing == 0) return;
    if (!activePlayer()->playerPointIsEnough(price)) return RechargeLayer::showCash();
    // A command tells the player's cash as it is when it is made.
    if (!tellsCashBeforePaying) activePlayer()->updateCashAndCoin(price, 0);
    QVNetCommand::create(Command::kBuyItems)
        ->add("itemId", std::to_string(need.id))
        ->add("itemAccount", missing)
        ->send();
    if (tellsCashBeforePaying) activePlayer()->updateCashAndCoin(price, 0);
    gameSession()->updatePackageItemCountById(need.id, missing);
}

void useUp(const std::vector<ItemAmount>& needs) {
    for (const ItemAmount need : needs) gameSession()->updatePackageItemCountById(need.id, -need.count);
}

}  // namespace Tolvane
