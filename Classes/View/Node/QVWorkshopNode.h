#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The picture of a production building or of the wishing well.
class QVWorkshopNode : public QVSkeletonNode {
public:
    // The values index the table of animation names: Working is 5 and picks the sixth. A new state
    // needs its name at the same place.
    enum class State {
        ClickCrown,
        CloseCrown,
        WorkingCrown,
        Click,
        Close,
        Working,
        WishWellClose,
        WishWellWorking,
        WishPoolClose,
        WishPoolWorking
    };

    static QVWorkshopNode* create() { return make<QVWorkshopNode>(); }
    QVWorkshopNode() : QVSkeletonNode({200, 200}) {}

    // The skin counts only until a skeleton has been made; later calls just switch its animation.
    bool setState(const std::string& skin, State state, bool loop);
    State getState() const { return m_state; }

private:
    bool tagsAnimation() const override { return true; }
    // The lower right corner.
    std::optional<Point> animationAnchor() const override { return Point{1, 0}; }
    State m_state = State::ClickCrown;
};

}  // namespace Tolvane
