#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The dog that belongs to the seventh day's reward.
class SevenDogNode : public QVSkeletonNode {
public:
    static SevenDogNode* create() { return make<SevenDogNode>(); }

    bool setState(bool loop) { return play("sevenDog", "sevenDog", loop); }
};

}  // namespace Tolvane
