/*
 * Picks one of three skeletons by a word in the target's name and plays the animation of that full
 * name.
 */
#include "View/Node/QVStandaloneProgressAnimation.h"

namespace Tolvane {
namespace {

std::string skinFor(const std::string& targetName) {
    // Tested before the fallback, which would give mushroom trees the common tree skeleton.
    if (targetName.find("MushroomTree") != std::string::npos) return "MushroomTree";
    return targetName.find("Stone") != std::string::npos ? "StoneDestroy" : "TreeDestroy";
}

}  // namespace

bool QVStandaloneProgressAnimation::setState(const std::string& targetName, Callback* callback) {
    if (!play(skinFor(targetName), targetName, false)) return false;
    awaitEnd(callback);
    return true;
}

}  // namespace Tolvane
