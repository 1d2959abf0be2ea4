#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A turning page of the animal book.
class QVPageFlipNode : public QVSkeletonNode {
public:
    enum class State { PageLeft, PageRight };

    static QVPageFlipNode* create() { return make<QVPageFlipNode>(); }

    // The callback runs at the end of every loop.
    bool setState(State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    State m_state = State::PageLeft;
};

}  // namespace Tolvane
