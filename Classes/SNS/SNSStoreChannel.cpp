/*
 * Turns the game's calls into requests to the store's kit and sorts the messages that come back.
 * Requests leave through send() with a code from the StoreKit. Answers enter through
 * handleMessage(), which keeps the login to itself and leaves other types to SNSIChannel.
 */
#include "SNS/SNSStoreChannel.h"

#include "Net/QVNetResult.h"
#include "Util/CommUtil.h"
#include "Util/QVUtilies.h"

namespace Tolvane {

bool SNSStoreChannel::init() {
    m_loggedIn = m_kit.login == StoreKit::Login::NotNeeded;
    return true;
}

void SNSStoreChannel::login() {
    if (m_kit.login == StoreKit::Login::OnRequest) send(m_kit.loginCode);
}

void SNSStoreChannel::buy(const ChannelPurchase& purchase) {
    send(m_kit.buyCode, purchase.productId, priceInYuan(purchase), purchase.productName);
}

std::string SNSStoreChannel::getValueForKey(const std::string& key) const {
    if (key == "addWanYou") return m_kit.addFriendLabel;
    return key == "switchAccount" ? m_kit.switchLabel : "";
}

void SNSStoreChannel::handleMessage(const std::string& type, const std::string& data) {
    if (type != kLogin) {
        SNSIChannel::handleMessage(type, data);
    } else if (data == kFail) {
        // This does not look at the kit's Login mode, so a store that logs in by itself is asked
        // here too.
        send(m_kit.loginCode);
    } else {
        onLogin(data);
    }
}

void SNSStoreChannel::send(const char* code, const std::string& a, const std::string& b, const std::string& c) {
    if (*code) QVUtilies::sendMessage0(code, a, b, c);
}

std::string SNSStoreChannel::priceInYuan(const ChannelPurchase& purchase) {
    // "1250" cents give 12.5; toFloat() keeps the division from dropping the fraction.
    return CommUtil::float2String(toFloat(purchase.priceInCents) / 100);
}

const Dictionary* SNSStoreChannel::dataOf(const Ref* result, std::string_view step) {
    const auto* reply = dynamic_cast<const QVNetResult*>(result);
    // The cast gives null for a null result as well as for one of another type, and both are
    // logged as "result".
    const Dictionary* data = reply ? reply->getResultData() : nullptr;
    if (!data) logDebug("{}::::{} null", step, reply ? "data" : "result");
    return data;
}

}  // namespace Tolvane
