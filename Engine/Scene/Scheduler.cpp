/*
 * Runs node actions and timed calls from one update per frame. Timers live in a list, whose
 * elements keep their addresses, and a multimap by target points into it for lookups. Ending a
 * timer only sets a flag, so a callback may do it in the middle of the walk; the sweep after the
 * walk then erases the list and map entries together.
 */
#include "Scene/Scheduler.h"

#include <algorithm>
#include <list>
#include <unordered_map>
#include <vector>

#include "Action/Action.h"
#include "Scene/Node.h"

namespace engine {

struct Scheduler::Timer {
    // The plain address stays readable after the target has died, so the sweep can still find the
    // map entry.
    const Ref* key;
    WeakPtr<Ref> target;
    const Node* whileRunning;
    TimerCall call;
    double interval;
    Repeat repeat;
    double elapsed = 0;  // carries what is left over, so that any interval averages right on whole frames
    double sinceLastCall = 0;
    bool paused = false;
    bool ended = false;

    bool isLive() const { return !ended && target; }

    void tick(float seconds) {
        if (!isLive() || paused || (whileRunning && !whileRunning->isRunning())) return;
        elapsed += seconds;
        sinceLastCall += seconds;
        if (elapsed + kTimeTolerance < interval) return;
        // At most one call is made per tick, and no more than one interval is carried over. With
        // an interval of 0.1 and a frame of 0.25, one call is made and min(0.15, 0.1) = 0.1
        // remains.
        elapsed = std::min(elapsed - interval, interval);
        // Set before the call, so that a one-shot callback which schedules itself again gets a new
        // timer: find passes over ended ones.
        ended = repeat == Repeat::Once;
        // The function holds a bare pointer to the target, and the call may drop the last other
        // reference to it.
        const RefPtr<Ref> held = target.lock();
        call.function(static_cast<float>(std::exchange(sinceLastCall, 0)));
    }
};

// Entries are only marked while a frame runs, and swept at its end.
struct Scheduler::Lists {
    std::list<Timer> timers;
    std::unordered_multimap<const Ref*, Timer*> timersByTarget;
    std::vector<WeakPtr<Node>> animatedNodes;

    template <class Visit>
    void forTimersOf(const Ref* target, Visit visit) const {
        for (auto [each, end] = timersByTarget.equal_range(target); each != end; ++each) {
            if (each->second->isLive()) visit(*each->second);
        }
    }

    Timer* find(const Ref* target, TimerCall::Id id) const {
        Timer* found = nullptr;
        forTimersOf(target, [&](Timer& timer) {
            if (timer.call.id == id) found = &timer;
        });
        return found;
    }

    void sweepTimers() {
        timers.remove_if([this](const Timer& timer) {
            if (timer.isLive()) return false;
            const auto [first, end] = timersByTarget.equal_range(timer.key);
            // One target may have several entries under its key, so the right one is told by the
            // timer's address.
            timersByTarget.erase(std::find_if(first, end, [&](const auto& entry) { return entry.second == &timer; }));
            return true;
        });
    }
};

Scheduler::Scheduler() : m_lists(std::make_unique<Lists>()) {}

Scheduler::~Scheduler() {
    // An unfinished action may hold its own node.
    for (const WeakPtr<Node>& each : m_lists->animatedNodes) {
        if (const RefPtr<Node> node = each.lock()) {
            node->m_isAnimated = false;
            node->stopAllActions();
        }
    }
}

void Scheduler::add(Ref* target, TimerCall call, float interval, Repeat repeat, const Node* whileRunning) {
    // A live timer keeps its elapsed time, its pause and its whileRunning; the new call is
    // dropped, as its id is the same.
    if (Timer* timer = m_lists->find(target, call.id)) {
        timer->interval = interval;
        timer->repeat = repeat;
        return;
    }
    m_lists->timers.push_back({target, target, whileRunning, std::move(call), interval, repeat});
    m_lists->timersByTarget.emplace(target, &m_lists->timers.back());
}

void Scheduler::remove(const Ref* target, TimerCall::Id id) {
    if (Timer* timer = m_lists->find(target, id)) timer->ended = true;
}

bool Scheduler::contains(const Ref* target, TimerCall::Id id) const {
    return m_lists->find(target, id) != nullptr;
}

void Scheduler::unscheduleAll(const Ref* target) {
    m_lists->forTimersOf(target, [](Timer& timer) { timer.ended = true; });
}

void Scheduler::setPaused(const Ref* target, bool paused) {
    m_lists->forTimersOf(target, [paused](Timer& timer) { timer.paused = paused; });
}

void Scheduler::addAnimatedNode(Node* node) {
    m_lists->animatedNodes.emplace_back(node);
}

void Scheduler::update(float seconds) {
    // Counted before the actions run. New timers go to the back of the list, so those added by
    // actions or callbacks stay outside this frame's count.
    std::size_t timersToTick = m_lists->timers.size();
    runActions(seconds);
    for (auto timer = m_lists->timers.begin(); timersToTick > 0; --timersToTick, ++timer) timer->tick(seconds);
    m_lists->sweepTimers();
}

void Scheduler::runActions(float seconds) {
    auto& nodes = m_lists->animatedNodes;
    // NOLINTNEXTLINE(modernize-loop-convert): an action may add to the list
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        if (const RefPtr<Node> node = nodes[i].lock()) node->advanceActions(seconds);
    }
    // Nodes added during the loop are judged here too, although they have not been advanced yet.
    std::erase_if(nodes, [](const WeakPtr<Node>& node) {
        if (node) node->m_isAnimated = node->getNumberOfRunningActions() > 0;
        return !node || !node->m_isAnimated;
    });
}

}  // namespace engine
