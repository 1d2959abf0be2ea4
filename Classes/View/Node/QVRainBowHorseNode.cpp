/*
 * Plays one of four numbered animations, slightly enlarged.
 */
#include "View/Node/QVRainBowHorseNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

constexpr char kSkin[] = "RainbowHorseUI";
constexpr int kLastState = 3;

}  // namespace

void QVRainBowHorseNode::setState(int state, bool loop) {
    // Values outside 0 to 2 show the last one: both 5 and -1 play "RainbowHorseUI4".
    const int shown = state >= 0 && state < kLastState ? state : kLastState;
    if (play(kSkin, kSkin + std::to_string(shown + 1), loop)) m_animation->setScale(1.2f);
}

}  // namespace Tolvane
