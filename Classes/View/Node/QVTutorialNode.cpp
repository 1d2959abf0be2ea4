/*
 * Loops an illustration and runs its callback when the first loop ends.
 */
#include "View/Node/QVTutorialNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {

bool QVTutorialNode::setState_Tutorial(const std::string& name, Callback* callback) {
    // Stored without awaitEnd(), so the skeleton still rests while it is hidden, and its first end
    // waits too.
    m_callback = callback;
    if (!loadAnimation(name)) return false;
    if (name.find("Schematic") != std::string::npos) scheduleOnce(&QVTutorialNode::staticSkeCallBack, 0.5f);
    m_animation->setMixDuration(1);
    m_animation->setAnimation(name, true);
    return true;
}

void QVTutorialNode::onAnimationComplete(int loopCount) {
    if (loopCount == 1) runCallback();
}

}  // namespace Tolvane
