#pragma once

#include "Prelude.h"

namespace Tolvane {

// How far an achievement of one or three stages has come. Stages count from 0.
struct AchievementProgress {
    static constexpr int kNothingToClaim = -1;
    static constexpr int kNoStage = 3;

    // The status has a "1" for each claimed stage.
    AchievementProgress(std::vector<int> thresholds, int score, std::string_view status);

    bool hasGetAllReward() const { return claimed >= std::ssize(thresholds); }
    // A claimed achievement of one stage wins all three medals.
    bool hasGetRewardByIndex(int stage) const { return stage < claimed || hasGetAllReward(); }
    bool canGetReward() const { return getCurrentRewardIndex() != kNothingToClaim; }
    int getCurrentRewardIndex() const;
    // The stage whose reward is shown.
    int getNextStage() const;
    // Where the progress bar ends.
    int getCurrentScoreTotal() const;
    // Its share of the farm score: a step counts 2 in the first stage, 3 in the second and 5 from then on.
    int calculateStagesScore() const;

    std::vector<int> thresholds;
    int score = 0;
    int claimed = 0;

private:
    // The first stage whose threshold the score has not passed; kNoStage beyond the last of three.
    int stageOfScore() const;
};

}  // namespace Tolvane
