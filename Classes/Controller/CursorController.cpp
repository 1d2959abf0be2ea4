/*
 * Holds the cursor node by a counted reference, moves it to the given location, and empties the
 * cursor layer on removal.
 */
#include "Controller/CursorController.h"

#include "Scene/Node.h"
#include "Util/UIUtil.h"

namespace Tolvane {

void CursorController::setMinCursor(Node* cursor) {
    setCurrentCursor(cursor);
    if (cursor) cursor->setScale(UIUtil::getResolutionRate(true));
}

void CursorController::setCurrentCursor(Node* cursor) {
    m_cursor = cursor;
}

Node* CursorController::getCurrentCursor() const {
    // The reference can outlast the node's place in its layer, hence the parent test.
    return m_cursor && m_cursor->getParent() ? m_cursor.get() : nullptr;
}

void CursorController::updateCursor(Point location) {
    if (m_cursor) m_cursor->setPosition(location);
}

void CursorController::removeCursor() {
    m_cursor.reset();
    UIUtil::removeChildren(ContainerTag::kCursorLayer);
}

}  // namespace Tolvane
