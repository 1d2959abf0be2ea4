#pragma once

#include "Prelude.h"

namespace Tolvane {

class SNSIChannel;

// The store that this copy of the game came from, which the manifest names. Every operation goes to that store's
// adapter. Google Play, like a store that we do not know, has none: requests do nothing there, and purchases are
// QVPayController's.
class SNSPlatform : public Shared<SNSPlatform> {
public:
    // The manifest's "SNS_CHANNEL": "googleplay", "xiaomi" ...
    static std::string getChannelName();

    bool init() override;

    // The account. The outcomes are posted through NotifyUtil, as "channelLoginSucc" and "switchAccountSucc".
    bool isLogined() const;
    // True when the store counts as logged in already, and so was not asked.
    bool login();
    void switchChannalAccount();

    // Purchases; the store's answer credits the player.
    void buy(const std::string& productId, const std::string& priceInCents, const std::string& amount,
             const std::string& productName);
    void buySMS(const std::string& first, const std::string& second, const std::string& third);
    void buyVip(int level, Callback* onDone);
    void getProductInfo(Callback* onDone);
    void checkAppUpdate(Callback* onDone);

    // Friends
    void inviteFriend();
    void addWanyouFriend();
    void getChannalGameFriend();
    void uploadScore(int score);
    std::string getNickName(const std::string& uid) const;

    // What the store is like
    bool isGoogleOrIosChannal() const;
    bool isChannelLogout() const;  // it has an exit flow of its own
    bool hasOrtherAddFriendMothed() const;
    std::string getPayIcon() const;
    // The title of the button "addWanYou" or "switchAccount"; empty where the store has none.
    std::string getValueForKey(const std::string& key) const;

private:
    void receiveMsg(Ref* message);

    RefPtr<SNSIChannel> m_adapter;
};

}  // namespace Tolvane
