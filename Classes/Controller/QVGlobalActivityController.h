#pragma once

#include "Model/ItemAmount.h"

namespace Tolvane {

class QVNetResult;

// Keeps the activities in which all players take part: doubled orders, the super-pig sale, Facebook invitations and
// the two common goals. What a login has found open stays open for the run. Times are the server's.
class QVGlobalActivityController : public Shared<QVGlobalActivityController> {
public:
    // Values of activityName.
    static constexpr char kTrainOrder[] = "trainOrder";
    static constexpr char kContribute[] = "contributeActivity";
    // The goals' keys on the wire, and the command of the invitations.
    static constexpr char kTrainOrderKey[] = "TrainOrderActivity";
    static constexpr char kContributeKey[] = "ContributeActivity";
    static constexpr char kInviteCommand[] = "other/FacebookFeedActivity";

    // A reward for reaching a count, or for a rank no worse than the bound.
    struct Award {
        int bound = 0;
        ItemAmount reward;
    };

    // At every login.
    void initData();

    // What is open
    bool hasActivity() const { return m_activityOpen; }
    bool hasFbInviteActivity() const { return m_fbInviteOpen; }
    bool hasGoal() const { return activityName == kTrainOrder || activityName == kContribute; }
    bool isOrderCarDoubleReward() const { return m_orderCarDouble; }
    bool isOrderNpcDoubleReward() const { return m_npcOrderDouble; }
    bool getcanShowFirstTab() const { return m_canShowFirstTab; }
    void setcanShowFirstTab(bool can) { m_canShowFirstTab = can; }
    bool getcanShowSuperPigSp() const { return m_canShowSuperPigSp; }
    void setcanShowSuperPigSp(bool can) { m_canShowSuperPigSp = can; }
    // In words: days and hours, or within a day hours and minutes.
    static std::string getLeftTime(int end);

    // Facebook ids joined by commas.
    void doInviteAction(const std::string& uids);

    // The ranking. It posts "MGlobalRankListSuccess" when it has come.
    bool isRankListStale() const;
    void getTrainOrderRankList(std::string_view activityKey);
    bool canGetGlobalReward() const;
    bool canGetRankReward() const;

    // The main activity: of several, the last that the login found.
    std::string activityName = "1_SW";
    int endTime = 0;
    int awardEndTime = 0;
    int carOrderEndTime = 0;

    // The player's own progress
    int userNum = 0;
    std::vector<Award> selfAwards;
    std::vector<int> gotAwards;  // the bounds of those claimed
    int successfulInvitations = 0;
    std::string invitedUids;  // today's

    // Everybody's progress
    int totalPoints = 0;
    int awardAllLimit = 0;
    std::string awardAll;  // "item id:count"
    bool userAwardAll = false;
    std::vector<RefPtr<Dictionary>> rankList;  // "gameuid", "nickName", "score"
    RefPtr<Dictionary> myRankInfo;             // "rank", "nickName"; may be none
    ItemAmount rankAward;
    bool userRankAward = false;

    // What the contribute goal collects, and what it gives for each piece
    int activityItem = 0;
    ItemAmount activityItemAward;

private:
    using ReplyHandler = void (QVGlobalActivityController::*)(QVNetResult*);

    void open(const char* name, int end);
    void openNpcOrders(int end);
    void openCarOrders(int end);
    void openSuperPig(int end);
    void openGoal(const char* name, const char* key, ReplyHandler onReply);
    void onTrainOrderData(QVNetResult* result);
    void onContributeData(QVNetResult* result);
    void readGoal(const Dictionary& goal);
    void readRanking(const Dictionary& ranking);
    void onRankList(QVNetResult* result);

    void openInvitations();
    void onFacebookConnected(Ref* facebookResult);
    void onFacebookBound();
    void fetchInvitations();
    void onInvitationData(QVNetResult* result);

    bool m_activityOpen = false;
    bool m_fbInviteOpen = false;
    bool m_orderCarDouble = false;
    bool m_npcOrderDouble = false;
    bool m_canShowFirstTab = false;
    bool m_canShowSuperPigSp = false;
    bool m_hasSelfAward = false;
    std::vector<Award> m_rankAwards;
    int m_myRank = 0;
    int m_rankListTime = 0;
};

}  // namespace Tolvane
