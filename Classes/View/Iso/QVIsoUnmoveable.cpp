#include "View/Iso/QVIsoUnmoveable.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVUnmoveable.h"

namespace Tolvane {

void QVIsoUnmoveable::initDataById(int itemId) {
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (!building) return;
    auto* record = make<QVUnmoveable>();
    record->setData(building);
    initData(record);
}

}  // namespace Tolvane
