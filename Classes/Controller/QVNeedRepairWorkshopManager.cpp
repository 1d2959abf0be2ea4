/*
 * Keeps a broken flag per listed item id, cleared by a matching record and set again by stop().
 */
#include "Controller/QVNeedRepairWorkshopManager.h"

#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"

namespace Tolvane {

void QVNeedRepairWorkshopManager::initBuildData(const QVEntity* record) {
    const QVBuildingDefault* kind = record ? record->buildingRecord : nullptr;
    if (!kind || (kind->type != ItemType::kWorkshop && kind->type != ItemType::kPasture)) return;
    // The check keeps operator[] from adding other workshops and pastures to the list.
    if (m_isBroken.contains(kind->id)) m_isBroken[kind->id] = false;
}

void QVNeedRepairWorkshopManager::stop() {
    for (auto& [itemId, isBroken] : m_isBroken) isBroken = true;
}

}  // namespace Tolvane
