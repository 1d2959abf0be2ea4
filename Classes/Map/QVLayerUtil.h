#pragma once

#include "Map/CornerIndex.h"
#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVIsoEntity;

// Keeps the map views of a layer in drawing order: each after everything that stands behind it.
class QVLayerUtil : public Shared<QVLayerUtil> {
public:
    // Sorts all views by their footprints, giving them the z orders 0, 1, 2 and so on.
    void renderScene(Node* layer);
    // The cheap step for a view that moves freely: puts it behind or before the views whose pictures it overlaps.
    void renderScene(Node* layer, QVIsoEntity* mover);

private:
    // Depth first: what stands behind the view, the latest child first, and then the view itself.
    void place(int first);

    // What the walk reads and writes of a view, side by side, so that it reaches no view until the order is known.
    struct Walked {
        int farX;  // the far edges of its footprint
        int farY;
        int zOrder;  // as it was before the sort
        int placedZOrder;
        QVIsoEntity* view;
    };

    int m_nextZOrder = 0;
    // Kept from sort to sort, with their room
    std::vector<Walked> m_walked;
    std::vector<QVRect> m_footprints;
    CornerIndex m_unplaced;
    std::vector<int> m_path;  // from the view that the walk began with to the one being placed
};

}  // namespace Tolvane
