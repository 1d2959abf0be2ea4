#pragma once

#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

// A looping illustration of the tutorials, whose animation is named like its file.
class QVTutorialNode : public QVSkeletonNode {
public:
    static QVTutorialNode* create() { return make<QVTutorialNode>(); }

    // The callback runs at the end of the first loop; a schematic also runs it after half a second. Without the
    // skeleton's files nothing runs it.
    bool setState_Tutorial(const std::string& name, Callback* callback = nullptr);

private:
    void staticSkeCallBack() { runCallback(); }
    void onAnimationComplete(int loopCount) override;
};

}  // namespace Tolvane
