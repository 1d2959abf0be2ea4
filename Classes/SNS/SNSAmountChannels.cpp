/*
 * Takes purchases and logins through the stores that sell by amount. A purchase runs from buy()
 * through placeOrder() to pay(), which sends it to the store; some adapters first have the game
 * server open an order and pay only when its answer is good. The store's "PAY" message later
 * credits the player. A login is announced at once or, for stores with a session check, after the
 * server has confirmed it; a refused check starts the login again.
 */
#include "SNS/SNSAmountChannels.h"

#include "Controller/QVGameController.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetDefault.h"
#include "SNS/SNSPlatform.h"
#include "Util/QVGlobalData.h"

namespace Tolvane {
namespace {

// uid:gameuid:currency:amount. A product of an unknown kind has its amount straight after the game uid.
std::string extraInfoOf(const ChannelPurchase& purchase) {
    // The kind is the text before the first '_', or the whole id without one. With the uid "7",
    // the game uid 12 and 500 of "cash_3", the result is "7:12:points:500".
    const std::string kind = purchase.productId.substr(0, purchase.productId.find('_'));
    const char* currency = kind == "coin" ? ":coin:" : kind == "cash" ? ":points:" : "";
    return fmt::format("{}:{}{}{}", QVNetDefault::getStringValueForKey(QVNetDefault::kUid), activePlayer()->gameuid,
                       currency, purchase.amount);
}

QVNetCommand* amigoSessionCheck(const std::string& token) {
    return QVNetCommand::create("AmigoSessionCmd")->add("access_token", token);
}

}  // namespace

void SNSAmountChannel::buy(const ChannelPurchase& purchase) {
    logDebug("{}::::{},{},{},{}", m_className, purchase.productId, purchase.priceInCents, purchase.amount,
             purchase.productName);
    placeOrder(purchase);
}

// "PAY" is taken here because the shared handling in SNSIChannel reads its data as a product id,
// while these stores send "coin:500". Data without a colon, such as "FAIL", credits nothing.
void SNSAmountChannel::handleMessage(const std::string& type, const std::string& data) {
    if (type != kPay) {
        SNSStoreChannel::handleMessage(type, data);
    } else if (const std::vector<std::string> parts = splitText(data, ':'); parts.size() >= 2) {
        creditAmount(parts[0], parts[1]);
    }
}

void SNSAmountChannel::onLogin(const std::string& data) {
    logDebug("loginSuccessReceiveMsg::::{}", data);
    announceLogin(data);
}

void SNSAmountChannel::pay(const ChannelPurchase& purchase, const std::string& tail, const std::string& secretTail) {
    const std::string price = priceInYuan(purchase);
    const std::string extraInfo = extraInfoOf(purchase) + tail;
    logDebug("{} productName:{}, point:{}, extraInfo:{}", m_payName, purchase.productName, price, extraInfo);
    // The secret tail is joined only here, after the log line; adding it to extraInfo earlier
    // would put it in the log.
    send(kit().buyCode, purchase.productName, price, extraInfo + secretTail);
}

void SNSAmountChannel::openOrder(const char* command, const ChannelPurchase& purchase,
                                 std::function<void(const Dictionary&)> onOpened) {
    // The callback moves into the handler because the answer can come after this method has
    // returned. It is not run when dataOf() finds no data.
    const auto onPayOrderCmd = [onOpened = std::move(onOpened)](Ref* result) {
        if (const Dictionary* order = dataOf(result, "onPayOrderCmd")) onOpened(*order);
    };
    QVNetCommand::create(command)->add("goodsId", purchase.productId)->onSuccess(this, onPayOrderCmd)->send();
}

void SNSAmountChannel::checkSession(QVNetCommand* check, const char* userKey) {
    // The key is captured as a bare pointer, so it must outlive the request; the callers pass
    // string literals.
    const auto onSessionCmd = [this, userKey](Ref* result) {
        const std::string& userId = Dictionary::orEmpty(dataOf(result, "onSessionCmd")).text(userKey);
        // Without an id, every player whose check failed would share one account.
        if (userId.empty()) {
            login();
        } else {
            announceLogin(userId);
        }
    };
    check->onSuccess(this, onSessionCmd)->send();
}

// token:realm
void SNSAndroidLenovoChannel::onLogin(const std::string& data) {
    const std::vector<std::string> parts = splitText(data, ':');
    // Data that lacks the realm is dropped: no check is sent and nothing is announced.
    if (parts.size() < 2) return;
    logDebug("loginSuccessReceiveMsg::::{}", parts[1]);
    checkSession(QVNetCommand::create("LenovoSessionCmd")->add("token", parts[0])->add("realm", parts[1]), "uid");
}

// uid:session
void SNSAndroidMiChannel::onLogin(const std::string& data) {
    const std::vector<std::string> parts = splitText(data, ':');
    if (parts.size() < 2) return;
    // Kept for onSessionCmd(), which gets only a code from the reply and announces this uid.
    m_uid = parts[0];
    logDebug("loginSuccessReceiveMsg::::{}", m_uid);
    QVNetCommand::create("XiaoMiSessionCmd")
        ->add("xiaomi_uid", m_uid)
        ->add("session", parts[1])
        ->onSuccess(this, &SNSAndroidMiChannel::onSessionCmd)
        ->send();
}

// Code 1 alone confirms the session. Any other code, or a reply without data, starts the login
// again.
void SNSAndroidMiChannel::onSessionCmd(Ref* result) {
    const Dictionary* data = dataOf(result, "onSessionCmd");
    if (data && data->intValue("code") == 1) {
        logDebug("onSessionCmd::::uid{}", m_uid);
        announceLogin(m_uid);
        return;
    }
    if (data) logDebug("onSessionCmd::::code");
    login();
}

void SNSAndroidMiChannel::placeOrder(const ChannelPurchase& purchase) {
    std::vector<std::string> parts = splitText(purchase.productId, '_');
    // Makes parts[1] exist for the log line even when the id has no '_'.
    parts.resize(2);
    logDebug("strOrderId::::{},{}", parts[0], parts[1]);
    // The empty tail replaces the default one, so this store's extra info ends with the amount and
    // has no product id.
    pay(purchase, "");
}

void SNSAndroidVivoChannel::onLogin(const std::string& token) {
    checkSession(QVNetCommand::create("VivoSessionCmd")->add("access_token", token), "uid");
}

void SNSAndroidVivoChannel::placeOrder(const ChannelPurchase& purchase) {
    // The purchase is captured by value, since the caller's reference may be gone when the order
    // arrives. Any answer but "200" ends the purchase without a message to the store.
    openOrder("VivoOrderCmd", purchase, [this, purchase](const Dictionary& order) {
        if (order.text("respCode") != "200") return;
        pay(purchase, ':' + purchase.productId,
            fmt::format(":{}:{}", order.text("vivoSignature"), order.text("vivoOrder")));
    });
}

void SNSAndroidAmigoChannel::handleMessage(const std::string& type, const std::string& data) {
    // Cleared before the data is looked at, so a failed payment also lets the next purchase
    // through.
    if (type == kPay) m_paymentInProgress = false;
    if (type != "RELOGIN") {
        SNSAmountChannel::handleMessage(type, data);
    } else if (data == kFail) {
        send("4104");
    } else {
        // Uses its own handler instead of checkSession(), because the player is already in the
        // game: a confirmed token leads to a relogin, not to a login announcement.
        amigoSessionCheck(data)->onSuccess(this, &SNSAndroidAmigoChannel::onReloginChecked)->send();
    }
}

void SNSAndroidAmigoChannel::onLogin(const std::string& token) {
    checkSession(amigoSessionCheck(token), "u");
}

void SNSAndroidAmigoChannel::onReloginChecked(Ref* result) {
    const std::string& userId = Dictionary::orEmpty(dataOf(result, "onSessionCmd")).text("u");
    if (userId.empty()) return login();
    // The user id gets the channel's name in front: on the channel "amigo", the user "42" becomes
    // "amigo42".
    const std::string uid = SNSPlatform::getChannelName() + userId;
    QVGlobalData::shared()->config.deviceUid = uid;
    // Both copies of the uid are set before relogin() is called. extraInfoOf() reads this one, so
    // later purchases name the new user.
    QVNetDefault::setStringValueForKey(QVNetDefault::kUid, uid);
    QVGameController::shared()->relogin(true);
}

void SNSAndroidAmigoChannel::placeOrder(const ChannelPurchase& purchase) {
    if (m_paymentInProgress) return;
    openOrder("AmigoOrderCmd", purchase, [this, purchase](const Dictionary& order) {
        // A refused order leaves m_paymentInProgress unset, so the player can try again.
        if (order.text("status") != "200010000") return;
        pay(purchase, fmt::format(":{}:{}", purchase.productId, order.text("out_order_no")),
            fmt::format(":{}:{}", order.text("api_key"), order.text("submit_time")));
        m_paymentInProgress = true;
    });
}

}  // namespace Tolvane
