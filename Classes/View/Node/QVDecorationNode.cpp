/*
 * Turns a skin and a state into an animation name, plays it and then adjusts the scale for two of
 * the skins.
 */
#include "View/Node/QVDecorationNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

// A name that is empty or starts with an underscore follows the skin's.
constexpr std::string_view kAnimations[] = {"",       "_Locked", "_Ready",  "_Open",       "Little_Lie", "_play",
                                            "_Click", "_Close",  "GoldCat", "GoldChicken", "GoldDog",    "GoldPig"};

}  // namespace

bool QVDecorationNode::setState_Decoration(const std::string& skin, State state, bool loop, Callback* callback) {
    m_state = state;
    if (skin == "Mischief") dropAnimation();
    const std::string name(nameOf(state, kAnimations));
    // Well in Ready plays "Well_Ready" and in Plain "Well", while GoldCat is played under its own
    // name whatever the skin.
    if (!play(skin, name.empty() || name.starts_with('_') ? skin + name : name, loop, 0.8f)) return false;
    // Only after play has succeeded, as a failure returns above.
    if (skin == "Well") m_animation->setScale(4);
    if (skin == "WindBell") m_animation->setScale(0.6f);
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
