/*
 * Plays the unwrapping animation and awaits its end only if it has started.
 */
#include "View/Node/QVConstructCompleteAnimation.h"

namespace Tolvane {
namespace {

// The empty name fills index 0, as State starts at 1.
constexpr std::string_view kAnimations[] = {"", "ConstructComplete"};

}  // namespace

bool QVConstructCompleteAnimation::setState_workshop(State state, bool loop, Callback* callback) {
    m_state = state;
    if (!play("Machine_ConstructComplete", nameOf(state, kAnimations), loop, 0.5f)) return false;
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
