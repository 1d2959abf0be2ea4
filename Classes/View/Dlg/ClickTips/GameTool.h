#pragma once

#include "Prelude.h"
#include "View/Iso/ActionTool.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVIsoEntity;
class QVItemDefault;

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
    ToolKind getKind() const {
        NOT_BUILT();
        return ToolKind::Item;
    }
    const QVItemDefault* getItem() const {
        NOT_BUILT();
        return nullptr;
    }
    bool getStart() const {
        NOT_BUILT();
        return false;
    }
    void setStart(bool) { NOT_BUILT(); }
    void showCount(int) { NOT_BUILT(); }
};

}  // namespace Tolvane
