/*
 * Shows a visitor by name and state, and reacts when certain animations end. init() stores the
 * name and callback, then setState() loads the skeleton and starts the animation. m_listens links
 * the two halves: setState() raises it for states whose end matters, and onAnimationComplete()
 * ignores the rest. Depending on name and state, that end runs the callback, posts a notification
 * or moves the peddler on to a resting state.
 */
#include "View/Node/QVNpcSpinNode.h"

#include <algorithm>

#include "Model/QVGameSession.h"
#include "Util/NotifyUtil.h"
#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

using enum QVNpcSpinNode::State;

// In the order of State; both guide idles share the plain "Idle" animation.
constexpr std::string_view kAnimations[] = {"Cheer",        "Wait",        "Walk", "Idle", "Back",        "Go",
                                            "Rest",         "Wait_1",      "Up",   "Down", "Put_GiftBox", "Put_Letter",
                                            "Send_GiftBox", "Send_Letter", "Idle", "Idle", "Talk"};
constexpr std::string_view kGirl = "Girl";
constexpr std::string_view kPeddler = "Peddler";

struct FixedSize {
    std::string_view name;
    Size size;
};
// These visitors report a fixed size, whatever their skeleton measures.
constexpr FixedSize kFixedSizes[] = {{kGirl, {70, 125}}, {kPeddler, {60, 135}}, {"Bush", {70, 215}}};

const FixedSize* fixedSizeOf(std::string_view name) {
    const FixedSize* found = std::ranges::find(kFixedSizes, name, &FixedSize::name);
    return found == std::end(kFixedSizes) ? nullptr : found;
}

bool isOneOf(QVNpcSpinNode::State state, std::initializer_list<QVNpcSpinNode::State> states) {
    return std::ranges::find(states, state) != states.end();
}

}  // namespace

bool QVNpcSpinNode::init(std::string name, State state, bool loop, Callback* callback) {
    m_name = std::move(name);
    awaitEnd(callback);
    return setState(state, loop);
}

bool QVNpcSpinNode::setState(State state, bool loop) {
    m_state = state;
    m_listens = isOneOf(state, {Cheer, Up, Down, PutGiftBox, PutLetter, GuideIdle1, GuideIdle2, Talk});
    // The girl and the show man keep their skeleton between states; other visitors have it
    // rebuilt.
    if (m_animation && m_name != kGirl && m_name != "ShowMan") {
        removeAllChildren();
        dropAnimation();
    }

    // Read before play(), which fills m_animation. A skeleton that is kept is therefore measured
    // only once.
    const bool isNew = !m_animation;
    const bool strolls = m_name == kPeddler && isOneOf(state, {Go, Walk});
    if (!play(m_name, animationName(), loop, strolls ? 0.5f : 1)) return false;
    if (m_name.find("truck") != std::string::npos) m_animation->setScale(2.2f);
    if (isNew) m_animation->initSize();
    return true;
}

float QVNpcSpinNode::getWidth() const {
    const FixedSize* fixed = fixedSizeOf(m_name);
    return fixed ? fixed->size.width : QVSkeletonNode::getWidth();
}

float QVNpcSpinNode::getHeight() const {
    const FixedSize* fixed = fixedSizeOf(m_name);
    return fixed ? fixed->size.height : QVSkeletonNode::getHeight();
}

std::string QVNpcSpinNode::animationName() const {
    // During the activity a waiting peddler plays "Wait_Sale"; states outside this list, such as
    // Go, keep their plain name.
    const bool isOnSale = m_name == kPeddler && isOneOf(m_state, {Wait, Walk, Back, Rest, Wait1, Up, Down}) &&
                          gameSession()->isActivityOpen("expressActivity");
    return std::string(nameOf(m_state, kAnimations)) + (isOnSale ? "_Sale" : "");
}

void QVNpcSpinNode::onAnimationComplete(int) {
    if (!m_listens) return;
    const bool endsGuideIdle = m_name == kGirl && m_callback && isOneOf(m_state, {GuideIdle1, GuideIdle2});
    // If no guide has started, m_listens stays set and the next loop end checks again.
    if (endsGuideIdle && gameSession()->isUserGuideStarted()) {
        // Lowered before the callback, so a setState() made inside it can raise the flag again.
        m_listens = false;
        runCallback();
    } else if (isOneOf(m_state, {Cheer, PutGiftBox, PutLetter})) {
        m_listens = false;
        NotifyUtil::shared()->postNotification(Notification::kNpcStateOver, this);
    } else if (m_name == kPeddler) {
        // Down leads to Rest; the peddler's other listened states that get this far, such as Up
        // and Talk, lead to Wait.
        setState(m_state == Down ? Rest : Wait, true);
    }
}

}  // namespace Tolvane
