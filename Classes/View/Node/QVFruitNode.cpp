/*
 * Plays the skin's animation for a state without looping: "Apple" in Stage2Half gives
 * "Apple_2HALF".
 */
#include "View/Node/QVFruitNode.h"

namespace Tolvane {
namespace {

constexpr std::string_view kSuffixes[] = {"", "_1", "_2", "_3", "_1HALF", "_2HALF", "_3HALF"};

}  // namespace

bool QVFruitNode::setState(const std::string& skin, State state) {
    m_state = state;
    return play(skin, skin + std::string(nameOf(state, kSuffixes)), false);
}

}  // namespace Tolvane
