#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class GameTool;

// Holds the tool that the player drags over the map, and the node that follows the finger meanwhile.
class CursorController : public Shared<CursorController> {
public:
    // Takes a node of the cursor layer as the cursor, and scales it for the screen.
    void setMinCursor(Node* cursor);
    void setCurrentCursor(Node* cursor);
    // None once it has left its layer, whoever took it out.
    Node* getCurrentCursor() const;
    void updateCursor(Point location);
    // Also empties the cursor layer. The tool stays until another is set.
    void removeCursor();

    GameTool* getCurrentTool() const { return m_tool; }
    void setCurrentTool(RefPtr<GameTool> tool) { m_tool = std::move(tool); }

private:
    RefPtr<Node> m_cursor;
    RefPtr<GameTool> m_tool;
};

}  // namespace Tolvane
