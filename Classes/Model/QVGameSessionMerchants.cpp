// The merchants and their daily tasks.

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/QVNetResult.h"
#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

// Loads the merchants from a server reply, chooses the one whose tasks are open and counts the
// player's progress on them. onloadDataMerchants fills merchants, and onMerchantsRefreshTaks then
// sets currentMerchant and turns that merchant's text into merchantTasks. Actions of the player
// raise the counts through publicMerchants and countMerchantGoods, and doTaskMerchantsUI marks a
// task complete once its count suffices. It marks nothing during a visit to a friend, so
// completeTasksDoneAway goes over such tasks again later.
constexpr int kMerchantLevel = 6;
constexpr int kMerchantsPerDay = 3;
constexpr std::size_t kTasksPerMerchant = 3;
constexpr std::string_view kBuffEntry = "20";  // no merchant, but the buff that the player has bought
// These are counted by publicMerchants but not marked there. completeTasksDoneAway marks them.
constexpr int kMissionsAtFriends[] = {MissionId::kVisitFriend, MissionId::kStealFromFriend, MissionId::kMateAtFriend,
                                      MissionId::kReviveFriendTree};

// Where the values stand in a task's text.
enum TaskPart { kMission, kCount, kRefreshTime, kComplete, kRewardId, kRewardCount };

const QVMissionDefault* missionRecord(int missionId) {
    return QVDatabaseDefault::shared()->recordForKey<QVMissionDefault>(missionId);
}

// Tasks are separated by commas and their values by colons, in the order of TaskPart. For example,
// 12:3:0:0:7:2 is mission 12 with count 3, no refresh time, not complete, and 2 of reward 7.
std::vector<MerchantTask> tasksOf(const Merchant& merchant) {
    std::vector<std::string> texts = splitText(merchant.str_a, ',');
    // Cuts off texts beyond the third and fills up with empty ones, so the loop sees exactly
    // three.
    texts.resize(kTasksPerMerchant);
    std::vector<MerchantTask> tasks;
    for (const std::string& text : texts) {
        const std::vector<std::string> parts = splitText(text, ':');
        const QVMissionDefault* mission = missionRecord(numberAt(parts, kMission));
        // A task without a mission record is left out, so the result may hold fewer than three.
        if (!mission) continue;
        const int refreshTime = numberAt(parts, kRefreshTime);
        // The needed total and the goods come from the mission record, the progress and the reward
        // from the text. A refresh time that has passed is stored as 0.
        tasks.push_back({.missionid = mission->id,
                         .detailCount = numberAt(parts, kCount),
                         .totalComplete = toInt(mission->complete),
                         .refreshtime = refreshTime > CommUtil::getCurrentTime() ? refreshTime : 0,
                         .iscomplete = numberAt(parts, kComplete) != 0,
                         .rewardid = numberAt(parts, kRewardId),
                         .rewardCount = numberAt(parts, kRewardCount),
                         .goodsNameID = mission->condition});
    }
    return tasks;
}

}  // namespace

void QVGameSession::merchantsCallBack(QVNetResult* result) {
    if (result) onloadDataMerchants(result->getResultData());
}

void QVGameSession::onloadDataMerchants(const Dictionary* data) {
    // Checked before clearing, so a reply without data keeps the merchants already loaded.
    if (!data) return;
    merchants.clear();
    readIfSent(*data, "itemconfig", itemconfig);
    for (const auto& [key, value] : *data) {
        const auto* entry = dynamic_cast<Dictionary*>(value.get());
        // The reply mixes the merchants with other values, so what is no dictionary is passed
        // over, as is the itemconfig read above.
        if (!entry || key == "itemconfig") continue;
        merchants.push_back({.index = toInt(key),
                             .refreshtime = entry->text("refreshtime"),
                             .finishtimes = entry->intValue("finishtimes"),
                             .str_a = entry->text("str_a"),
                             .buffid = entry->intValue("buffid"),
                             .buffexpiretime = entry->intValue("buffexpiretime")});
        // The session's own finishtimes ends up with the value of the last entry that sent one.
        readIfSent(*entry, "finishtimes", finishtimes);
    }
    readIfSent(data->section(kBuffEntry), "buffid", buffid);
    readIfSent(data->section(kBuffEntry), "buffexpiretime", buffExpireTime);
    // Has to come last, as it chooses from the merchants filled above.
    onMerchantsRefreshTaks();
}

