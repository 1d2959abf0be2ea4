#pragma once

#include <vector>

#include "Action/Actions.h"

namespace engine {
class SpriteFrame;
}

// The actions that need a particular kind of node. On any other they only take their time, and log a problem.
namespace engine::act {

// For a Sprite: shows the frames in turn and stays on the last. Entries that are none are left out.
Action* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

// For a ProgressTimer. "To" starts from its percentage, or from 0 when it is full, so that a repeat fills it again.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);

}  // namespace engine::act
