/*
 * Plays the chest animation that belongs to a state, in the skin that init keeps for later
 * changes.
 */
#include "View/Node/QVChestNode.h"

namespace Tolvane {
namespace {

// In the order of State.
constexpr std::string_view kAnimations[] = {"chest_appear", "chest_disappear_C", "chest_disappear_O", "chest_open"};

}  // namespace

bool QVChestNode::init(std::string skin, State state, bool loop, Callback* callback) {
    m_skin = std::move(skin);
    return setState(state, loop, callback);
}

bool QVChestNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    // On failure the callback is not handed on, though m_state has already changed.
    if (!play(m_skin, nameOf(state, kAnimations), loop)) return false;
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