// Takes the first of the day's merchants that is not finished. Finish times 1, 1, 0 give two
// finished and index 2 as current. With 1, 1, 1 the count is three and index 2 is still chosen. If
// none qualifies, currentMerchant and merchantTasks keep their values.
void QVGameSession::onMerchantsRefreshTaks() {
    finishedMerchants = 0;
    for (int i = 0; i < std::min<int>(kMerchantsPerDay, std::ssize(merchants)); ++i) {
        const bool finished = merchants[i].finishtimes == 1;
        if (finished) ++finishedMerchants;
        // When all are finished the last one stays.
        if (merchants[i].finishtimes <= 0 || (finished && i == kMerchantsPerDay - 1)) {
            currentMerchant = i;
            merchantTasks = tasksOf(merchants[i]);
            return;
        }
    }
}

// Adds one to the tasks of this mission. Below kMerchantLevel nothing is counted.
void QVGameSession::publicMerchants(int missionId) {
    if (activePlayer()->level < kMerchantLevel) return;
    for (MerchantTask& task : merchantTasks) {
        if (task.missionid != missionId) continue;
        ++task.detailCount;
        if (!ItemId::isAmong(missionId, kMissionsAtFriends)) {
            doTaskMerchantsUI(missionId, task.detailCount, task.iscomplete);
        }
    }
}

// Finds tasks by the goods they ask for rather than by mission, and may add several steps at once.
void QVGameSession::countMerchantGoods(int itemId, int steps) {
    if (activePlayer()->level < kMerchantLevel) return;
    for (MerchantTask& task : merchantTasks) {
        if (toInt(task.goodsNameID) != itemId) continue;
        task.detailCount += steps;
        // Must be asked before doTaskMerchantsUI, which sets iscomplete and so turns the answer to
        // false. During a visit merchantTaskDone is set although the task is not yet marked.
        if (isTaskComplete(task.missionid, task.detailCount, task.iscomplete)) merchantTaskDone = true;
        doTaskMerchantsUI(task.missionid, task.detailCount, task.iscomplete);
    }
}

// Adds nothing to the counts. Calling it again changes nothing for tasks already marked.
void QVGameSession::completeTasksDoneAway() {
    for (const MerchantTask& task : merchantTasks) {
        if (task.missionid == MissionId::kOpenChest || ItemId::isAmong(task.missionid, kMissionsAtFriends)) {
            doTaskMerchantsUI(task.missionid, task.detailCount, task.iscomplete);
        }
    }
}

// True only for a task that has enough and is not yet marked. If the mission needs 5, a count of 4
// gives false, 5 gives true, and 5 on a marked task gives false. An unknown mission gives false.
bool QVGameSession::isTaskComplete(int missionId, int count, bool alreadyComplete) const {
    const QVMissionDefault* mission = missionRecord(missionId);
    return mission && toInt(mission->complete) <= count && !alreadyComplete;
}

// During a visit the count stays in the task, so the mark can be made by a later call.
void QVGameSession::doTaskMerchantsUI(int missionId, int count, bool alreadyComplete) {
    if (!isTaskComplete(missionId, count, alreadyComplete) || QVGameController::shared()->isVisitFriendHome()) return;
    const auto task = std::ranges::find(merchantTasks, missionId, &MerchantTask::missionid);
    if (task != merchantTasks.end()) task->iscomplete = true;
}

// At the very second of buffExpireTime the buff is already over.
bool QVGameSession::isBuffActive(int buff) const {
    return buffid == buff && buffExpireTime > CommUtil::getCurrentTime();
}

}  // namespace Tolvane
