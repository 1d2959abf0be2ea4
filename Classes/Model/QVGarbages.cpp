/*
 * Copies a placed row of the static data into a garbage record and links the definition that its
 * item id names, from which the clearing tool is later read.
 */
#include "Model/QVGarbages.h"

#include "Database/QVDatabaseDefault.h"

namespace Tolvane {

void QVGarbages::setData(const QVPlayerGarbageItemDefault* placed) {
    dataid = placed->dataid;
    iso_x = placed->iso_x;
    iso_y = placed->iso_y;
    sub_type = placed->sub_type;
    is_lock = placed->is_lock;
    garbageRecord = QVDatabaseDefault::shared()->recordForKey<QVGarbageDefault>(placed->itemid);
}

int QVGarbages::getInputId() const {
    return garbageRecord ? garbageRecord->input_id.intValue(0) : 0;
}

void QVActivityGarbages::setData(const QVPlayerActivityGarbageItemDefault* placed) {
    dataid = placed->dataid;
    iso_x = placed->iso_x;
    iso_y = placed->iso_y;
    // QVPlayer::initActivityGarbages() replaces this and helped_uid with the server's values after
    // the call, so the row's own only serve until then.
    helped_state = placed->helped_state;
    helped_uid = placed->helped_gameuid;
    activityGarbageRecord = QVDatabaseDefault::shared()->recordForKey<QVActivityGarbageDefault>(placed->itemid);
}

int QVActivityGarbages::getInputId() const {
    return activityGarbageRecord ? activityGarbageRecord->input_id.intValue(0) : 0;
}

}  // namespace Tolvane
