#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// The horse of the rainbow-horse dialog, which gains colour with every helper.
class QVRainBowHorseNode : public QVSkeletonNode {
public:
    static QVRainBowHorseNode* create() { return make<QVRainBowHorseNode>(); }

    // The state is the number of helpers, 0 to 3.
    void setState(int state, bool loop);
};

}  // namespace Tolvane
