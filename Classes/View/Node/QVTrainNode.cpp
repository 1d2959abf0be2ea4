/*
 * Plays the train's states and holds the callback back until a journey has lasted long enough.
 */
#include "View/Node/QVTrainNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Empty", "Full", "Back", "Leave", "Leave_Empty"};
constexpr float kWaitingSeconds = 5;
constexpr float kJourneySeconds = 8;

}  // namespace

bool QVTrainNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    if (!play("Train", nameOf(state, kAnimations), loop)) return false;
    m_animation->setScale(1.2f);
    if (!isTravelling()) m_animation->setDuration(kWaitingSeconds);
    awaitEnd(callback);
    return true;
}

void QVTrainNode::onAnimationComplete(int) {
    // An end at a play time of 6 seconds is passed over; one at 9 runs the callback. Waiting
    // states never run it.
    if (isTravelling() && m_animation->getPlayTime() >= kJourneySeconds) runCallback();
}

}  // namespace Tolvane
