/*
 * Plays an animal's states from the skeleton named in its record. A callback runs once, either at
 * the first end or when another state replaces its own.
 */
#include "View/Node/QVSpineNode.h"

#include "Database/QVDatabaseDefault.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Hungry", "Grow", "Harvest", "Walk", "Harvesting"};

}  // namespace

bool QVSpineNode::init(int itemId, State state, bool loop, Callback* callback) {
    m_itemId = itemId;
    m_canDoNext = true;
    return setState(state, loop, callback);
}

bool QVSpineNode::setState(State state, bool loop, Callback* callback) {
    m_state = state;
    const QVDBBaseDefault* animal = QVDatabaseDefault::shared()->objectForKey(m_itemId);
    if (!animal || !play(animal->name, nameOf(state, kAnimations), loop)) return false;
    m_canDoNext = state != State::Harvesting;
    // A harvest's reward hangs on its callback, so one that is cut short still pays.
    const RefPtr<Callback> interrupted = m_callback;
    // The new callback is stored before the old one runs, so a state set from inside the old one
    // finds it.
    awaitEnd(callback);
    if (interrupted) interrupted->execute();
    return true;
}

void QVSpineNode::animationStateEvent() {
    if (m_state == State::Harvesting) m_canDoNext = true;
    const RefPtr<Callback> callback = m_callback;
    // Cleared first, so that later loops do not run it again and a wait begun inside the callback
    // survives.
    awaitEnd(nullptr);
    if (callback) callback->execute();
}

}  // namespace Tolvane
