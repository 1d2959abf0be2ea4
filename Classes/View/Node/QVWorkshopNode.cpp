/*
 * Plays a building's states from the skeleton that the caller names.
 */
#include "View/Node/QVWorkshopNode.h"

namespace Tolvane {
namespace {

// Indexed by State, so the order must match.
constexpr std::string_view kAnimations[] = {"Click_Crown",     "Close_Crown",      "Working_Crown",  "Click",
                                            "Close",           "Working",          "WishWell_Close", "WishWell_Working",
                                            "xuyuanchi_Close", "xuyuanchi_Working"};

}  // namespace

bool QVWorkshopNode::setState(const std::string& skin, State state, bool loop) {
    m_state = state;
    const bool isClick = state == State::Click || state == State::ClickCrown;
    // Clicks play at half speed: one made to last 1 second takes 2.
    return play(skin, nameOf(state, kAnimations), loop, isClick ? 0.5f : 1);
}

}  // namespace Tolvane
