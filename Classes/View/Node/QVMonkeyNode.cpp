/*
 * Plays a state's animation from a skin the caller names.
 */
#include "View/Node/QVMonkeyNode.h"

namespace Tolvane {
namespace {

// State starts at 1, so an empty name fills place 0.
constexpr std::string_view kAnimations[] = {"", "Idle", "Appear", "Disappear", "Catch", "Incage", "Driven"};

}  // namespace

bool QVMonkeyNode::setState(const std::string& skin, State state, bool loop) {
    m_state = state;
    return play(skin, nameOf(state, kAnimations), loop);
}

void QVMonkeyNode::dispose() {
    dropAnimation();
    removeAllChildren();
}

}  // namespace Tolvane
