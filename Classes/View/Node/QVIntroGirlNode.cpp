/*
 * Loops one of two animations and swaps them when a loop ends.
 */
#include "View/Node/QVIntroGirlNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Idle", "Remind"};
constexpr float kIdleSeconds = 5;

}  // namespace

bool QVIntroGirlNode::setState(State state) {
    m_state = state;
    return play("Girl_UI", nameOf(state, kAnimations), true);
}

// The idle time is tested only at the end of a loop, so the change never cuts a movement short.
void QVIntroGirlNode::onAnimationComplete(int) {
    if (m_state == State::Remind) {
        setState(State::Idle);
    } else if (m_state == State::Idle && m_animation->getPlayTime() >= kIdleSeconds) {
        setState(State::Remind);
    }
}

}  // namespace Tolvane
