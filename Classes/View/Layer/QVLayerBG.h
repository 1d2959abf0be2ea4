#pragma once

#include "Prelude.h"
#include "Scene/Layer.h"

namespace Tolvane {

// The landscape that never changes: grass, river, cliffs, roads and woods, with a few animals and glints moving in it.
class QVLayerBG : public Layer {
public:
    bool init() override;

    Size getMapSize() const { return m_mapSize; }

private:
    void initMap();
    void addGround();
    void addScenery();
    void addDecorations();

    Size m_mapSize;
};

}  // namespace Tolvane
