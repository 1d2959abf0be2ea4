/*
 * Plays a pest's animations, running the callback at the end of every loop. Beat and Show then
 * give way to a looping Exist.
 */
#include "View/Node/QVHitAnimalNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

// In the order of State.
constexpr std::string_view kAnimations[] = {"Dead", "Exist", "Beat", "Show"};

}  // namespace

bool QVHitAnimalNode::init(std::string skin, State state, bool loop, Callback* callback) {
    m_skin = std::move(skin);
    return setState(state, loop, callback);
}

bool QVHitAnimalNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    m_callback = callback;
    if (!play(m_skin, nameOf(state, kAnimations), loop, state == State::Beat ? 0.7f : 1)) return false;
    m_animation->setScale(1.2f);
    return true;
}

void QVHitAnimalNode::onAnimationComplete(int) {
    runCallback();
    // Read after the callback, so a state set there decides. The callback is passed on because
    // setState replaces it.
    if (m_state == State::Beat || m_state == State::Show) setState(State::Exist, true, m_callback);
}

}  // namespace Tolvane
