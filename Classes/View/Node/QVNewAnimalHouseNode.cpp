/*
 * Plays the building's animation for a size and a tap state.
 */
#include "View/Node/QVNewAnimalHouseNode.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Empty_1",       "Empty_Click_1", "Empty_2",
                                            "Empty_Click_2", "Empty_3",       "Empty_Click_3"};

}  // namespace

bool QVNewAnimalHouseNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    // Replaced on each call, so leaving the callback out clears the earlier one.
    m_callback = callback;
    return play("FreeRangeAniHouse", nameOf(state, kAnimations), loop);
}

}  // namespace Tolvane
