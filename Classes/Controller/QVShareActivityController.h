#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVNetResult;

// Keeps the state of the Facebook share activity, which its dialog changes ahead of the server.
class QVShareActivityController : public Shared<QVShareActivityController> {
public:
    static constexpr char kKey[] = "FacebookShareActivity";

    // At every login: fetches the player's record if the activity is switched on.
    void initData();
    void onGetFbShareActivityData(QVNetResult* result);
    // Like the three flags below, it is never cleared.
    bool hasActivity() const { return m_isOpen; }

    int endTime = 0;
    std::string shareReward;  // "item:count", as are the next two
    std::string likeReward;
    std::string globalReward;  // for everybody, once the total has reached the target
    int shareTarget = 0;
    int shareTotal = 0;
    bool hasLiked = false;
    bool hasShared = false;
    bool globalRewardTaken = false;

private:
    bool m_isOpen = false;
};

}  // namespace Tolvane
