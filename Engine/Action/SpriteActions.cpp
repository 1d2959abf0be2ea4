/*
 * Makes tweens for sprites and progress timers. tweenOf() wraps the typed begin function in one
 * that takes a plain Node, and checks the class each time the action starts. The steps capture
 * their node by reference, so they must not outlive it.
 */
#include "Action/SpriteActions.h"

#include <algorithm>
#include <cmath>

#include "Core/Log.h"
#include "Scene/ProgressTimer.h"

namespace engine::act {
namespace {

// A tween of a node of class T.
template <class T, class Begin>
Action* tweenOf(float seconds, Begin begin, std::function<Action*()> reverse = {}) {
    const auto beginIfSuited = [begin](Node& node) -> Step {
        T* suited = dynamic_cast<T*>(&node);
        // The empty step keeps the duration, so a surrounding sequence stays in time.
        if (!verify(suited, "the action is for another kind of node")) return [](float) {};
        return begin(*suited);
    };
    return tween(seconds, beginIfSuited, std::move(reverse));
}

Step fill(ProgressTimer& timer, float from, float to) {
    return [&timer, from, to](float t) { timer.setPercentage(std::lerp(from, to, t)); };
}

}  // namespace

Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    // RefPtrs keep the frames alive for as long as the action may run.
    std::vector<RefPtr<SpriteFrame>> held(frames.begin(), frames.end());
    std::erase_if(held, [](const SpriteFrame* frame) { return !frame; });
    const int count = static_cast<int>(held.size());
    return tweenOf<Sprite>(secondsPerFrame * count, [held, count](Sprite& sprite) {
        return [&sprite, held, count](float t) {
            // With 4 frames, t = 0.5 shows index 2; t = 1 would give 4 and is held at 3.
            if (count > 0) sprite.setDisplayFrame(held[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
        };
    });
}

Action* progressTo(float seconds, float percentage) {
    return tweenOf<ProgressTimer>(seconds, [=](ProgressTimer& timer) {
        return fill(timer, timer.getPercentage() < 100 ? timer.getPercentage() : 0, percentage);
    });
}

Action* progressFromTo(float seconds, float from, float to) {
    return tweenOf<ProgressTimer>(
        seconds, [=](ProgressTimer& timer) { return fill(timer, from, to); },
        [=] { return progressFromTo(seconds, to, from); });
}

}  // namespace engine::act
