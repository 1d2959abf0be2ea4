#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Action/Action.h"
#include "Core/Callback.h"
#include "Core/Color.h"
#include "Core/Geometry.h"

// The actions:
//     coin->runAction(act::sequence({act::easeBackOut(act::scaleTo(0.2f, 1)), act::call(this, &Purse::onLanded)}));
// Times are seconds, angles degrees. A duration of 0 or less completes in the first frame.
namespace engine::act {

// Place and shape. Relative moves add up with whatever else moves the node meanwhile.
Action* moveTo(float seconds, Point position);
Action* moveBy(float seconds, Point offset);
Action* jumpTo(float seconds, Point position, float height, int jumps);
Action* jumpBy(float seconds, Point offset, float height, int jumps);
// A cubic curve from where the node is. The "by" form's points are offsets from there.
Action* bezierTo(float seconds, Point control1, Point control2, Point end);
Action* bezierBy(float seconds, Point control1, Point control2, Point end);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
// Takes the shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* skewTo(float seconds, float x, float y);
Action* skewBy(float seconds, float x, float y);
// A page turn; see Node::setTurn.
Action* turn(float seconds, float fromDegrees, float byDegrees);

// Looks. A fade-in starts from 0 and a fade-out from full, whatever the node's opacity.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* tintTo(float seconds, Color3 color);
Action* show();
Action* hide();

// Waiting and calling
Action* delay(float seconds);
Action* removeSelf();
// Runs the callback with its own argument.
Action* call(Callback* callback);
// Holds the target until the action ends. A function that takes an object gets the node that runs the action, or
// `argument` if there is one; see handlerOf().
Action* callHandler(Ref* target, Handler handler, Ref* argument = nullptr);
template <class T, class Function>
Action* call(T* target, Function function, Ref* argument = nullptr) {
    return callHandler(target, handlerOf(target, function), argument);
}

// Combining. Entries that are none are left out. When a step stops its own sequence, the steps that are due in the
// same frame still run.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& together);
Action* repeat(Action* action, int times);
// Only as a node's top-level action.
Action* repeatForever(Action* action);

// Eases
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeSineIn(Action* action);
Action* easeSineOut(Action* action);
Action* easeExponentialIn(Action* action);
Action* easeExponentialOut(Action* action);
Action* easeBackIn(Action* action);
Action* easeBackOut(Action* action);
// Any curve from (0, 0) to (1, 1).
Action* ease(Action* action, std::function<float(float)> curve);

// Any other change: `begin` is called whenever the action starts, and gives what to call with the progress.
using Step = std::function<void(float progress)>;
Action* tween(float seconds, std::function<Step(Node&)> begin, std::function<Action*()> reverse = {});

}  // namespace engine::act
