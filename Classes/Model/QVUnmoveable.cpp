/*
 * Places a fixed building from its static record, whose iso_pos holds the cell as text: "12_7"
 * gives iso_x 12 and iso_y 7.
 */
#include "Model/QVUnmoveable.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ReadFields.h"

namespace Tolvane {

void QVUnmoveable::setData(const QVBuildingDefault* record) {
    buildingRecord = record;
    if (!record) return;
    const std::vector<std::string> cell = splitText(record->iso_pos, '_');
    iso_x = numberAt(cell, 0);
    iso_y = numberAt(cell, 1);
    itemid = record->id;
}

}  // namespace Tolvane
