/*
 * Tracks what stands on one map cell and the flags for walking, building and open land that follow
 * from it. Setting an owner or a parcel works the flags out from that one alone, so the later call
 * decides; dispose() brings back those of an empty tile. setGrid() has to come first, since the
 * flags depend on the cell.
 */
#include "Map/QVTile.h"

#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

namespace {

bool isRoad(const QVIsoEntity& view) {
    const QVEntity* record = view.getModel();
    return record && record->buildingRecord && record->buildingRecord->baseType == "road";
}

}  // namespace

void QVTile::setGrid(int column, int row) {
    // Column 14, row 20 is cell (0, 0). The cell is set before dispose(), which reads it for the
    // flags.
    m_cell = {column + QVMap::MAPTILE_MIN_X, row + QVMap::MAPTILE_MIN_Y};
    dispose();
}

int QVTile::getgridX() const {
    return m_cell.x - QVMap::MAPTILE_MIN_X;
}

int QVTile::getgridY() const {
    return m_cell.y - QVMap::MAPTILE_MIN_Y;
}

void QVTile::setOwner(QVIsoEntity* owner) {
    m_owner = owner;
    updateProperties();
}

void QVTile::updateProperties() {
    const QVIsoEntity* owner = m_owner;
    m_isBuildable = !owner;
    // A road makes its tile walkable even outside the available area.
    m_isWalkable = owner ? isRoad(*owner) : isInAvailableArea();
}

void QVTile::setexpanedEntity(QVIsoEntity* parcel) {
    m_parcel = parcel;
    m_isBuildable = !parcel;
    m_isWalkable = !parcel && isInAvailableArea();
    m_isExpanded = !parcel && isInExtendBounds();
}

void QVTile::addPet(QVIsoEntity* pet) {
    if (pet && std::ranges::find(m_pets, pet, &RefPtr<QVIsoEntity>::get) == m_pets.end()) m_pets.emplace_back(pet);
}

void QVTile::deletePet(QVIsoEntity* pet) {
    const auto found = std::ranges::find(m_pets, pet, &RefPtr<QVIsoEntity>::get);
    if (found == m_pets.end()) return;
    const RefPtr<QVIsoEntity> releasedLast = *found;  // a pet that goes may leave its tiles once more
    m_pets.erase(found);
}

// The map has thousands of tiles, and most hold nothing, so only what is there is let go.
void QVTile::dispose() {
    if (!m_pets.empty()) {
        // The member list is already empty when the pets are released, so a pet that calls
        // deletePet() as it goes finds nothing to erase.
        const auto releasedLast = std::exchange(m_pets, {});
    }
    if (m_owner) m_owner.reset();
    if (m_parcel) m_parcel.reset();
    m_isBuildable = true;
    m_isWalkable = isInAvailableArea();
    m_isExpanded = isInExtendBounds();
}

bool QVTile::isInAvailableArea() const {
    return m_cell.x >= QVMap::MAPTILE_AVAILABLE_MIN_X && m_cell.y >= QVMap::MAPTILE_AVAILABLE_MIN_Y;
}

bool QVTile::isInExtendBounds() const {
    return m_cell.x >= QVMap::MAPTILE_EXTEND_MIN_X && m_cell.x <= QVMap::MAPTILE_EXTEND_MAX_X &&
           m_cell.y >= QVMap::MAPTILE_EXTEND_MIN_Y && m_cell.y <= QVMap::MAPTILE_EXTEND_MAX_Y;
}

}  // namespace Tolvane
