#pragma once

#include "Core/Geometry.h"
#include "Model/ItemAmount.h"

namespace engine {
class Action;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// What the dialogs of the activities do alike.
namespace Tolvane::ActivityKit {

// Credits the reward and flies it to the HUD from a point of the layout.
void rewardAction(ItemAmount reward, const Node& layout, Point from);
// The throb of a reward that waits to be claimed.
Action* beckon();

// Hides the picture and puts a bar made of it, with that tag, into the holder. `direction` is (1, 0) or (0, 1).
ProgressTimer* createBar(Sprite* picture, Node& holder, Point direction, Point position, Point scale, int tag);
// Fills a horizontal bar to that share, and gives the x of its tip when it ends at `rightEnd`.
float fillBar(ProgressTimer& bar, float share, float rightEnd);

// "Time left: 1d 2h"; no less than 0 hours.
std::string timeLeftText(int seconds);

}  // namespace Tolvane::ActivityKit
