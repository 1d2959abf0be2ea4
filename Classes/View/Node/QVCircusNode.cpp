/*
 * Plays the animation named by the infix and the state, and runs the callback only when Effect
 * completes.
 */
#include "View/Node/QVCircusNode.h"

namespace Tolvane {

bool QVCircusNode::setState(State state, bool loop, Callback* callback, const std::string& infix) {
    m_state = state;
    m_callback = callback;
    // Infix "2" gives circusBox2_Effect or circusBox2_Idle.
    return play("circusBox", "circusBox" + infix + (state == State::Effect ? "_Effect" : "_Idle"), loop);
}

void QVCircusNode::onAnimationComplete(int) {
    if (m_state == State::Effect) runCallback();
}

}  // namespace Tolvane
