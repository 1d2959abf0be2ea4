/*
 * Passes the game's store requests to the one adapter that fits the channel named in the app's
 * metadata. init() chooses it by name from a table and starts listening for messages from Java,
 * which receiveMsg() hands to the adapter. On Google Play, or on a channel that is not in the
 * table, there is no adapter: requests then do nothing and questions get fixed answers. The
 * methods therefore test m_adapter before using it.
 */
#include "SNS/SNSPlatform.h"

#include "Ext/SafeNotificationCenter.h"
#include "SNS/SNSAmountChannels.h"
#include "SNS/SNSProductChannels.h"
#include "Util/QVUtilies.h"

namespace Tolvane {
namespace {

// Gives the adapters' shared() one common signature, so that the table can hold them as plain
// function pointers. An adapter is asked for only when its entry is called, which leaves the other
// stores untouched.
template <class Adapter>
SNSIChannel* instanceOf() {
    return Adapter::shared();
}

constexpr std::pair<std::string_view, SNSIChannel* (*)()> kAdapters[] = {
    {"qihoo", instanceOf<SNSQihooChannel>},
    {"baidu91", instanceOf<SNSAndroid91Channel>},
    {"kuaiyong", instanceOf<SNSKuaiYongChannel>},
    {"pp", instanceOf<SNSIosPPChannel>},
    {"wdj", instanceOf<SNSWDJChannel>},
    {"xiaomi", instanceOf<SNSAndroidMiChannel>},
    {"gfan", instanceOf<SNSAndroidGfanChannel>},
    {"vivo", instanceOf<SNSAndroidVivoChannel>},
    {"iapppay", instanceOf<SNSAndroidIapppayChannel>},
    {"huawei", instanceOf<SNSAndroidHuaweiChannel>},
    {"amigo", instanceOf<SNSAndroidAmigoChannel>},
    {"appchina", instanceOf<SNSAndroidAppchinaChannel>},
    {"lenovo", instanceOf<SNSAndroidLenovoChannel>},
    {"meizu", instanceOf<SNSAndroidMeizuChannel>},
};

}  // namespace

std::string SNSPlatform::getChannelName() {
    return QVUtilies::getMetaDataValue("SNS_CHANNEL");
}

bool SNSPlatform::init() {
    const std::string channel = getChannelName();
    logDebug("SNS_CHANNEL={}", channel);
    // Google Play needs neither an adapter nor the observer, so init() succeeds early.
    if (channel == "googleplay") return true;

    for (const auto& [name, instance] : kAdapters) {
        // An unknown name matches no entry and leaves m_adapter null, which is not treated as a
        // failure.
        if (name == channel) m_adapter = instance();
    }
    SafeNotificationCenter::shared()->addObserver(this, &SNSPlatform::receiveMsg, Notification::kNativeCallCpp);
    return true;
}

void SNSPlatform::receiveMsg(Ref* message) {
    if (m_adapter) m_adapter->handle(message);
}

bool SNSPlatform::isLogined() const {
    return !m_adapter || m_adapter->isLogined();
}

// True means that the player was logged in already. After starting a login it answers false,
// because the outcome arrives later as a message. It is also false without an adapter, although
// isLogined() is true then, so false must not be read as a refusal.
bool SNSPlatform::login() {
    if (!m_adapter) return false;
    if (m_adapter->isLogined()) return true;
    m_adapter->login();
    return false;
}

void SNSPlatform::switchChannalAccount() {
    if (m_adapter) m_adapter->switchChannalAccount();
}

void SNSPlatform::buy(const std::string& productId, const std::string& priceInCents, const std::string& amount,
                      const std::string& productName) {
    // The order must match the fields of ChannelPurchase: all four are texts, so the compiler
    // would not notice a swap.
    if (m_adapter) m_adapter->buy({productId, priceInCents, amount, productName});
}

void SNSPlatform::buySMS(const std::string& first, const std::string& second, const std::string& third) {
    if (m_adapter) m_adapter->buySMS(first, second, third);
}

// Without an adapter onDone is never run, so a caller must not depend on it. The same holds for
// the two methods below.
void SNSPlatform::buyVip(int level, Callback* onDone) {
    if (m_adapter) m_adapter->buyVip(level, onDone);
}

void SNSPlatform::getProductInfo(Callback* onDone) {
    if (m_adapter) m_adapter->getProductInfo(onDone);
}

void SNSPlatform::checkAppUpdate(Callback* onDone) {
    if (m_adapter) m_adapter->checkAppUpdate(onDone);
}

void SNSPlatform::inviteFriend() {
    if (m_adapter) m_adapter->inviteFriend();
}

void SNSPlatform::addWanyouFriend() {
    if (m_adapter) m_adapter->addWanyouFriend();
}

void SNSPlatform::getChannalGameFriend() {
    if (m_adapter) m_adapter->getChannalGameFriend();
}

void SNSPlatform::uploadScore(int score) {
    if (m_adapter) m_adapter->uploadScore(score);
}

std::string SNSPlatform::getNickName(const std::string& uid) const {
    return m_adapter ? m_adapter->getNickName(uid) : "";
}

// The answers given without an adapter equal the defaults in SNSIChannel, here and in the
// questions below. Change them together, or a channel without an adapter will behave differently
// from an adapter that overrides nothing.
bool SNSPlatform::isGoogleOrIosChannal() const {
    return !m_adapter || m_adapter->isGoogleOrIosChannal();
}

bool SNSPlatform::isChannelLogout() const {
    return m_adapter && m_adapter->isChannelLogout();
}

bool SNSPlatform::hasOrtherAddFriendMothed() const {
    return !m_adapter || m_adapter->hasOrtherAddFriendMothed();
}

std::string SNSPlatform::getPayIcon() const {
    return m_adapter ? m_adapter->getPayIcon() : "dollar";
}

// An empty text can mean that there is no adapter or that the adapter has no value for the key;
// callers cannot tell which.
std::string SNSPlatform::getValueForKey(const std::string& key) const {
    return m_adapter ? m_adapter->getValueForKey(key) : "";
}

}  // namespace Tolvane
