#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The thieving monkey.
class QVMonkeyNode : public QVSkeletonNode {
public:
    enum class State { Idle = 1, Appear, Disappear, Catch, Incage, Driven };

    static QVMonkeyNode* create() { return make<QVMonkeyNode>(); }
    QVMonkeyNode() : QVSkeletonNode({120, 100}) {}

    bool setState(const std::string& skin, State state, bool loop);
    // Runs at the end of every animation; getState() tells which one it was.
    virtual Callback* getPlayCompleteFunc() const { return m_callback; }
    virtual void setPlayCompleteFunc(Callback* callback) { m_callback = callback; }
    void dispose();
    State getState() const { return m_state; }

private:
    State m_state = State::Idle;
};

}  // namespace Tolvane
