/*
 * Plays the mine's animations, clicks at half speed and work at one and a half.
 */
#include "View/Node/QVMineNode.h"

namespace Tolvane {
namespace {

// Kept in the order of State.
constexpr std::string_view kAnimations[] = {"Click_Crown", "Close_Crown", "Working_Crown", "Click", "Close", "Working"};

float speedOf(QVMineNode::State state) {
    using enum QVMineNode::State;
    if (state == Click || state == ClickCrown) return 0.5f;
    return state == Working || state == WorkingCrown ? 1.5f : 1;
}

}  // namespace

bool QVMineNode::setState(State state, bool loop, Callback* callback) {
    // Noted before playing, so getstate() reports the new state even when play() fails.
    m_state = state;
    if (!play("Mining", nameOf(state, kAnimations), loop, speedOf(state))) return false;
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
