/*
 * Declares a skeleton node with a single state, which picks the animation and is kept for
 * getState.
 */
#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The unwrapping of a finished building.
class QVConstructCompleteAnimation : public QVSkeletonNode {
public:
    // The value is an index into the animation names, whose entry 0 is empty.
    enum class State { ConstructComplete = 1 };

    static QVConstructCompleteAnimation* create() { return make<QVConstructCompleteAnimation>(); }
    QVConstructCompleteAnimation() : QVSkeletonNode({100, 180}) {}

    bool setState_workshop(State state, bool loop, Callback* callback);
    State getState() const { return m_state; }

private:
    State m_state = State::ConstructComplete;
};

}  // namespace Tolvane
