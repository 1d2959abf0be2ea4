/*
 * Plays a page turn at half speed; each call replaces the previous callback, even with none.
 */
#include "View/Node/QVPageFlipNode.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"PageLeft", "PageRight"};

}  // namespace

bool QVPageFlipNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    m_callback = callback;
    return play("Page", nameOf(state, kAnimations), loop, 0.5f);
}

}  // namespace Tolvane
