// The actions that change a node's own properties.

#include <algorithm>
#include <cmath>

#include "Action/Actions.h"
#include "Scene/Node.h"

namespace engine::act {

namespace {

// Turns functions into actions that change a node's place, shape, looks or visibility, wait, or
// call back. Each factory passes tween() a begin function, which reads the node's starting values
// and returns the step that update() calls with the progress. So begin() must come before
// update(), and a new begin() replaces the step with one that starts from the node's present
// state. Steps hold the node by reference and must not outlive it. Factories that can be undone
// also pass a function that makes the reverse; the others fall back on Action::reverse().
class Tween : public Action {
public:
    Tween(float seconds, std::function<Step(Node&)> begin, std::function<Action*()> reverse)
        : Action(seconds), m_begin(std::move(begin)), m_reverse(std::move(reverse)) {}

    Action* reverse() const override { return m_reverse ? m_reverse() : Action::reverse(); }
    void begin(Node& node) override { m_step = m_begin(node); }
    void update(Node&, float progress) override { m_step(progress); }

private:
    std::function<Step(Node&)> m_begin;
    std::function<Action*()> m_reverse;
    Step m_step;
};

// A duration of 0 makes the first update also the last, so the effect runs once per run. The
// progress is ignored.
Action* instant(std::function<void(Node&)> effect, std::function<Action*()> reverse = {}) {
    return tween(
        0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; },
        std::move(reverse));
}

// Follows a path of offsets from the node's position, shifted by whatever else moves the node meanwhile.
Step along(Node& node, const std::function<Point(float)>& offsetAt) {
    // `origin` is the starting point plus all foreign movement so far. The lambda is mutable
    // because it carries `origin` and `last` from one update to the next.
    return [&node, offsetAt, origin = node.getPosition(), last = node.getPosition()](float t) mutable {
        // Whatever moved the node since the last update shifts the whole path. If this step left
        // the node at x = 10 and it now stands at 13, the origin moves by 3.
        origin += node.getPosition() - last;
        node.setPosition(origin + offsetAt(t));
        // Read back from the node, so that a position it stores differently is not taken for
        // foreign movement next time.
        last = node.getPosition();
    };
}

Step jumping(Node& node, Point offset, float height, int jumps) {
    return along(node, [=](float t) {
        // Place within the current jump, from 0 to 1. With 2 jumps, t = 0.25 gives 0.5, where 4 *
        // 0.5 * 0.5 is 1 and the node is at full height. At t = 1 a whole number of jumps gives 0,
        // so the node lands exactly on the offset.
        const float inJump = std::fmod(t * static_cast<float>(jumps), 1.f);
        return offset * t + Point{0, height * 4 * inJump * (1 - inJump)};
    });
}

Step curving(Node& node, Point control1, Point control2, Point end) {
    return along(node, [=](float t) {
        const float u = 1 - t;
        // The curve's first point is the offset 0, so its term drops out.
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Step scaling(Node& node, Point to) {
    return [&node, from = Point{node.getScaleX(), node.getScaleY()}, to](float t) {
        const Point scale = lerp(from, to, t);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

Step rotating(Node& node, float from, float by) {
    return [&node, from, by](float t) { node.setRotation(from + by * t); };
}

Step skewing(Node& node, Point to) {
    return [&node, from = Point{node.getSkewX(), node.getSkewY()}, to](float t) {
        const Point skew = lerp(from, to, t);
        node.setSkewX(skew.x);
        node.setSkewY(skew.y);
    };
}

// The clamp matters for eases that overshoot: from 0 to 255 at t = 1.1 would be 280.5, which does
// not fit a byte. Fractions are cut off, so 127.5 gives 127.
std::uint8_t mix(float from, float to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.f, 255.f));
}

Step fading(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(mix(from, to, t)); };
}

}  // namespace

Action* tween(float seconds, std::function<Step(Node&)> begin, std::function<Action*()> reverse) {
    return make<Tween>(seconds, std::move(begin), std::move(reverse));
}

Action* moveTo(float seconds, Point position) {
    // Sets absolute positions between the two ends, so unlike along() it overrides other movement
    // of the node.
    return tween(seconds, [=](Node& node) {
        return [&node, from = node.getPosition(), position](float t) { node.setPosition(lerp(from, position, t)); };
    });
}

Action* moveBy(float seconds, Point offset) {
    return tween(
        seconds, [=](Node& node) { return along(node, [=](float t) { return offset * t; }); },
        [=] { return moveBy(seconds, -offset); });
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    // The offset is worked out when the action starts, not when it is made, so the target holds
    // wherever the node is by then.
    return tween(seconds, [=](Node& node) { return jumping(node, position - node.getPosition(), height, jumps); });
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return tween(
        seconds, [=](Node& node) { return jumping(node, offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action* bezierTo(float seconds, Point control1, Point control2, Point end) {
    return tween(seconds, [=](Node& node) {
        const Point from = node.getPosition();
        return curving(node, control1 - from, control2 - from, end - from);
    });
}

Action* bezierBy(float seconds, Point control1, Point control2, Point end) {
    // The reverse runs the same curve from its far end, so the controls swap and are measured from
    // there. With x values 20, 80 and end 100, it gets -20, -80 and -100.
    return tween(
        seconds, [=](Node& node) { return curving(node, control1, control2, end); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return tween(
        seconds,
        [=](Node& node) {
            // Multiplies the scale found at the start, so each repeat grows from the last: factor
            // 2 run twice gives 4.
            return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
        },
        [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Whole turns are dropped first. From 350 to 10 the difference is -340, which becomes 20,
        // so the node turns on to 370 instead of back. One correction is enough for targets from
        // -180 to 180.
        const float from = std::fmod(node.getRotation(), 360.f);
        float by = degrees - from;
        if (by > 180) by -= 360;
        if (by < -180) by += 360;
        return rotating(node, from, by);
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(
        seconds, [=](Node& node) { return rotating(node, node.getRotation(), degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action* skewTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return skewing(node, {x, y}); });
}

Action* skewBy(float seconds, float x, float y) {
    return tween(
        seconds,
        [=](Node& node) {
            return skewing(node, {node.getSkewX() + x, node.getSkewY() + y});
        },
        [=] { return skewBy(seconds, -x, -y); });
}

Action* turn(float seconds, float fromDegrees, float byDegrees) {
    // The starting angle is given, not read from the node, so every run begins at the same place.
    return tween(seconds,
                 [=](Node& node) { return [=, &node](float t) { node.setTurn(fromDegrees + byDegrees * t); }; });
}

Action* fadeIn(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, 0, 255); }, [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, 255, 0); }, [=] { return fadeIn(seconds); });
}

Action* fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Action* tintTo(float seconds, Color3 color) {
    // The starting colour is read at the start of each run, and each channel is mixed on its own.
    return tween(seconds, [to = color](Node& node) {
        return [&node, from = node.getColor(), to](float t) {
            node.setColor({mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)});
        };
    });
}

Action* show() {
    // show and hide name each other as the function that makes their reverse.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action* delay(float seconds) {
    // Its reverse is an equal delay, so a reversed sequence keeps its pauses.
    return tween(
        seconds, [](Node&) { return [](float) {}; }, [=] { return delay(seconds); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* call(Callback* callback) {
    // The RefPtr keeps the callback alive with the action. Without a callback, the action does
    // nothing.
    return instant([held = RefPtr(callback)](Node&) {
        if (held) held->execute();
    });
}

Action* callHandler(Ref* target, Handler handler, Ref* argument) {
    // The Callback made here holds the target and the argument. The argument is looked up when the
    // action runs, and the node stands in when there is none.
    return instant([callback = makeRef<Callback>(target, std::move(handler), argument)](Node& node) {
        callback->execute(callback->getArgument() ? callback->getArgument() : &node);
    });
}

}  // namespace engine::act
