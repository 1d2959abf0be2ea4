#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A tree that falls, or a rock that breaks, as it is cleared away.
class QVStandaloneProgressAnimation : public QVSkeletonNode {
public:
    static QVStandaloneProgressAnimation* create() { return make<QVStandaloneProgressAnimation>(); }
    QVStandaloneProgressAnimation() : QVSkeletonNode({620, 390}) {}

    // Plays the animation of that name once, and then runs the callback.
    bool setState(const std::string& targetName, Callback* callback);
};

}  // namespace Tolvane
