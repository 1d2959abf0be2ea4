#pragma once

#include "Map/GridPoint.h"

namespace Tolvane {

class QVIsoEntity;

// What stands on one cell of the map. The views claim and give up their tiles themselves.
class QVTile : public Ref {
public:
    // The column and row in the tile table, from 0.
    void setGrid(int column, int row);
    int getgridX() const;
    int getgridY() const;
    // The cell.
    GridPoint getCell() const { return m_cell; }
    int getmapgridX() const { return m_cell.x; }
    int getmapgridY() const { return m_cell.y; }

    bool getisWalkable() const { return m_isWalkable; }
    bool getisBuildable() const { return m_isBuildable; }
    // Whether it is open land that can hold objects.
    bool getisExpaned() const { return m_isExpanded; }

    // The view that occupies it. Only a road can be walked over.
    QVIsoEntity* getOwner() const { return m_owner; }
    void setOwner(QVIsoEntity* owner);
    void updateProperties();

    // The locked parcel that covers it. Taking that away opens the tile, even under an owner.
    QVIsoEntity* getexpanedEntity() const { return m_parcel; }
    void setexpanedEntity(QVIsoEntity* parcel);

    // The pets that stand on it, each once.
    const std::vector<RefPtr<QVIsoEntity>>& getpet() const { return m_pets; }
    void addPet(QVIsoEntity* pet);
    void deletePet(QVIsoEntity* pet);

    // Empties it.
    void dispose();

private:
    bool isInAvailableArea() const;
    bool isInExtendBounds() const;

    GridPoint m_cell;
    bool m_isWalkable = false;
    bool m_isBuildable = true;
    bool m_isExpanded = false;
    WeakPtr<QVIsoEntity> m_owner;
    WeakPtr<QVIsoEntity> m_parcel;
    std::vector<RefPtr<QVIsoEntity>> m_pets;
};

}  // namespace Tolvane
