#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The treasure chest.
class QVChestNode : public QVSkeletonNode {
public:
    enum class State { Appear, DisappearClosed, DisappearOpen, Open };

    static QVChestNode* create() { return make<QVChestNode>(); }
    QVChestNode() : QVSkeletonNode({100, 100}) {}

    using QVSkeletonNode::init;
    virtual bool init(std::string skin, State state, bool loop, Callback* callback = nullptr);
    // The callback runs at the end of every loop.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    std::string m_skin;
    State m_state = State::Appear;
};

}  // namespace Tolvane
