#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A little pig for the HUD, whose one animation is named like its skin.
class QVGuiPigNode : public QVSkeletonNode {
public:
    static QVGuiPigNode* create() { return make<QVGuiPigNode>(); }

    bool setState_littlePig(const std::string& skin, bool loop);
};

}  // namespace Tolvane
