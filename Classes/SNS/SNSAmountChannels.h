#pragma once

#include "SNS/SNSStoreChannel.h"

// The stores that sell an amount: a purchase tells them who buys how much of what, and their "PAY" message is
// "currency:amount". Some have the game server check a login, or open an order, first.
namespace Tolvane {

class QVNetCommand;

class SNSAmountChannel : public SNSStoreChannel {
public:
    // The two names open the log lines of a purchase.
    SNSAmountChannel(const StoreKit& kit, const char* className, const char* payName)
        : SNSStoreChannel(kit), m_className(className), m_payName(payName) {}

    void buy(const ChannelPurchase& purchase) override;

protected:
    void handleMessage(const std::string& type, const std::string& data) override;
    void onLogin(const std::string& data) override;

    // Hands the purchase to the store.
    virtual void placeOrder(const ChannelPurchase& purchase) { pay(purchase, ':' + purchase.productId); }
    // Both tails go after the extra info; the second stays out of the log.
    void pay(const ChannelPurchase& purchase, const std::string& tail, const std::string& secretTail = "");
    // Has the server open an order for the product, and passes its answer on.
    void openOrder(const char* command, const ChannelPurchase& purchase,
                   std::function<void(const Dictionary&)> onOpened);
    // Sends the check, then announces the user whom the reply names under the key, or starts the login again.
    void checkSession(QVNetCommand* check, const char* userKey);

private:
    const char* m_className;
    const char* m_payName;
};

class SNSAndroidAppchinaChannel : public Shared<SNSAndroidAppchinaChannel, SNSAmountChannel> {
public:
    SNSAndroidAppchinaChannel() : Shared({"4201", "4202", "4203"}, "SNSAndroidAppchinaChannel", "AppchinaPay") {}
};

class SNSAndroidGfanChannel : public Shared<SNSAndroidGfanChannel, SNSAmountChannel> {
public:
    SNSAndroidGfanChannel() : Shared({"3701", "3702", "3703"}, "SNSAndroidGfanChannel", "gfanPay") {}
};

class SNSAndroidHuaweiChannel : public Shared<SNSAndroidHuaweiChannel, SNSAmountChannel> {
public:
    SNSAndroidHuaweiChannel() : Shared({"4001", "4002", "4003"}, "SNSAndroidHuaweiChannel", "HuaweiPay") {}
};

class SNSAndroidIapppayChannel : public Shared<SNSAndroidIapppayChannel, SNSAmountChannel> {
public:
    SNSAndroidIapppayChannel() : Shared({"3901", "3902", "3903"}, "SNSAndroidIapppayChannel", "IapppayPay") {}
};

class SNSAndroidMeizuChannel : public Shared<SNSAndroidMeizuChannel, SNSAmountChannel> {
public:
    SNSAndroidMeizuChannel()
        : Shared({"4401", "4402", "4403", StoreKit::Login::NotNeeded}, "SNSAndroidMeizuChannel", "MeizuPay") {}
};

class SNSAndroidLenovoChannel : public Shared<SNSAndroidLenovoChannel, SNSAmountChannel> {
public:
    SNSAndroidLenovoChannel() : Shared({"4301", "4302", "4303"}, "SNSAndroidLenovoChannel", "LenovoPay") {}

private:
    void onLogin(const std::string& data) override;
};

class SNSAndroidMiChannel : public Shared<SNSAndroidMiChannel, SNSAmountChannel> {
public:
    SNSAndroidMiChannel() : Shared({"3601", "3602", "3603"}, "SNSAndroidMiChannel", "miPay") {}

    void showMiCenter() { send("3604"); }

private:
    void onLogin(const std::string& data) override;
    void onSessionCmd(Ref* result);
    void placeOrder(const ChannelPurchase& purchase) override;

    std::string m_uid;
};

class SNSAndroidVivoChannel : public Shared<SNSAndroidVivoChannel, SNSAmountChannel> {
public:
    SNSAndroidVivoChannel() : Shared({"3801", "3802", "3803"}, "SNSAndroidVivoChannel", "VivoPay") {}

private:
    void onLogin(const std::string& token) override;
    void placeOrder(const ChannelPurchase& purchase) override;
};

class SNSAndroidAmigoChannel : public Shared<SNSAndroidAmigoChannel, SNSAmountChannel> {
public:
    SNSAndroidAmigoChannel() : Shared({"4101", "4102", "4103"}, "SNSAndroidAmigoChannel", "VivoPay") {}

private:
    void handleMessage(const std::string& type, const std::string& data) override;
    void onLogin(const std::string& token) override;
    void onReloginChecked(Ref* result);
    void placeOrder(const ChannelPurchase& purchase) override;

    bool m_paymentInProgress = false;  // until the store's "PAY"; other purchases are ignored meanwhile
};

}  // namespace Tolvane
