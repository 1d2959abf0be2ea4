#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVAchievementDefault;
class QVIsoEntity;
class QVUserAchievement;
class TableViewContainer;

// Lists the player's achievements and pays out the stages that are reached. The server does the counting.
class AchievementLayer : public SharedDialog<AchievementLayer> {
public:
    AchievementLayer();
    ~AchievementLayer() override;

    // The map view that opened the dialog; rewards fly out of it.
    QVIsoEntity* getBuilding() const { return m_building; }
    AchievementLayer* setBuilding(QVIsoEntity* building);

    // None beyond the session's list.
    static QVUserAchievement* getCurrentAchievement(int row);
    // Reward key: amount. Empty for a stage that the achievement does not have.
    static Dictionary* rewardOf(const QVAchievementDefault& record, int stage);
    // A weighted sum of all progress.
    static int getFarmScore();
    // Takes the row's reward, if one waits.
    void claim(int row);

    // Says how to come by an animal; the breed is "pig" or "alpaca", the number 1 to 4.
    void showAnimalTip(const std::string& breed, int number);

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    void scrollToFirstReward();
    void showTotals();
    void setTipVisible(bool visible);
    static void updateAchievementStatus(QVUserAchievement& entry);

    WeakPtr<QVIsoEntity> m_building;
    RefPtr<Node> m_listHolder;
    RefPtr<TableViewContainer> m_list;
    RefPtr<Label> m_completedLabel;
    RefPtr<Label> m_scoreLabel;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<Node> m_tipPanel;
    RefPtr<Sprite> m_tipPicture;
    RefPtr<Label> m_tipLabel;
};

}  // namespace Tolvane
