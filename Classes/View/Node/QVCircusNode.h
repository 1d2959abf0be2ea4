#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A mystery box of the circus.
class QVCircusNode : public QVSkeletonNode {
public:
    enum class State { Idle, Effect };

    static QVCircusNode* create() { return make<QVCircusNode>(); }
    QVCircusNode() : QVSkeletonNode({158, 147}) {}

    // The infix picks the box. The callback runs at the end of the effect.
    bool setState(State state, bool loop, Callback* callback, const std::string& infix);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    void onAnimationComplete(int loopCount) override;

    State m_state = State::Idle;
};

}  // namespace Tolvane
