/*
 * Answers questions about a table of tasks looked up by id. setSaleSysDic() replaces the whole
 * table, setCompleteCnt() moves one task's status on, and the getters read whatever the table
 * holds at that moment.
 */
#include "Controller/QVSaleSystemController.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/Reward.h"

namespace Tolvane {

namespace {

constexpr int kNotCounted = -1;  // the progress is read off the game
constexpr int kLevelTask = -2;
constexpr int kFriendsTask = 2;

}  // namespace

void QVSaleSystemController::setSaleSysDic(const Dictionary* tasks) {
    if (tasks) m_tasks = tasks->copy();
}

// Without the contains() test an unknown id would count as finished, since its status and need
// both read as 0.
bool QVSaleSystemController::checkRequestFinishedById(int id) const {
    return m_tasks->contains(id) && task(id).intValue("status") >= getRequestById(id);
}

// A status of -1 gives way to the live level or number of friends, but just for these two ids;
// another task's -1 is returned as it is.
int QVSaleSystemController::getProcessById(int id) const {
    const int status = task(id).intValue("status");
    if (status == kNotCounted && id == kLevelTask) return activePlayer()->level;
    if (status == kNotCounted && id == kFriendsTask) return static_cast<int>(gameSession()->gameFriends.size());
    return status;
}

// Adds to the status: 3 with an amount of 2 becomes 5. Ids below 1, such as the level task's, are
// left alone.
void QVSaleSystemController::setCompleteCnt(int id, int amount) {
    Dictionary* counted = m_tasks->dictionary(id);
    if (!counted || id < 1 || id > m_tasks->count() || amount == kNotCounted) return;
    counted->setInt("status", counted->int64Value("status") + amount);
}

std::string QVSaleSystemController::getType(std::string_view itemId) {
    if (toInt(itemId) == ItemId::kCash) return HudTarget::kCash;
    if (toInt(itemId) == ItemId::kCoin) return HudTarget::kCoin;
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    return record && record->type == ItemType::kDecoration ? HudTarget::kShop : HudTarget::kStorage;
}

}  // namespace Tolvane
