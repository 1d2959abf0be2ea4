#pragma once

#include "SNS/SNSStoreChannel.h"

namespace engine {
class HttpResponse;
}

// The stores that sell by product id: the price lists of the session say what a paid product is worth.
namespace Tolvane {

class SNSQihooChannel : public Shared<SNSQihooChannel, SNSStoreChannel> {
public:
    SNSQihooChannel();

    // This store takes the price in cents.
    void buy(const ChannelPurchase& purchase) override;
    void buySMS(const std::string& a, const std::string& b, const std::string& c) override { send("8888", a, b, c); }
    void inviteFriend() override { send("3403"); }
    void addWanyouFriend() override { send("3404"); }
    void uploadScore(int score) override { send("3405", std::to_string(score)); }
    void getChannalGameFriend() override { send("3406"); }
    std::string getNickName(const std::string& uid) const override;

private:
    // A failed login is announced, not tried again.
    void handleMessage(const std::string& type, const std::string& data) override;
};

class SNSAndroid91Channel : public Shared<SNSAndroid91Channel, SNSStoreChannel> {
public:
    SNSAndroid91Channel();

    void inviteFriend() override { send("3503"); }
    void addWanyouFriend() override { send("3503"); }
    void getChannalGameFriend() override { send("3506"); }

private:
    void handleMessage(const std::string& type, const std::string& data) override;
};

class SNSWDJChannel : public Shared<SNSWDJChannel, SNSStoreChannel> {
public:
    SNSWDJChannel();

private:
    void handleMessage(const std::string& type, const std::string& data) override;
};

// What PP and KuaiYong share: they have no friends of their own, and can have a user's token checked.
class SNSTokenCheckChannel : public SNSStoreChannel {
public:
    explicit SNSTokenCheckChannel(const char* switchLabel);

    // Opens the game's own dialog.
    void addWanyouFriend() override;

protected:
    // The first is the login, and every later one a switch of account.
    void announceCheckedUser(const std::string& userId);

private:
    bool m_firstLogin = true;
};

class SNSIosPPChannel : public Shared<SNSIosPPChannel, SNSTokenCheckChannel> {
public:
    SNSIosPPChannel() : Shared("用户中心") {}

    // Has the game server check the token.
    void getUid(const std::string& uid, const std::string& token);

private:
    void onSessionCmd(Ref* result);

    std::string m_uid;
};

class SNSKuaiYongChannel : public Shared<SNSKuaiYongChannel, SNSTokenCheckChannel> {
public:
    SNSKuaiYongChannel() : Shared("切换账号") {}

    // Has the login-check service turn the token into the user's id.
    void getUid(const std::string& token);

private:
    void onLoginChecked(HttpResponse* response);
};

}  // namespace Tolvane
