#include "View/Dlg/Offers/BuyAndReward.h"

#include "Controller/QVPayController.h"
#include "SNS/SNSPlatform.h"
#include "View/Dlg/Recharge/StorePurchase.h"

namespace Tolvane {

void BuyAndReward::bind(LayoutBindings& layout) {
    layout.button("onClosedClick", this, &BuyAndReward::onCloseButtonClick);
    layout.button("onBuyClick", this, &BuyAndReward::onbuyClick);
}

void BuyAndReward::onbuyClick() {
    if (QVPayController::shared()->darloPayOn() || SNSPlatform::shared()->isGoogleOrIosChannal()) return;
    buyFromStoreAndReload({.id = "cash_0c", .priceInCents = "600", .amount = "20", .name = "30钻石"});
}

}  // namespace Tolvane
