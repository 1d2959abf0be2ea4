#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// An animated decoration, fixed building or piece of scenery. The plain animation is named like the skin.
class QVDecorationNode : public QVSkeletonNode {
public:
    enum class State {
        Plain,
        Locked,
        Ready,
        Open,
        LittleLie,
        Play,
        Click,
        Close,
        GoldCat,
        GoldChicken,
        GoldDog,
        GoldPig
    };

    static QVDecorationNode* create() { return make<QVDecorationNode>(); }
    QVDecorationNode() : QVSkeletonNode({200, 200}) {}

    // The callback runs at the end of every loop.
    bool setState_Decoration(const std::string& skin, State state, bool loop, Callback* callback = nullptr);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    State m_state = State::Plain;
};

}  // namespace Tolvane
