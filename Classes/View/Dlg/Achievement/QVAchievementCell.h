#pragma once

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

class QVAchievementDefault;
struct AchievementProgress;

// One achievement in the list: its task, its next reward, three medals, and a progress bar or the claim button.
class QVAchievementCell : public QVCellBase {
public:
    QVAchievementCell() : QVCellBase("achievementcell.ccbi") {}
    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void showTask(const QVAchievementDefault& record, const AchievementProgress& progress);
    void showReward(const Dictionary& reward);
    void onRewardBtn(ControlButton* sender);

    int m_row = 0;
    RefPtr<Label> m_title;
    RefPtr<Label> m_info;
    RefPtr<Label> m_exp;
    RefPtr<Label> m_cash;
    RefPtr<Node> m_expIcon;
    RefPtr<Node> m_cashIcon;
    RefPtr<Node> m_progressBar;
    RefPtr<Node> m_rewardButton;
    std::array<RefPtr<Sprite>, 3> m_medals;
};

}  // namespace Tolvane
