/*
 * Passes a product to the platform's store purchase and, in the second function, lets the player's
 * own answer decide whether to log in again.
 */
#include "View/Dlg/Recharge/StorePurchase.h"

#include <algorithm>

#include "SNS/SNSPlatform.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

namespace Tolvane {

namespace {

constexpr std::string_view kStoresThatReadTheAmount[] = {"xiaomi", "gfan",     "vivo",   "iapppay", "huawei",
                                                         "amigo",  "appchina", "lenovo", "meizu"};

}  // namespace

void buyFromStore(const StoreProduct& product) {
    const bool readsAmount = std::ranges::count(kStoresThatReadTheAmount, SNSPlatform::getChannelName()) > 0;
    // The third argument depends on the channel: for a price of "600" and an amount of "60", a
    // listed store gets "60" there, while others get "600" a second time.
    SNSPlatform::shared()->buy(product.id, product.priceInCents, readsAmount ? product.amount : product.priceInCents,
                               product.name);
}

void buyFromStoreAndReload(const StoreProduct& product) {
    buyFromStore(product);
    QVConfirmLayer::ask({.info = localized("支付完成后请根据支付情况点击"),
                         .okText = localized("支付成功"),
                         .cancelText = localized("未完成支付"),
                         .onOk = Callback::create([] { RechargeLayer::resetgame(); })});
}

}  // namespace Tolvane
