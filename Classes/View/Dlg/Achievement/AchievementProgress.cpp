/*
 * Works out from thresholds, score and claimed stages what can be claimed, what to show next and
 * what the progress is worth. The score and the claims are separate measures: a stage can be
 * reached long before it is claimed. Thresholds must be in ascending order.
 */
#include "View/Dlg/Achievement/AchievementProgress.h"

#include <algorithm>

namespace Tolvane {

AchievementProgress::AchievementProgress(std::vector<int> stageThresholds, int currentScore, std::string_view status)
    : thresholds(std::move(stageThresholds)),
      score(currentScore),
      claimed(static_cast<int>(std::ranges::count(status, '1'))) {}

int AchievementProgress::stageOfScore() const {
    if (thresholds.size() < 3) return 0;
    // A score equal to a threshold has not passed it: with 10, 50 and 100, a score of 10 gives 0,
    // 11 gives 1 and 101 gives 3, which is kNoStage.
    return static_cast<int>(std::ranges::lower_bound(thresholds, score) - thresholds.begin());
}

int AchievementProgress::getCurrentRewardIndex() const {
    // The first test also guards the index, since `claimed` is below the number of thresholds once
    // it holds. Here a score equal to the threshold is enough.
    return !hasGetAllReward() && score >= thresholds[claimed] ? claimed : kNothingToClaim;
}

int AchievementProgress::getNextStage() const {
    if (hasGetAllReward() || stageOfScore() == kNoStage) return kNoStage;
    return std::min(claimed, stageOfScore() + 1);
}

int AchievementProgress::getCurrentScoreTotal() const {
    if (thresholds.size() < 3) return thresholds.empty() ? 0 : thresholds.front();
    // With 10, 50 and 100, a score of 60 lies in stage 2, so the bar ends at 100 whatever has been
    // claimed.
    return thresholds[stageOfScore() >= 2 ? 2 : std::min(claimed, stageOfScore() + 1)];
}

int AchievementProgress::calculateStagesScore() const {
    if (stageOfScore() == 0) return 2 * score;
    // With thresholds 10 and 50, a score of 60 gives 2 * 10 + 3 * 40 + 5 * 10 = 190.
    return 2 * thresholds[0] + 3 * (std::min(score, thresholds[1]) - thresholds[0]) +
           5 * std::max(score - thresholds[1], 0);
}

}  // namespace Tolvane
