/*
 * Reads the daily deal from a newspaper list, unpacks its item id and sells it. A purchase is
 * checked for storage room first and for cash second; then the command goes out, and the price and
 * goods are booked at once, without waiting for the reply. Only the remaining stock waits for
 * success.
 */
#include "View/Dlg/Newspaper/DailyDeal.h"

#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

void retBuy() {
    Newspaper::shared()->dailyDealStock = 0;
}

}  // namespace

DailyDeal DailyDeal::of(const Dictionary* list) {
    const Dictionary& entry = Dictionary::orEmpty(list).section(0);
    return {entry.intValue("itemid"), entry.intValue("price"), entry.intValue("endTime")};
}

ItemAmount DailyDeal::goods() const {
    // For item id 12345 the count is 123 % 10 = 3, and the material's id is 12345 - 300 = 12045.
    const int count = itemId / 100 % 10;
    return {itemId - count * 100, count};
}

void DailyDeal::buy() const {
    const ItemAmount pack = goods();
    // A pack that fills the storage exactly still fits.
    if (gameSession()->getMaterialItemNum() + pack.count > activePlayer()->material_max) {
        QVShowScrollingText::showKey("materialStorageFullToClick");
        return;
    }
    if (!activePlayer()->playerPointIsEnough(price)) return RechargeLayer::showCash();
    // The command is made before the price is paid, so that it tells the cash the player had when buying.
    QVNetCommand::create(Command::kBuyItems)
        ->add("itemId", itemId)
        ->add("itemAccount", pack.count)
        ->onSuccess(Newspaper::shared(), [] { retBuy(); })
        ->send();
    activePlayer()->updateCashAndCoin(price, 0);
    gameSession()->updatePackageItemCountById(pack.id, pack.count);
}

std::string formatDayHour(int seconds) {
    const int rest = seconds % kSecondsPerDay;
    // 91800 seconds leave a rest of 5400, which gives "1D2H"; exactly one day gives "1D0H".
    return fmt::format("{}D{}H", seconds / kSecondsPerDay, rest == 0 ? 0 : rest / kSecondsPerHour + 1);
}

}  // namespace Tolvane
