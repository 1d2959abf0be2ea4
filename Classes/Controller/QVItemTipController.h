#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace Tolvane {

class QVItemTipNode;

// Shows an item's information tip while the player holds the item in a dialog. Each parent has one tip, which is
// reused.
class QVItemTipController : public Shared<QVItemTipController> {
public:
    static constexpr int kTipTag = 999;

    // Centres the tip on the world point, unless it would stick out above the window.
    void addItemTip(Node* parent, Point worldPoint, int itemId);
    void addItemTip(Node* parent, Point worldPoint, std::string_view itemId) {
        addItemTip(parent, worldPoint, toInt(itemId));
    }
    // Hides the parent's tip, or the one that was shown last.
    void disableItemTip(Node* parent);
    void disableItemTip();

private:
    static void adjustNodePosition(QVItemTipNode& tip);

    WeakPtr<QVItemTipNode> m_currentTip;
};

}  // namespace Tolvane
