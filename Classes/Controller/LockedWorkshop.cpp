/*
 * Builds a new workshop record for the item and cell, gives it to the caller's view and adds that
 * view to the stage.
 */
#include "Controller/LockedWorkshop.h"

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVWorkshop.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

void placeLockedWorkshop(QVIsoEntity& view, int itemId, GridPoint cell) {
    auto* record = make<QVWorkshop>();
    record->itemid = itemId;
    record->iso_x = cell.x;
    record->iso_y = cell.y;
    // One lookup serves both fields, so they name the same database entry.
    record->buildingRecord = record->workshopRecord = QVDatabaseDefault::shared()->buildingForKey(itemId);
    view.initData(record);
    view.initSkin();
    QVGameController::shared()->addToIsoStageLayer(&view, 0, false);
}

}  // namespace Tolvane
