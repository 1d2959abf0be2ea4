/*
 * Fits five stores to the common adapter. Each constructor fills a StoreKit from which
 * SNSStoreChannel answers, so the methods here cover what a store does differently: the arguments
 * of a request, or the handling of a message before it goes on to a base class. Two stores have a
 * token checked first: getUid() sends it off, the reply arrives later in a callback, and a good
 * one ends in announceCheckedUser().
 */
#include "SNS/SNSProductChannels.h"

#include "Http/HttpClient.h"
#include "Net/QVNetCommand.h"
#include "Net/WireFormat.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"

namespace Tolvane {

// The fields must be named in the order in which StoreKit declares them. Those left out keep their
// defaults, so the pay icon here stays "rmb" and the switch label "切换账号".
SNSQihooChannel::SNSQihooChannel()
    : Shared({.loginCode = "3401",
              .buyCode = "3402",
              .switchCode = "3407",
              .ownWayToAddFriends = true,
              .addFriendLabel = "添加玩友"}) {}

void SNSQihooChannel::buy(const ChannelPurchase& purchase) {
    send(kit().buyCode, purchase.productId, purchase.priceInCents, purchase.productName);
}

std::string SNSQihooChannel::getNickName(const std::string& uid) const {
    return QVUtilies::getUserNickName("qihoo", uid);
}

void SNSQihooChannel::handleMessage(const std::string& type, const std::string& data) {
    SNSIChannel::handleMessage(type, data);  // NOLINT(bugprone-parent-virtual-call): passes by the retry
}

// With ByItself, login() sends nothing; "3501" goes out only after a failed login.
SNSAndroid91Channel::SNSAndroid91Channel()
    : Shared({.loginCode = "3501",
              .buyCode = "3502",
              .switchCode = "3507",
              .login = StoreKit::Login::ByItself,
              .payIcon = "91ad",
              .ownExitFlow = true,
              .ownWayToAddFriends = true,
              .addFriendLabel = "添加91好友"}) {}

// A failed switch sends "3507" again. A failed login is left to the base, which sends "3501"
// again.
void SNSAndroid91Channel::handleMessage(const std::string& type, const std::string& data) {
    if (type == kSwitchAccount && data == kFail) {
        switchChannalAccount();
    } else {
        SNSStoreChannel::handleMessage(type, data);
    }
}

SNSWDJChannel::SNSWDJChannel()
    : Shared({.loginCode = "3501", .buyCode = "3502", .switchCode = "3503", .switchLabel = "注销账号"}) {}

void SNSWDJChannel::handleMessage(const std::string& type, const std::string& data) {
    if (type != "LOGOUT") {
        SNSStoreChannel::handleMessage(type, data);
    } else if (data != kFail) {
        // Logging out takes two steps: the store reports it, and this request follows. A failed
        // logout ends here without either.
        send("3504");
    }
}

// There is no switchCode, so switchChannalAccount() sends nothing.
SNSTokenCheckChannel::SNSTokenCheckChannel(const char* switchLabel)
    : SNSStoreChannel({.loginCode = "3501",
                       .buyCode = "3502",
                       .login = StoreKit::Login::ByItself,
                       .ownExitFlow = true,
                       .addFriendLabel = "添加好友",
                       .switchLabel = switchLabel}) {}

void SNSTokenCheckChannel::addWanyouFriend() {
    QVAddFriendLayer::shared()->open();
}

void SNSTokenCheckChannel::announceCheckedUser(const std::string& userId) {
    // The exchange reads the flag and clears it in one step. If users A, B and B pass the check, A
    // is a login and both B's are switches, as ids are not compared.
    if (std::exchange(m_firstLogin, false)) {
        announceLogin(userId);
    } else {
        announceAccountSwitch(userId);
    }
}

void SNSIosPPChannel::getUid(const std::string& uid, const std::string& token) {
    // Kept until the reply, from which onSessionCmd() reads a code but no uid.
    m_uid = uid;
    QVNetCommand::create("PP25SessionCmd")
        ->add("token", token)
        ->onSuccess(this, &SNSIosPPChannel::onSessionCmd)
        ->send();
}

void SNSIosPPChannel::onSessionCmd(Ref* result) {
    const Dictionary* data = dataOf(result, "onSessionCmd");
    if (!data) return;
    if (parseInt(data->text("code")) == 0) {
        announceCheckedUser(m_uid);
    } else {
        logDebug("onSessionCmd::::code");
    }
}

void SNSKuaiYongChannel::getUid(const std::string& token) {
    const std::string url =
        QVStaticData::shared()->stringFromKey("kuaiyong_url_base") + "/latest/sns/kuaiyong/login.php";
    // The token is encoded because a bare "&" in it would end the form field early.
    HttpRequest* request = HttpRequest::create(HttpRequest::Method::Post, url, "tokenKey=" + percentEncode(token));
    request->tag = "login1";
    request->setCallback(this, &SNSKuaiYongChannel::onLoginChecked);
    HttpClient::shared()->send(request);
}

void SNSKuaiYongChannel::onLoginChecked(HttpResponse* response) {
    if (!response || !response->succeeded()) return;
    const RefPtr<Dictionary> reply = WireFormat::read(response->body);
    const std::string& guid = Dictionary::orEmpty(reply).section("data").text("guid");
    // Without a guid nothing is announced and m_firstLogin stays set, so the next good check still
    // counts as the login.
    if (!guid.empty()) announceCheckedUser(guid);
}

}  // namespace Tolvane
