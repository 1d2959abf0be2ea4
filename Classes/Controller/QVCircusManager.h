#pragma once

#include "Map/QVMap.h"

namespace Tolvane {

// The state of the circus, which sells rare animals.
class QVCircusManager : public Shared<QVCircusManager> {
public:
    // True once after a purchase: the next animal to appear comes out of the circus.
    bool takePlacementFlag() { return std::exchange(m_placementFlag, false); }

    // The two ends of the owner's walk, on the map.
    Point getcircusNpcPosDefault() const { return QVMap::gridToOpengl(19, 9); }
    Point getcircusNpcPosAchi() const { return QVMap::gridToOpengl(10, 11); }

private:
    bool m_placementFlag = false;
};

}  // namespace Tolvane
