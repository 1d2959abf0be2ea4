#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The board of seven rewards, one for each of seven days on which the player logs in. It cannot be closed, by its
// button or the back key, before the day's reward is claimed.
class SevenDaysRewardLayer : public SharedDialog<SevenDaysRewardLayer> {
public:
    static constexpr int kDays = 7;
    static constexpr int kFirstLevel = 6;

    SevenDaysRewardLayer();

private:
    struct Card {
        RefPtr<Label> title;
        RefPtr<Label> count;
        RefPtr<Sprite> icon;
        RefPtr<Sprite> claimedMark;
        RefPtr<Sprite> highlight;
        RefPtr<Sprite> background;  // none on the seventh day
        RefPtr<ControlButton> claimButton;
        RefPtr<ControlButton> tapArea;  // the claim button itself on the seventh day
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override { onloadCommodity(); }
    void onClose() override;

    void onloadCommodity();
    void showCard(int day, bool reached);
    void offer(int day);
    void claim(int day);
    // While the day's reward waits, neither the close button nor the back key closes the board.
    void setAwaitsClaim(bool awaits);

    void onRewardClick(Node* sender);
    void onDogClick();
    void onCloseBtn();

    std::array<Card, kDays> m_cards;
    RefPtr<ControlButton> m_closeButton;
    bool m_awaitsClaim = false;
    std::array<RefPtr<Node>, 3> m_teaser;  // tells of the seventh day's reward
};

}  // namespace Tolvane
