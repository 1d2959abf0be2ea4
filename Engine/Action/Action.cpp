/*
 * Keeps an action's clock and turns the elapsed time into a share for update().
 */
#include "Action/Action.h"

#include "Core/Log.h"

namespace engine {

Action* Action::reverse() const {
    verify(false, "this action has no reverse");
    return nullptr;
}

void Action::start(Node& node) {
    m_elapsed = 0;
    begin(node);
}

bool Action::advance(Node& node, float seconds) {
    m_elapsed += seconds;
    const bool over = m_elapsed + kTimeTolerance >= m_duration;
    // The last share is exactly 1. A duration of 0 is over at once, so nothing is divided by it.
    update(node, over ? 1 : static_cast<float>(m_elapsed / m_duration));
    return over;
}

}  // namespace engine
