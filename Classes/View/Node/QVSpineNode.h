#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The picture of one pasture animal, named by its static record.
class QVSpineNode : public QVSkeletonNode {
public:
    enum class State { Hungry, Grow, Harvest, Walk, Harvesting };

    static QVSpineNode* create() { return make<QVSpineNode>(); }
    QVSpineNode() : QVSkeletonNode({50, 50}) {}

    using QVSkeletonNode::init;
    virtual bool init(int itemId, State state, bool loop, Callback* callback = nullptr);
    // The callback runs once, when the animation first ends.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    // False from the start of the harvesting animation to its end.
    virtual bool getCanDoNext() const { return m_canDoNext; }
    virtual void setCanDoNext(bool canDoNext) { m_canDoNext = canDoNext; }
    State getState() const { return m_state; }

private:
    void onAnimationComplete(int) override { animationStateEvent(); }
    void animationStateEvent();

    int m_itemId = 0;
    bool m_canDoNext = true;
    State m_state = State::Hungry;
};

}  // namespace Tolvane
