/*
 * Offers one fixed pack of cash; the buy button hands it to the store purchase unless one of two
 * payment checks rules that out.
 */
#include "View/Dlg/Offers/BuyAndReward.h"

#include "Controller/QVPayController.h"
#include "SNS/SNSPlatform.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Recharge/StorePurchase.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void BuyAndReward::bind(LayoutBindings& layout) {
    layout.member("buyBtn", m_buyButton);
    layout.button("onClosedClick", this, &BuyAndReward::onCloseButtonClick);
    layout.button("onBuyClick", this, &BuyAndReward::onbuyClick);
}

void BuyAndReward::onActive() {
    UIUtil::setButtonTitle(m_buyButton, "现在购买", 0.9f, 0.75f, false, true);
}

void BuyAndReward::onbuyClick() {
    // Either condition alone is enough to make the tap do nothing; the dialog then stays open.
    if (QVPayController::shared()->darloPayOn() || SNSPlatform::shared()->isGoogleOrIosChannal()) return;
    buyFromStoreAndReload({.id = "cash_0c", .priceInCents = "600", .amount = "20", .name = "30钻石"});
}

}  // namespace Tolvane
