/*
 * Starts purchases through the Java payment class and credits them only after the game server has
 * confirmed them. Each of the three payment routes has a method that sends its report or token as
 * a command and a callback that reads the reply; sendForVerification adds the common parameters
 * and ties that callback to success and failure alike. Replies pass through replyOf and codeOf,
 * which turn missing data into values that credit nothing. A Google Play purchase is also consumed
 * there, so that the product can be bought again.
 */
#include "Controller/QVPayController.h"

#include "Ext/JavaClass.h"
#include "Ext/QVDevice.h"
#include "Java/Java.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Offers/QVGrowthFundLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

using JavaClass::kPay;

constexpr int kFortumoFailed = -1;
constexpr int kCodeVerified = 0;
// A refusal alone does not settle a purchase; sendPayInfoCallback also looks at "msg" to tell an
// order handled before from other refusals.
constexpr int kCodeRefused = 1;
constexpr char kOrderAlreadyHandled[] = "13";

// The command's own parameters, which Fortumo's text must not add a second time.
constexpr std::string_view kReservedKeys[] = {"Act", "GameVersion", "local", "p_points", "p_coin"};

// Returned by reference, so a value is read from the shared configuration at the moment a command
// is built.
const QVConfig& config() {
    return QVGlobalData::shared()->config;
}

// The callback runs after a failure too, and then finds no data.
void sendForVerification(QVNetCommand* command, Callback* callback) {
    command->add("GameVersion", config().versionName)->add("local", config().locale);
    command->setSuccessCallback(callback);
    command->setFailCallback(callback);
    command->send();
}

// A missing result and a result without data both become an empty dictionary, so callbacks can
// read keys without testing for null.
const Dictionary& replyOf(const QVNetResult* result) {
    return Dictionary::orEmpty(result ? result->getResultData() : nullptr);
}

int codeOf(const Dictionary& reply) {
    // The -1 keeps a missing code apart from kCodeVerified, which is 0; a failed request must not
    // look like a verified one.
    return reply.contains("code") ? reply.intValue("code") : -1;
}

void credit(const Dictionary& reply) {
    // updateCashAndCoin takes amounts to be spent, so a gain goes in negated: "points" of 50
    // becomes -50 and adds 50 cash.
    activePlayer()->updateCashAndCoin(-reply.intValue("points"), -reply.intValue("coin"));
    Gui::shared()->updateFirstRechargeBtn(false);
}

}  // namespace

void QVPayController::initPayment() {
    Java::call(kPay, "initlizePay");
}

void QVPayController::swithToDarloPay() {
    // The exchange sets the flag and returns its former value, so Java is told once however often
    // the server's choice is reported.
    if (!std::exchange(m_darloPayOn, true)) Java::call(kPay, "switchToDarloPay");
}

void QVPayController::purchase(const std::string& productId) {
    Java::call(kPay, "payClicked", productId);
}

void QVPayController::purchase(const std::string& productId, const std::string& productName,
                               const std::string& currency, const std::string& price, int amount) {
    // The gameuid goes along so that the payment carries the player it belongs to.
    Java::call(kPay, "purchase", productId, productName, currency, price, amount, activePlayer()->gameuid);
}

void QVPayController::consumeOrderInGoogle(const std::string& productId) {
    Java::call(kPay, "consumeOrderInGoogle", productId);
}

void QVPayController::sendPayInfo(const std::string& signature, const std::string& purchaseData,
                                  const std::string& currency) {
    // The command name comes from QVDevice instead of being fixed, unlike in the other two routes.
    QVNetCommand* command = QVNetCommand::create(QVDevice::getPayCmd());
    command->add("user_id", config().deviceUid)->add("sid", 1);
    command->add("paysignature", signature)->add("payinfo", purchaseData)->add("currency", currency);
    sendForVerification(command, Callback::create(this, &QVPayController::sendPayInfoCallback));
    // These events are logged when the report is sent, whatever the server answers later.
    QVDevice::onUMEvent("payversion", config().versionName);
    QVDevice::onUMEvent("paylocal", config().locale);
}

void QVPayController::sendPayInfoCallback(QVNetResult* result) {
    const Dictionary& reply = replyOf(result);
    const std::string& productId = reply.text("productId");
    if (codeOf(reply) == kCodeVerified) {
        // Consuming, crediting and revenue tracking all depend on the verified code; a failed
        // request reaches none of them.
        consumeOrderInGoogle(productId);
        credit(reply);
        QVGrowthFundLayer::onPurchaseVerified(productId);
        // The reply does not supply the tracked price; it is looked up by product id in the
        // session and reported as USD.
        const std::string price = gameSession()->getCashCountByProductId(productId);
        QVDevice::mobileAppTrackPurchase(price, "USD");
        QVDevice::kochavaTrackPurchase(price, "USD");
    } else if (codeOf(reply) == kCodeRefused && reply.text("msg") == kOrderAlreadyHandled) {
        // The order was handled earlier, so it is consumed to free the product but not credited a
        // second time.
        consumeOrderInGoogle(productId);
    }
}

void QVPayController::checkDarloPayStatus(const std::string& token) {
    QVNetCommand* command = QVNetCommand::create("DarloPayOffline");
    command->add("Act", "checkpaysuccess")->add("token", token)->add("ChannelId", config().channelId);
    sendForVerification(command, Callback::create(this, &QVPayController::checkPayStatusCallback));
}

void QVPayController::checkPayStatusCallback(QVNetResult* result) {
    // This reply is judged by "status", where 1 means paid, and not by the "code" that the other
    // two callbacks read.
    if (replyOf(result).intValue("status") == 1) credit(replyOf(result));
}

void QVPayController::sendPayInfo(int status, const std::string& result) {
    // Nothing was paid, so the player is told and no command is created.
    if (status == kFortumoFailed) {
        QVShowScrollingText::showKey("FortumoPayFail");
        return;
    }
    QVNetCommand* command = QVNetCommand::create("PayFortumo");
    for (const std::string& piece : CommUtil::splitStr(result, ", ")) {
        const std::vector<std::string> parts = splitText(piece, '=');
        // From "a=1, Act=9, b" only a=1 is added: Act is reserved and b has no value. Without the
        // filter the text could supply parameters that this class sets itself.
        if (parts.size() >= 2 && std::ranges::count(kReservedKeys, parts[0]) == 0) command->add(parts[0], parts[1]);
    }
    command->add("Act", 1);
    sendForVerification(command, Callback::create(this, &QVPayController::sendPayInfoCallbackFortumo));
}

void QVPayController::sendPayInfoCallbackFortumo(QVNetResult* result) {
    // Every other outcome, including a request that failed, ends without a message to the player.
    if (codeOf(replyOf(result)) != kCodeVerified) return;
    credit(replyOf(result));
    QVShowScrollingText::showKey("FortumoPaySuccess");
}

}  // namespace Tolvane
