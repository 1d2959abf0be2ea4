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
    virtual State getstate() const { return m_state; }
    // Only notes the state; setState() plays it.
    virtual void setstate(State state) { m_state = state; }

private:
    void onAnimationComplete(int) override {}

    State m_state = State::ClickCrown;
};

}  // namespace Tolvane
