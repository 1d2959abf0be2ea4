/*
 * Plays a pet's animations, choosing the name from prefix, state and, for some animals, a shuffled
 * idle variation. setState() arms m_listens for the states whose end counts, and
 * onAnimationComplete() either chains the next idle variation through setState() or releases the
 * callback. setScreenAnimtions() bypasses this path and reports the end of every loop.
 */
#include "View/Node/QVPetNode.h"

#include <algorithm>

#include "Core/Random.h"
#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

using enum QVPetNode::State;

// The empty name fills place 0, as State starts at 1.
constexpr std::string_view kAnimations[] = {"",       "Walk",   "Sleep", "Run",    "Eat",        "Idle",
                                            "Hungry", "Mating", "Born",  "Caress", "Hungry_Lie", "Hungry_Walk"};
// Horses whose names lack the word "Horse"; these must match exactly.
constexpr std::string_view kOtherHorses[] = {"BloodBMW", "Hanoverian", "Shadowfax", "Stallion", "Unicorn"};

bool mentions(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

bool isPigOrRabbit(std::string_view name) {
    return mentions(name, "Pig") || mentions(name, "Rabbit");
}

bool isSpecial(std::string_view name) {
    return isPigOrRabbit(name) || mentions(name, "HerdingDog");
}

bool isHorse(std::string_view name) {
    return mentions(name, "Horse") || std::ranges::find(kOtherHorses, name) != std::end(kOtherHorses);
}

}  // namespace

bool QVPetNode::setState(std::string prefix, std::string name, State state, bool loop, Callback* callback) {
    const bool hasAges = isHorse(name) || isPigOrRabbit(name);
    // Worked out before m_state is overwritten, because it depends on the state being left.
    const bool resetsPose = m_state == Sleep || (m_state == Mating && hasAges);
    // An animal with ages and no prefix counts as little: "Pig" walking plays "Little_Walk".
    m_prefix = prefix.empty() && hasAges ? "Little_" : std::move(prefix);
    m_name = std::move(name);
    m_state = state;
    m_loops = loop;
    m_showsScreenEffect = false;
    m_listens = state == Eat || state == Idle || state == Born || state == HungryLie;

    if (!loadAnimation(m_name)) return false;
    if (resetsPose) m_animation->setToSetupPose();
    m_animation->setAnimation(nextAnimationName(), loop);
    m_animation->initSize();
    // Between idle variations a waiting callback is kept, so a repeated Idle request can't
    // displace it.
    const bool isMidIdle = state == Idle && m_idleCount > 0;
    if (!isMidIdle || !m_callback) m_callback = callback;
    return true;
}

bool QVPetNode::setScreenAnimtions(const std::string& name, std::string_view animation, bool loop, Callback* callback) {
    dropAnimation();
    m_showsScreenEffect = true;
    m_callback = callback;
    return play(name, animation, loop);
}

Rect QVPetNode::getbox() const {
    return m_animation ? m_animation->boundingBox() : Rect();
}

std::string QVPetNode::nextAnimationName() {
    std::string name = m_prefix + std::string(nameOf(m_state, kAnimations));
    // Only pigs, rabbits, the herding dog and horses have numbered idles.
    if (m_state != Idle || !(isSpecial(m_name) || isHorse(m_name))) return name;
    // A new round shuffles the order, so each variation comes up once. With "Big_" and an order
    // starting at 3, the first name is "Big_Idle_3".
    if (m_idleCount == 0) {
        for (int last = kIdleVariations - 1; last > 0; --last)
            std::swap(m_idleOrder[last], m_idleOrder[Random::below(last + 1)]);
    }
    return name + '_' + std::to_string(m_idleOrder[m_idleCount]);
}

void QVPetNode::onAnimationComplete(int) {
    if (m_showsScreenEffect) return runCallback();
    // Only the first loop end after a setState() counts, even if the animation goes on looping.
    if (!std::exchange(m_listens, false)) return;
    if (m_state == Idle && isSpecial(m_name)) {
        // Counts 1, 2, 3 and back to 0; at 0 the round is over and the callback below may run.
        m_idleCount = (m_idleCount + 1) % kIdleVariations;
        if (m_idleCount > 0) {
            setState(m_prefix, m_name, Idle, m_loops, m_callback);
            return;
        }
    }
    // Dropped first: the callback usually sets the next state, with a callback of its own.
    if (const RefPtr<Callback> callback = std::exchange(m_callback, nullptr)) callback->execute();
}

}  // namespace Tolvane
