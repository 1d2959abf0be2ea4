#pragma once

#include "Prelude.h"

namespace Tolvane {

// A real-money pack, as a store channel is asked for it.
struct ChannelPurchase {
    std::string productId;  // "cash_3", "coin_1"
    std::string priceInCents;
    std::string amount;  // of cash or coins
    std::string productName;
};

// One store's login and payment kit, seen from the game. Requests go to Java as numbered messages, and the answers
// come back to handle(). Unless overridden, a request does nothing and a question is answered as Google Play would.
class SNSIChannel : public Ref {
public:
    // What Java sends in place of the data when the kit failed.
    static constexpr std::string_view kFail = "FAIL";

    // What the log may say of a message's data, which can hold a session token.
    static std::string_view describe(std::string_view data) { return data == kFail ? kFail : "(data)"; }

    // The account
    bool init() override;
    virtual void login() { m_loggedIn = true; }
    virtual void switchChannalAccount() {}
    // Fixed from the start: a login by messages is announced as "channelLoginSucc" instead.
    bool isLogined() const { return m_loggedIn; }
    int getSid() const { return 1; }

    // Purchases
    virtual void buy(const ChannelPurchase&) {}
    virtual void buySMS(const std::string&, const std::string&, const std::string&) {}
    virtual void buyVip(int, Callback*) {}
    virtual void getProductInfo(Callback*) {}
    virtual void checkAppUpdate(Callback*) {}

    // Friends
    virtual void inviteFriend() {}
    virtual void addWanyouFriend() {}
    virtual void getChannalGameFriend() {}
    virtual void uploadScore(int) {}
    virtual std::string getNickName(const std::string&) const { return ""; }

    // What the store is like
    virtual std::string getPayIcon() const { return "dollar"; }
    virtual bool isGoogleOrIosChannal() const { return true; }
    virtual bool isChannelLogout() const { return false; }
    virtual bool hasOrtherAddFriendMothed() const { return true; }
    virtual std::string getValueForKey(const std::string&) const { return ""; }

    // Takes a message from Java: an array of two texts, the type and the data. Anything else is ignored.
    void handle(const Ref* message);

protected:
    static constexpr std::string_view kLogin = "LOGIN";
    static constexpr std::string_view kPay = "PAY";
    static constexpr std::string_view kSwitchAccount = "SWITCHACCOUNT";

    // The handling that all stores share; an adapter passes on what it does not handle itself.
    virtual void handleMessage(const std::string& type, const std::string& data);

    static void announceLogin(const std::string& userId);
    static void announceAccountSwitch(const std::string& userId);
    // `currency` is "coin" or "points"; any other gives nothing.
    static void creditAmount(const std::string& currency, const std::string& amount);

    bool m_loggedIn = false;

private:
    static void creditProduct(const std::string& productId);
    static void creditAndConfirm(const std::string& data);
};

}  // namespace Tolvane
