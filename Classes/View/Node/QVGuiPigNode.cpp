/*
 * Plays the animation whose name equals the skin's.
 */
#include "View/Node/QVGuiPigNode.h"

namespace Tolvane {

bool QVGuiPigNode::setState_littlePig(const std::string& skin, bool loop) {
    return play(skin, skin, loop, 0.8f);
}

}  // namespace Tolvane
