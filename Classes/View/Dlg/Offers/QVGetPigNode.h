#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The pig that a recharge earns.
class QVGetPigNode : public QVSkeletonNode {
public:
    static QVGetPigNode* create() { return make<QVGetPigNode>(); }
    QVGetPigNode() : QVSkeletonNode({158, 147}) {}

    // It has one state, whose animation is named like its skin.
    bool setState(bool loop) { return play("rewardPigFree", "rewardPigFree", loop); }
};

}  // namespace Tolvane
