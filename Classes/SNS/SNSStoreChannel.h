#pragma once

#include "SNS/SNSIChannel.h"

namespace Tolvane {

// What sets one store's kit apart. The codes are those of its requests to Java; an empty one is never sent.
struct StoreKit {
    enum class Login {
        OnRequest,
        ByItself,   // the kit logs in unasked; the code only tries again after a failure
        NotNeeded,  // the same, and the game does not wait for it
    };

    const char* loginCode = "";
    const char* buyCode = "";
    const char* switchCode = "";
    Login login = Login::OnRequest;

    const char* payIcon = "rmb";
    bool ownExitFlow = false;
    bool ownWayToAddFriends = false;
    const char* addFriendLabel = "";
    const char* switchLabel = "切换账号";
};

// The base of the stores' adapters: answers from the store's kit, and starts a failed login again.
class SNSStoreChannel : public SNSIChannel {
public:
    explicit SNSStoreChannel(const StoreKit& kit) : m_kit(kit) {}

    bool init() override;
    void login() override;
    void switchChannalAccount() override { send(m_kit.switchCode); }
    // Names the product, whose id comes back in the "PAY" message.
    void buy(const ChannelPurchase& purchase) override;

    std::string getPayIcon() const override { return m_kit.payIcon; }
    bool isGoogleOrIosChannal() const override { return false; }
    bool isChannelLogout() const override { return m_kit.ownExitFlow; }
    bool hasOrtherAddFriendMothed() const override { return m_kit.ownWayToAddFriends; }
    std::string getValueForKey(const std::string& key) const override;

protected:
    void handleMessage(const std::string& type, const std::string& data) override;
    // The store has logged the player in; the data is the user's id unless overridden.
    virtual void onLogin(const std::string& data) { announceLogin(data); }

    const StoreKit& kit() const { return m_kit; }
    static void send(const char* code, const std::string& a = "", const std::string& b = "", const std::string& c = "");
    static std::string priceInYuan(const ChannelPurchase& purchase);
    // What the server answered; none, and a log line under the step's name, when it answered nothing.
    static const Dictionary* dataOf(const Ref* result, std::string_view step);

private:
    StoreKit m_kit;
};

}  // namespace Tolvane
