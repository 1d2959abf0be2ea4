#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A pest that is tapped away. After it has shown itself or been beaten, it goes back to standing about.
class QVHitAnimalNode : public QVSkeletonNode {
public:
    enum class State { Dead, Exist, Beat, Show };

    static QVHitAnimalNode* create() { return make<QVHitAnimalNode>(); }
    QVHitAnimalNode() : QVSkeletonNode({100, 100}) {}

    using QVSkeletonNode::init;
    virtual bool init(std::string skin, State state, bool loop, Callback* callback = nullptr);
    // The callback runs at the end of every loop.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    void onAnimationComplete(int loopCount) override;

    std::string m_skin;
    State m_state = State::Dead;
};

}  // namespace Tolvane
