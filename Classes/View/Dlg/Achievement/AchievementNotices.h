#pragma once

// The achievements whose toast the player has seen on this device. Claiming a stage forgets its achievement, so that
// the next stage is announced too.
namespace Tolvane::AchievementNotices {

bool wasShown(int achievementId);
void remember(int achievementId);
void forget(int achievementId);

}  // namespace Tolvane::AchievementNotices
