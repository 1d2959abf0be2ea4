#pragma once

#include <optional>

#include "Model/ItemAmount.h"
#include "Util/Reward.h"

namespace engine {
class Action;
class ControlButton;
class Node;
class Sprite;
}  // namespace engine

// The small steps that many dialogs take alike.
namespace Tolvane {

// Pictures
std::string iconOf(int itemId);
// From its sheet or its file. The sprite keeps its picture when there is no such image.
void showImage(Sprite* sprite, const std::string& image);
// Stretched to the button's size, for every state that has no picture of its own.
void showBackground(ControlButton* button, const std::string& image);

// Which of five slots in a row, from 0, so many things take to stand in the middle; never more than five.
std::vector<int> centredSlotsOfFive(std::size_t count);

// Endless actions
Action* pulseForever(float firstScale, float secondScale, float secondsEach);
Action* turnForever(float secondsPerHalfTurn);
// The hop of a tab button that was pressed.
void bounce(Node* button);

// Paying. When the player has too little, these open the recharge dialog instead and answer false.
bool payCashOrRecharge(int cash);
bool payCoinsOrRecharge(int coins);

// Gives the player cash, coins, goods, tickets or stored decorations; nothing else.
void grantItem(ItemAmount reward);

// An item's icon with "+count" on its way to the HUD, where it disappears. It credits nothing.
struct HudFlight {
    ItemAmount item;
    std::string target = HudTarget::kStorage;
    std::optional<Point> start = {};  // in the window; by default its middle
    float ratio = 1.65f;              // see UIUtil::RewardFlight
    float scale = 0.5f;
};
void flyToHud(const HudFlight& flight);
// The counter of cash, coins or experience, and for anything else the storage.
const char* hudTargetOf(int itemId);

// Grants a reward and shows where it went: an item flies to the storage, anything else opens the shop at its place.
void deliverItem(ItemAmount reward);

}  // namespace Tolvane
