#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>

#include "Core/Shared.h"

namespace engine {

class Node;

// What a timer calls, and with its target the timer's identity: a member function that takes nothing or the
// seconds since its last call.
struct TimerCall {
    using Id = std::array<std::uintptr_t, 2>;

    template <class T, class Owner, class Result, class... Seconds>
    TimerCall(T* target, Result (Owner::*member)(Seconds...))
        : id(idOf(member)), function([owner = static_cast<Owner*>(target), member]([[maybe_unused]] float elapsed) {
              (owner->*member)(static_cast<Seconds>(elapsed)...);
          }) {}

    template <class Member>
    static Id idOf(Member member) {
        return std::bit_cast<Id>(member);
    }

    Id id;
    std::function<void(float elapsed)> function;
};

// Moves game time on: each frame runs the nodes' actions, then the timers in the order of their scheduling. Targets
// are only watched, so a timer ends with its target. Anything may be scheduled or unscheduled from inside a call;
// what is scheduled during a frame starts counting in the next.
class Scheduler : public Shared<Scheduler> {
public:
    Scheduler();
    ~Scheduler() override;

    // The first call comes after one interval; an interval of 0 is every frame. Scheduling again only changes the
    // interval. These tick any object, also a node in no scene; Node::schedule ticks only while the node runs.
    template <class T, class Member>
    void schedule(T* target, Member member, float interval = 0) {
        add(target, TimerCall(target, member), interval, Repeat::Forever);
    }
    template <class T, class Member>
    void scheduleOnce(T* target, Member member, float delay) {
        add(target, TimerCall(target, member), delay, Repeat::Once);
    }
    template <class Member>
    void unschedule(const Ref* target, Member member) {
        remove(target, TimerCall::idOf(member));
    }
    template <class Member>
    bool isScheduled(const Ref* target, Member member) const {
        return contains(target, TimerCall::idOf(member));
    }
    void unscheduleAll(const Ref* target);

    // Stops and restarts the clocks of the timers that the target has now.
    void pauseTarget(const Ref* target) { setPaused(target, true); }
    void resumeTarget(const Ref* target) { setPaused(target, false); }

    // One frame; the director calls it.
    void update(float seconds);

private:
    friend class Node;
    enum class Repeat { Once, Forever };
    struct Timer;
    struct Lists;

    void add(Ref* target, TimerCall call, float interval, Repeat repeat, const Node* whileRunning = nullptr);
    void remove(const Ref* target, TimerCall::Id id);
    bool contains(const Ref* target, TimerCall::Id id) const;
    void setPaused(const Ref* target, bool paused);
    void addAnimatedNode(Node* node);
    void runActions(float seconds);

    std::unique_ptr<Lists> m_lists;
};

}  // namespace engine
