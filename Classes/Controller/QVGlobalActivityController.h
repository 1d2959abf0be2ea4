#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the activities in which all players take part.
class QVGlobalActivityController : public Shared<QVGlobalActivityController> {
public:
    bool isOrderCarDoubleReward() const { return false; }
    bool isOrderNpcDoubleReward() const { return false; }
    std::string activityName;
    int userNum = 0;
    int totalPoints = 0;

    void initData() { NOT_BUILT(); }
    bool hasActivity() const {
        NOT_BUILT();
        return false;
    }
    void doInviteAction(const std::string& /*uids*/) { NOT_BUILT(); }
    std::string getLeftTime(int /*endTime*/) const {
        NOT_BUILT();
        return {};
    }
};

}  // namespace Tolvane
