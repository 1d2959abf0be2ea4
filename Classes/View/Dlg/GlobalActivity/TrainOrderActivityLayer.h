#pragma once

#include <array>

#include "View/Dlg/GlobalActivity/RankingPage.h"

namespace engine {
class ProgressTimer;
}

namespace Tolvane {

// How far all players together are towards either goal, with the button for the common and the rank reward.
class TrainOrderActivityLayer : public RankingPage {
public:
    TrainOrderActivityLayer() : RankingPage("trainOrderActivity.ccbi", "TrainOrderActivityLayer") {}

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    const char* activityKey() const override;
    void loadData() override;

    void setNowNum(int total);
    void showRewardButton(bool due);
    void onRewardBtn();

    RefPtr<Label> m_goalLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Label> m_rewardLabel;
    std::array<RefPtr<Label>, 10> m_digits;  // the units first
    std::array<RefPtr<Node>, 5> m_stars;     // the last marks a reward that is due
    RefPtr<Sprite> m_barPicture;
    RefPtr<Node> m_barHolder;
    RefPtr<ProgressTimer> m_bar;
    RefPtr<ControlButton> m_rewardButton;
};

}  // namespace Tolvane
