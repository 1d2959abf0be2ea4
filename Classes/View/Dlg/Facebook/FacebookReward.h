#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVNetResult;

// Offers cash for connecting Facebook or, to a player who is connected, three recommended friends.
class FacebookReward : public SharedDialog<FacebookReward> {
public:
    // The bind types: what led to the offer.
    static constexpr int kForStory = 0;  // the only one that cannot be switched off
    static constexpr int kForFriends = 1;
    static constexpr int kAfterRecharge = 2;
    // The user setting that is 1 once the player has had enough of the offer.
    static constexpr char kForbiddenKey[] = "showfacebookBind";

    FacebookReward();
    ~FacebookReward() override;

    int getFBbindType() const { return m_bindType; }
    void setFBbindType(int type) { m_bindType = type; }
    // Plays the reward's flight without telling the server.
    static void test();

private:
    struct Slot {
        RefPtr<Label> name;
        RefPtr<Label> level;
        RefPtr<Sprite> tick;
        RefPtr<ControlButton> button;
        std::string gameUid;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;

    void awaitRecommendations();
    void showRecommendations();
    void showPlayers(const std::vector<Dictionary*>& players);
    std::vector<std::string> selectedGameUids() const;
    void onAddFriendClick(Node* sender);
    void addSelectedPlayers();

    void onRewardClick();
    void onFacebookConnected(Ref* result);
    void onBindFacebook(QVNetResult* result);
    void onforbidClick();
    void onClosedClick();

    RefPtr<Label> m_titleLabel;
    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_waitLabel;
    RefPtr<Label> m_forbidLabel;
    RefPtr<Node> m_bindPage;
    RefPtr<Node> m_friendsPage;
    RefPtr<Sprite> m_forbidTick;
    RefPtr<ControlButton> m_rewardButton;
    RefPtr<ControlButton> m_forbidButton;
    RefPtr<ControlButton> m_moreButton;
    std::array<Slot, 3> m_slots;

    int m_bindType = kForStory;
    bool m_isForbidden = false;
    Point m_moreButtonHome;
};

}  // namespace Tolvane
