#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The pig of the limited-time sale, grown or young.
class QVSuperPigUINode : public QVSkeletonNode {
public:
    enum class State { Big, Little };

    static QVSuperPigUINode* create() { return make<QVSuperPigUINode>(); }

    bool setState(State state, bool loop);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    State m_state = State::Big;
};

}  // namespace Tolvane
