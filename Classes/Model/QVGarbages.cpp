#include "Model/QVGarbages.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ReadFields.h"

namespace Tolvane {

void QVGarbages::setData(const QVPlayerGarbageItemDefault* placed) {
    dataid = placed->dataid;
    iso_x = placed->iso_x;
    iso_y = placed->iso_y;
    sub_type = placed->sub_type;
    is_lock = placed->is_lock;
    garbageRecord = dynamic_cast<const QVGarbageDefault*>(QVDatabaseDefault::shared()->objectForKey(placed->itemid));
}

int QVGarbages::getInputId() const {
    return garbageRecord ? numberAt(garbageRecord->input_id, 0) : 0;
}

void QVActivityGarbages::setData(const QVPlayerActivityGarbageItemDefault* placed) {
    dataid = placed->dataid;
    iso_x = placed->iso_x;
    iso_y = placed->iso_y;
    helped_state = placed->helped_state;
    helped_uid = placed->helped_gameuid;
    activityGarbageRecord =
        dynamic_cast<const QVActivityGarbageDefault*>(QVDatabaseDefault::shared()->objectForKey(placed->itemid));
}

int QVActivityGarbages::getInputId() const {
    return activityGarbageRecord ? numberAt(activityGarbageRecord->input_id, 0) : 0;
}

}  // namespace Tolvane
