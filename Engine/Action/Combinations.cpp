// The actions that are made of other actions.

#include <algorithm>
#include <cmath>

#include "Action/Actions.h"

namespace engine::act {

namespace {

using Actions = std::vector<RefPtr<Action>>;

// Builds actions out of other actions: steps in a row, parts side by side, endless rounds, or
// progress bent by a curve. The factories wrap their arguments in classes that hold the children
// by RefPtr. Finite containers drive their children through begin() and update(), so the parent's
// progress is the only clock; RepeatForever alone also overrides advance().
Actions withoutGaps(const std::vector<Action*>& actions) {
    Actions held;
    std::ranges::copy_if(actions, std::back_inserter(held), [](const Action* action) { return action != nullptr; });
    return held;
}

// Undoing runs backwards, so the last action's reverse comes first. An action without a reverse
// gives null here, which sequence() and spawn() then leave out.
std::vector<Action*> reversed(const Actions& actions) {
    std::vector<Action*> result;
    std::transform(actions.rbegin(), actions.rend(), std::back_inserter(result), std::mem_fn(&Action::reverse));
    return result;
}

// Brings an action to `seconds` after its beginning; true when that is its end.
bool seek(Action& action, Node& node, double seconds, bool finish) {
    // With a duration of 0.5, 0.25 seconds gives progress 0.5 and 0.49995 already counts as the
    // end. A duration of 0 is over at second 0, before the division could matter. `finish` ends
    // the action even where rounding leaves it short.
    const bool over = finish || seconds + kTimeTolerance >= action.getDuration();
    action.update(node, over ? 1 : static_cast<float>(seconds / action.getDuration()));
    return over;
}

// Runs the steps one after another, `rounds` times. A frame that passes several steps completes each of them.
class Sequence : public Action {
public:
    Sequence(Actions steps, int rounds)
        : Action(lengthOf(steps) * static_cast<float>(rounds)),
          m_steps(std::move(steps)),
          m_rounds(std::max(rounds, 0)) {}

    // Steps a, b run three times reverse to b', a' run three times.
    Action* reverse() const override { return repeat(sequence(reversed(m_steps)), m_rounds); }

    void begin(Node&) override {
        m_stepsDone = 0;
        m_stepStart = 0;
        m_stepBegun = false;
    }

    void update(Node& node, float progress) override {
        const double now = static_cast<double>(progress) * getDuration();
        // The count runs over all rounds and the remainder picks the step. With steps of 0.2 and
        // 0.3 seconds in two rounds, progress 0.6 is second 0.6: two steps complete, and the first
        // step of round two stands at 0.1 of 0.2. Without steps the loop never runs, so there is
        // no remainder by 0.
        while (m_stepsDone < m_steps.size() * m_rounds) {
            Action& step = *m_steps[m_stepsDone % m_steps.size()];
            // A step begins only when its turn comes, so it starts from the node as the earlier
            // steps left it.
            if (!std::exchange(m_stepBegun, true)) step.begin(node);
            if (!seek(step, node, now - m_stepStart, progress >= 1)) return;
            // Advances by the step's length, not to `now`, so that time past its end counts
            // towards the next step.
            m_stepStart += step.getDuration();
            m_stepBegun = false;
            ++m_stepsDone;
        }
    }

private:
    static float lengthOf(const Actions& steps) {
        float seconds = 0;
        for (const Action* step : steps) seconds += step->getDuration();
        return seconds;
    }

    Actions m_steps;
    int m_rounds;
    std::size_t m_stepsDone = 0;
    double m_stepStart = 0;
    bool m_stepBegun = false;
};

// Lasts as long as its longest part; shorter parts end earlier.
class Spawn : public Action {
public:
    explicit Spawn(Actions parts) : Action(longestOf(parts)), m_parts(std::move(parts)) {}

    Action* reverse() const override { return spawn(reversed(m_parts)); }

    void begin(Node& node) override {
        m_over.assign(m_parts.size(), false);
        for (Action* part : m_parts) part->begin(node);
    }

