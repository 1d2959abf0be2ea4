#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The tutorial's guide. Every animation loops; when idle, he draws attention to himself now and then.
class QVBushNode : public QVSkeletonNode {
public:
    enum class State { Walk, Wait, Idle, Remind };

    static QVBushNode* create() { return make<QVBushNode>(); }
    QVBushNode() : QVSkeletonNode({80, 140}) {}

    bool setState(const std::string& skin, State state);
    State getState() const { return m_state; }

private:
    void onAnimationComplete(int loopCount) override;

    std::string m_skin = "Bush";
    State m_state = State::Walk;
};

}  // namespace Tolvane
