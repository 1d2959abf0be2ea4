#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The picture of the working mine.
class QVMineNode : public QVSkeletonNode {
public:
    enum class State { ClickCrown, CloseCrown, WorkingCrown, Click, Close, Working };

    static QVMineNode* create() { return make<QVMineNode>(); }
    QVMineNode() : QVSkeletonNode({500, 405}) {}

    // The callback is never run; it only keeps the animation going off screen.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    void onAnimationComplete(int) override {}

    State m_state = State::ClickCrown;
};

}  // namespace Tolvane