    void update(Node& node, float progress) override {
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            // A part that is over gets no more updates, so a call among the parts runs once per
            // run.
            if (!m_over[i]) m_over[i] = seek(*m_parts[i], node, progress * getDuration(), progress >= 1);
        }
    }

private:
    static float longestOf(const Actions& parts) {
        float seconds = 0;
        for (const Action* part : parts) seconds = std::max(seconds, part->getDuration());
        return seconds;
    }

    Actions m_parts;
    std::vector<bool> m_over;
};

// The rounds are made in advance(), which containers do not call; inside one, this would play a
// single round. Only the node can end it, since advance() never answers true.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Action* inner) : Action(inner->getDuration()), m_inner(inner) {}

    void begin(Node& node) override { m_inner->begin(node); }
    void update(Node& node, float progress) override { m_inner->update(node, progress); }

    // At most one round ends in a frame; the time left over counts towards the next.
    bool advance(Node& node, float seconds) override {
        if (std::exchange(m_roundIsOver, false)) begin(node);
        m_roundIsOver = Action::advance(node, seconds);
        // With a duration of 1, an elapsed 1.3 leaves 0.3, but 3.5 leaves 1 instead of 2.5, so a
        // long stall does not cause a string of short rounds.
        if (m_roundIsOver) m_elapsed = std::min<double>(m_elapsed - getDuration(), getDuration());
        return false;
    }

private:
    RefPtr<Action> m_inner;
    bool m_roundIsOver = false;
};

class Ease : public Action {
public:
    Ease(Action* inner, std::function<float(float)> curve)
        : Action(inner->getDuration()), m_inner(inner), m_curve(std::move(curve)) {}

    Action* reverse() const override {
        // Mirrors the curve so that the way back retraces the way there. For t * t, the reverse at
        // 0.25 gives 1 - 0.5625, the place the forward run had at 0.75.
        return ease(m_inner->reverse(), [curve = m_curve](float t) { return 1 - curve(1 - t); });
    }
    void begin(Node& node) override { m_inner->begin(node); }
    void update(Node& node, float progress) override {
        // The end is exactly 1 even for a curve that stops short, such as the exponential one at 1
        // - 1/1024. Progress below 0, from an outer ease that dips, is held at 0 before the curve
        // sees it.
        m_inner->update(node, progress >= 1 ? 1 : m_curve(std::max(progress, 0.f)));
    }

private:
    RefPtr<Action> m_inner;
    std::function<float(float)> m_curve;
};

// Below 0 until t is about 0.63: at 0.5 it gives about -0.088, and at 1 exactly where it should
// end, 1.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;  // dips by a tenth
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(withoutGaps(steps), 1);
}

Action* spawn(const std::vector<Action*>& together) {
    return make<Spawn>(withoutGaps(together));
}

Action* repeat(Action* action, int times) {
    // A null action or a count of 0 or less gives a sequence that completes at once and does
    // nothing.
    return make<Sequence>(withoutGaps({action}), times);
}

Action* repeatForever(Action* action) {
    return action ? make<RepeatForever>(action) : nullptr;
}

Action* ease(Action* action, std::function<float(float)> curve) {
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

Action* easeIn(Action* action, float rate) {
    return ease(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate) {
    // Rate 2 becomes the power 0.5, so progress 0.25 is already 0.5.
    return easeIn(action, 1 / rate);
}

Action* easeSineIn(Action* action) {
    return ease(action, [](float t) { return 1 - std::cos(toRadians(90 * t)); });
}

Action* easeSineOut(Action* action) {
    return ease(action, [](float t) { return std::sin(toRadians(90 * t)); });
}

Action* easeExponentialIn(Action* action) {
    return ease(action, [](float t) { return std::exp2(10 * (t - 1)); });
}

Action* easeExponentialOut(Action* action) {
    return ease(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

Action* easeBackIn(Action* action) {
    return ease(action, backIn);
}

Action* easeBackOut(Action* action) {
    return ease(action, [](float t) { return 1 - backIn(1 - t); });
}

}  // namespace engine::act
