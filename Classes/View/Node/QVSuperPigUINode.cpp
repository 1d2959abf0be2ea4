/*
 * Switches one skeleton between two animations, whose names stand in the order of State.
 */
#include "View/Node/QVSuperPigUINode.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Big", "Little"};

}  // namespace

bool QVSuperPigUINode::setState(State state, bool loop) {
    m_state = state;
    return play("SuperPigUI", nameOf(state, kAnimations), loop);
}

}  // namespace Tolvane
