// Purchases for real money. The desktop's stores are make-believe, so a receipt is taken at its word, but only once.

#include "Features/Payment.h"

#include "Signature.h"

namespace server {
namespace {

// The columns of a price list.
constexpr std::size_t kAmount = 1;
constexpr std::size_t kIcon = 2;
constexpr std::size_t kProduct = 3;

enum class Redeemed { Now, Before, Never };

// A row with the icon "cash" is paid for inside the game.
int amountIn(const Json& priceList, const std::string& productId) {
    for (const Json& row : priceList) {
        if (row.at(kProduct).toText() == productId && row.at(kIcon).toText() != "cash") return row.at(kAmount).toInt();
    }
    return 0;
}

Redeemed redeem(Call& call, const std::string& orderId, const std::string& productId) {
    if (orderId.empty()) return Redeemed::Never;
    if (call.accounts.findBy("order", orderId)) return Redeemed::Before;
    if (!creditProduct(call, productId)) return Redeemed::Never;
    call.accounts.bind("order", orderId, call.account);
    return Redeemed::Now;
}

void answerReceipt(Call& call, const Json& receipt) {
    const Redeemed redeemed = redeem(call, receipt["orderId"].toText(), receipt["productId"].toText());
    call.reply["productId"] = receipt["productId"].toText();
    call.reply["code"] = redeemed == Redeemed::Now ? 0 : 1;
    // On "13" the game tells the store that the order is used up.
    call.reply["msg"] = redeemed == Redeemed::Now ? "" : redeemed == Redeemed::Before ? "13" : "invalid receipt";
}

void checkPlayPayment(Call& call) {
    answerReceipt(call, Json::parse(call.text("payinfo")).value_or(Json()));
}

void checkFortumoPayment(Call& call) {
    answerReceipt(call, call.params);
}

void checkOwnPayment(Call& call) {
    const std::vector<std::string> token = split(call.text("token"), ',');  // order, method, product
    call.reply["status"] = token.size() == 3 && redeem(call, token[0], token[2]) == Redeemed::Now ? 1 : 0;
}

// It does not say what was bought, so the credit comes with the store's own report (`GameServer::creditPurchase`).
void checkSmsPayment(Call& call) {
    const std::string signedText = std::to_string(call.account.gameuid()) + call.text("tradeId") + call.text("points");
    if (call.text("sign") != md5(signedText + call.data.setting("store_signing_text"))) call.refuse("bad signature");
}

void addPriceLists(Call& call, Json& game) {
    game["rechargeCash"] = call.data.table("prices")["rechargeCash"];
    game["rechargeCoin"] = call.data.table("prices")["rechargeCoin"];
    game["paylevel"] = call.account.player()["paycount"].toBool() ? 1 : 0;
}

const Feature kFeature({
    .commands =
        {
            {"GooglePayCmd", checkPlayPayment},
            {"PayFortumo", checkFortumoPayment},
            {"DarloPayOffline", checkOwnPayment},
            {"UpayCmd", checkSmsPayment},
        },
    .onLoad = addPriceLists,
});

}  // namespace

bool creditProduct(Call& call, const std::string& productId, int cash) {
    const Json& prices = call.data.table("prices");
    const Json& offer = prices["offers"][productId];
    const int listedCash = offer.isNull() ? amountIn(prices["rechargeCash"], productId) : offer.toInt();
    const int coins = amountIn(prices["rechargeCoin"], productId);
    if (listedCash > 0 || coins > 0 || !offer.isNull()) {
        cash = listedCash;
    } else if (cash <= 0) {
        return false;
    }

    call.account.add(kCash, cash);
    call.account.add(kCoins, coins);
    call.account.player()["paycount"] += 1;
    call.reply.merge({{"points", cash}, {"coin", coins}});
    call.report({.kind = Deed::Pay, .count = cash, .product = productId});
    return true;
}

}  // namespace server
