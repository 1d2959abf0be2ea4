/*
 * Keeps a list of achievement ids as one string in the local settings. Nothing is cached: each
 * question reads the string, and each change writes it back whole.
 */
#include "View/Dlg/Achievement/AchievementNotices.h"

#include "Model/NumberList.h"
#include "Model/QVPlayer.h"
#include "Util/QVStaticData.h"

namespace Tolvane::AchievementNotices {
namespace {

// The player's id is part of the key, so several accounts on one device have separate lists.
std::string settingKey() {
    return "achievement_" + std::to_string(activePlayer()->gameuid);
}

std::string shownIds() {
    return QVStaticData::shared()->getString(settingKey());
}

}  // namespace

bool wasShown(int achievementId) {
    return NumberList::contains(shownIds(), achievementId);
}

void remember(int achievementId) {
    // Appends without looking for the id first; ask wasShown before to keep the list free of
    // duplicates.
    std::string ids = shownIds();
    NumberList::append(ids, std::to_string(achievementId));
    QVStaticData::shared()->setString(settingKey(), ids);
}

void forget(int achievementId) {
    std::string others;
    // Builds the list anew without the id, which also drops any duplicates of it.
    for (const int id : NumberList::parse(shownIds())) {
        if (id != achievementId) NumberList::append(others, std::to_string(id));
    }
    QVStaticData::shared()->setString(settingKey(), others);
}

}  // namespace Tolvane::AchievementNotices
