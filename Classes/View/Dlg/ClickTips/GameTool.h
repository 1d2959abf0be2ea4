#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVIsoEntity;

// The tool that the player is dragging from the tool menu.
class GameTool : public Ref {
public:
    // Children of the cursor.
    static constexpr int kRecipePanelTag = 888;
    static constexpr int kLockedPanelTag = 999;

    // The map view whose menu the tool came from.
    QVIsoEntity* getEntity() const {
        NOT_BUILT();
        return nullptr;
    }
    void adjustInfoNodePosition(Node* /*panel*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
