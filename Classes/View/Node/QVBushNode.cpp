/*
 * Loops the guide's animation for each state. At the end of a loop, Remind gives way to Idle, and
 * Idle to Remind once it has played for kIdleSeconds, both in the skin last set.
 */
#include "View/Node/QVBushNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

// In the order of State.
constexpr std::string_view kAnimations[] = {"Walk", "Wait", "Idle", "Remind"};
constexpr float kIdleSeconds = 5;

}  // namespace

bool QVBushNode::setState(const std::string& skin, State state) {
    m_skin = skin;
    m_state = state;
    return play(skin, nameOf(state, kAnimations), true);
}

void QVBushNode::onAnimationComplete(int) {
    if (m_state == State::Remind) {
        setState(m_skin, State::Idle);
    } else if (m_state == State::Idle && m_animation->getPlayTime() >= kIdleSeconds) {
        setState(m_skin, State::Remind);
    }
}

}  // namespace Tolvane
