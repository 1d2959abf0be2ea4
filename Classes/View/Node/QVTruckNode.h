#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The order truck.
class QVTruckNode : public QVSkeletonNode {
public:
    // The values index the table of animation names in setState(), so both must keep the same
    // order: FullLoad is 3 and picks the fourth name.
    enum class State { Empty, EmptyBack1, EmptyBack2, FullLoad, FullBack1, FullBack2, Go1, Go2, FullLoadGetCoin };

    static QVTruckNode* create() { return make<QVTruckNode>(); }

    using QVSkeletonNode::init;
    virtual bool init(State state, bool loop) { return setState(state, loop); }
    // The state is noted even when this answers false.
    bool setState(State state, bool loop);
    State getState() const { return m_state; }

private:
    State m_state = State::Empty;
};

}  // namespace Tolvane
