#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// A row of page dots, of which one is selected. The dots are children of a holder that the caller owns.
class QVCircleTabBar {
public:
    QVCircleTabBar() = delete;

    // Points from one dot to the next.
    static constexpr float gap = 28;

    static void show(int count, Node* holder);
    // An index without a dot leaves all of them unselected.
    static void select(int index, Node* holder);

private:
    static Node* createCircleTab();
    static void setSelected(bool selected, Node* dot);
};

}  // namespace Tolvane
