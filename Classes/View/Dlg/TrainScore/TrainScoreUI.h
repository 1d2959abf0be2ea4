#pragma once

#include <array>

#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TrainScore/TrainScoreItem.h"

namespace Tolvane {

class QVIsoEntity;
class QVNetResult;

// The ranking of train scores, among friends and among all players, with the cash that the player's rank has won.
class TrainScoreUI : public SharedDialog<TrainScoreUI> {
public:
    TrainScoreUI();

    // Where the reward flies from.
    TrainScoreUI* setBuilding(QVIsoEntity* building);
    // While it is 1, every show asks the server anew.
    int getscoreChanged() const { return m_scoreChanged; }
    void setscoreChanged(int changed) { m_scoreChanged = changed; }
    // None past the end of the list on screen.
    const TrainRank* getCurItemByIdx(int row) const;

private:
    using Ranks = std::vector<TrainRank>;

    static constexpr int kFriendsTab = 100;
    static constexpr int kEveryoneTab = 101;

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;

    void forgetAccount();
    void setLoading(bool loading);
    void getModelDicCallBack(QVNetResult* result);
    void completeFriends();
    const Ranks& shownRanks() const { return m_tab == kFriendsTab ? m_friends : m_everyone; }
    void showTabs();
    void showRanking();
    void showOwnLine();
    void showReward();
    void hideVisitOffers();
    void onTabBtn(Node* button);
    void onRewardBtn();

    RankLine m_ownLine;
    std::array<RefPtr<ControlButton>, 2> m_tabButtons;
    RefPtr<Label> m_pointLabel;
    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_loadingLabel;
    RefPtr<Sprite> m_pointImage;
    RefPtr<Node> m_pointLayer;
    RefPtr<Node> m_itemLayer;
    RefPtr<QVTableViewExt<TrainScoreItem>> m_table;

    WeakPtr<QVIsoEntity> m_building;
    TrainRank m_own;
    Ranks m_friends;
    Ranks m_everyone;
    int m_rewardPoints = 0;
    int m_rewardTime = 0;
    int m_tab = kFriendsTab;
    int m_loadTime = 0;
    int m_scoreChanged = 0;
};

}  // namespace Tolvane
