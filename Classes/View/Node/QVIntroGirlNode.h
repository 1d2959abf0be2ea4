#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The girl who welcomes a new player. She idles for a while, waves once, and idles again.
class QVIntroGirlNode : public QVSkeletonNode {
public:
    enum class State { Idle, Remind };

    static QVIntroGirlNode* create() { return make<QVIntroGirlNode>(); }

    bool setState(State state);
    State getState() const { return m_state; }

private:
    void onAnimationComplete(int loopCount) override;

    State m_state = State::Idle;
};

}  // namespace Tolvane
