/*
 * Receives a store's messages and turns them into notifications, credits for the player and a
 * confirmation to the game server. handle() checks the shape of a message and passes its two texts
 * to the virtual handleMessage(), where an adapter can step in before the shared handling. Logins
 * and account switches are only posted on. A payment names either a product, whose amount is
 * looked up in the session's price rows, or the amount itself.
 */
#include "SNS/SNSIChannel.h"

#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"

namespace Tolvane {
namespace {

// Finds the product's row in the given price list and passes its amount to the player. An id that
// is not listed changes nothing.
void updatePlayerData(const std::vector<RechargePriceRow>& rows, std::string_view valueName,
                      const std::string& productId) {
    const auto row = std::ranges::find(rows, productId, &RechargePriceRow::productId);
    if (row != rows.end()) activePlayer()->updatePlayerData(valueName, toInt(row->amount()));
}

}  // namespace

bool SNSIChannel::init() {
    // An adapter that keeps this init() counts as logged in from the start, so
    // SNSPlatform::login() answers true without calling its login().
    m_loggedIn = true;
    return true;
}

void SNSIChannel::handle(const Ref* message) {
    const auto* parts = dynamic_cast<const Array*>(message);
    if (!parts || parts->count() != 2 || !parts->get<String>(0) || !parts->get<String>(1)) return;
    logDebug("receiveMsg::::{}:::::{}", parts->text(0), describe(parts->text(1)));
    handleMessage(parts->text(0), parts->text(1));
}

void SNSIChannel::handleMessage(const std::string& type, const std::string& data) {
    if (type == kLogin) {
        announceLogin(data);
    } else if (type == kSwitchAccount) {
        announceAccountSwitch(data);
    } else if (type == kPay) {
        creditProduct(data);
    } else if (type == "UPAY") {
        creditAndConfirm(data);
    }
}

void SNSIChannel::announceLogin(const std::string& userId) {
    NotifyUtil::shared()->postText(Notification::kChannelLoginSucc, userId);
}

void SNSIChannel::announceAccountSwitch(const std::string& userId) {
    NotifyUtil::shared()->postText(Notification::kSwitchAccountSucc, userId);
}

void SNSIChannel::creditAmount(const std::string& currency, const std::string& amount) {
    logDebug("receiveMsg::::{},{}", currency, amount);
    // A credit is passed as a negative cost: "500" becomes -500. The lowest int is raised by one
    // first, because negating it would overflow.
    const int cost = -std::max(toInt(amount), -std::numeric_limits<int>::max());
    if (currency == PlayerValue::kCoin) activePlayer()->updateCashAndCoin(0, cost);
    if (currency == PlayerValue::kPoints) activePlayer()->updateCashAndCoin(cost, 0);
}

// "cash_3" or "coin_1"; like any text of another form, "FAIL" gives nothing.
void SNSIChannel::creditProduct(const std::string& productId) {
    const std::vector<std::string> parts = splitText(productId, '_');
    if (parts.size() < 2) return;
    logDebug("receiveMsg::::{},{}", parts[0], parts[1]);
    // The prefix picks the price list and the value to raise, but the row is found by the whole
    // id. The number after the '_' is not the amount.
    if (parts[0] == "coin") updatePlayerData(gameSession()->rechargeCoin, PlayerValue::kCoin, productId);
    if (parts[0] == "cash") updatePlayerData(gameSession()->rechargeCash, PlayerValue::kPoints, productId);
}

// currency:amount:tradeId. The command calls the amount "points" for coins too.
void SNSIChannel::creditAndConfirm(const std::string& data) {
    const std::vector<std::string> parts = splitText(data, ':');
    if (parts.size() < 3) return;
    const std::string& amount = parts[1];
    const std::string& tradeId = parts[2];
    // The player is credited at once, without waiting for the server's answer to the command
    // below.
    creditAmount(parts[0], amount);

    const std::string& signingText = QVStaticData::shared()->stringFromKey("store_signing_text");
    const std::string sign =
        CommUtil::getMd5Digest(std::to_string(activePlayer()->gameuid) + tradeId + amount + signingText);
    QVNetCommand::create("UpayCmd")->add("tradeId", tradeId)->add("points", amount)->add("sign", sign)->send();
}

}  // namespace Tolvane
