/*
 * At login initData() looks for the activity's switch and, if it is on, requests the player's
 * record; the reply handler then copies that record into the public fields.
 */
#include "Controller/QVShareActivityController.h"

#include "Model/QVGameSession.h"
#include "Model/ReadFields.h"
#include "Net/ActivityCommand.h"
#include "Util/CommUtil.h"

namespace Tolvane {

void QVShareActivityController::initData() {
    // The parameters are pairs such as "name:1,other:0"; a missing name does not switch the
    // activity on.
    if (CommUtil::strToDic(gameSession()->openparams, ",", ":")->intValue(kKey) != 1) return;
    m_isOpen = true;
    activityCommand(kKey, "getUserActivityData")
        ->onSuccess(this, &QVShareActivityController::onGetFbShareActivityData)
        ->send();
}

void QVShareActivityController::onGetFbShareActivityData(QVNetResult* result) {
    const Dictionary* record = result->reply().dictionary(kKey);
    if (!record) return;
    endTime = record->intValue("endTime");
    readIfSent(record->section("awardDef"), "Share", shareReward);
    readIfSent(record->section("awardDef"), "Praise", likeReward);
    readIfSent(record->section("awardAllDef"), "Share", globalReward);
    readIfSent(record->section("awardLimit"), "Share", shareTarget);
    readIfSent(*record, "stotal", shareTotal);
    // Or-ed in, so that a reply which does not know of a share yet cannot undo the flag set ahead
    // of it.
    hasShared |= record->intValue("share") == 1;
    hasLiked |= record->intValue("praise") == 1;
    globalRewardTaken |= record->intValue("saward") == 1;
}

}  // namespace Tolvane
