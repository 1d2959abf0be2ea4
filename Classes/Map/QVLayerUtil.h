#pragma once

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
    struct Item;

    void place(Item& item, std::vector<Item>& all);

    int m_nextZOrder = 0;
};

}  // namespace Tolvane
