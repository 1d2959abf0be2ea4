#pragma once

#include <map>

#include "Prelude.h"

namespace Tolvane {

class QVisoExWall;

// Keeps the fence around the locked parcels: one piece on each border cell, for as long as any parcel needs it.
class QVExpanedWallController : public Shared<QVExpanedWallController> {
public:
    // One more parcel, or one less, borders on the cell.
    void addWall(int x, int y);
    void destoryWall(int x, int y);
    void refreshWall() {}
    // Forgets the pieces; their pictures go when the stage empties its layers.
    void dispose() { m_walls.clear(); }

    QVisoExWall* getWall(int x, int y) const;

private:
    std::map<std::pair<int, int>, RefPtr<QVisoExWall>> m_walls;
};

}  // namespace Tolvane
