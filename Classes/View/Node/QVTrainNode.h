#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The train: waiting at the station, leaving it or coming back.
class QVTrainNode : public QVSkeletonNode {
public:
    enum class State { Empty, Full, Back, Leave, LeaveEmpty };

    static QVTrainNode* create() { return make<QVTrainNode>(); }
    QVTrainNode() : QVSkeletonNode({410, 600}) {}

    // The callback runs at the end of a journey, but not before 8 seconds.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    virtual State getstate() const { return m_state; }
    // Only notes the state; setState() plays it.
    virtual void setstate(State state) { m_state = state; }

private:
    bool isTravelling() const { return m_state != State::Empty && m_state != State::Full; }
    void onAnimationComplete(int loopCount) override;

    State m_state = State::Empty;
};

}  // namespace Tolvane
