/*
 * Holds callbacks with a frame countdown and runs them from step(), never from the call that
 * queued them.
 */
#include "Answers.h"

#include <algorithm>
#include <utility>

namespace host {

void Answers::after(int frames, std::function<void()> answer) {
    m_pending.push_back({frames, std::move(answer)});
}

void Answers::give(const Behaviour& behaviour, std::function<void(bool succeeded)> answer) {
    if (behaviour.outcome == Outcome::Cancel) return;
    after(behaviour.delayFrames, std::bind_front(std::move(answer), behaviour.outcome == Outcome::Succeed));
}

void Answers::step() {
    std::vector<Pending> due;
    // The countdown drops first: 3 frames means the third step, and both 0 and 1 the next one.
    for (Pending& pending : std::exchange(m_pending, {})) {
        (--pending.framesLeft > 0 ? m_pending : due).push_back(std::move(pending));
    }
    // Run after the sorting, so that an answer may queue another, which then waits for a later
    // step.
    for (const Pending& pending : due) pending.answer();
}

bool Answers::dueWithin(int frames) const {
    return std::ranges::any_of(m_pending, [frames](const Pending& pending) { return pending.framesLeft <= frames; });
}

}  // namespace host
