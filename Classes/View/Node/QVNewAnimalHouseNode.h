#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The zoo building at its three sizes, at rest or answering a tap.
class QVNewAnimalHouseNode : public QVSkeletonNode {
public:
    enum class State { Empty1, EmptyClick1, Empty2, EmptyClick2, Empty3, EmptyClick3 };

    static QVNewAnimalHouseNode* create() { return make<QVNewAnimalHouseNode>(); }

    // The callback runs at the end of every loop.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    std::optional<Point> animationAnchor() const override { return Point{1, 0}; }
    State m_state = State::Empty1;
};

}  // namespace Tolvane
