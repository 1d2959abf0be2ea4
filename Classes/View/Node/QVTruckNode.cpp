/*
 * Plays the truck's states from one skeleton and measures it when it is first made.
 */
#include "View/Node/QVTruckNode.h"

#include "View/Node/QVSkeletonAnimation.h"

namespace Tolvane {
namespace {

constexpr std::string_view kAnimations[] = {"Empty",    "Empty_Back_1", "Empty_Back_2",
                                            "FullLoad", "Full_Back_1",  "Full_Back_2",
                                            "Go_1",     "Go_2",         "FullLoad_getCoin"};

}  // namespace

bool QVTruckNode::setState(State state, bool loop) {
    m_state = state;
    const bool isNew = !m_animation;
    if (!play("Truck", nameOf(state, kAnimations), loop)) return false;
    // Measures the setup pose, so that the size getters need not wait for the first update.
    if (isNew) m_animation->initSize();
    return true;
}

}  // namespace Tolvane
