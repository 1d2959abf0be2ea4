#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The picture of a pet or a zoo animal. An animation is named by a prefix ("Big_", "Little_" or none) and the state.
class QVPetNode : public QVSkeletonNode {
public:
    enum class State { Walk = 1, Sleep, Run, Eat, Idle, Hungry, Mating, Born, Caress, HungryLie, HungryWalk };

    static QVPetNode* create() { return make<QVPetNode>(); }
    QVPetNode() : QVSkeletonNode({90, 50}) {}

    // The callback runs once, at the end of eating, idling, being born or lying hungry. Pigs, rabbits and the
    // herding dog idle through all four of their variations first.
    bool setState(std::string prefix, std::string name, State state, bool loop, Callback* callback = nullptr);
    // Replaces the skeleton by that of a full-screen effect; the callback runs at the end of every loop.
    bool setScreenAnimtions(const std::string& name, std::string_view animation, bool loop, Callback* callback);
    // The bounds of what is showing, in this node's space.
    Rect getbox() const;
    State getState() const { return m_state; }

private:
    static constexpr int kIdleVariations = 4;

    std::string nextAnimationName();
    void onAnimationComplete(int loopCount) override;

    std::string m_prefix;
    std::string m_name;
    bool m_loops = false;
    bool m_listens = false;
    bool m_showsScreenEffect = false;
    int m_idleOrder[kIdleVariations] = {1, 2, 3, 4};
    int m_idleCount = 0;
    State m_state = State::Walk;
};

}  // namespace Tolvane
