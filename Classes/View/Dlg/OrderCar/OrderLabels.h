#pragma once

#include "Model/ItemAmount.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// The small parts that the order dialogs make in code. Each is added to its parent.
namespace Tolvane {

Label* addOrderLabel(Node& parent, const std::string& text, float fontSize, Point position);
// An empty sprite when there is no such image.
Sprite* addOrderPicture(Node& parent, const std::string& image, Point position, float scale = 1);
// "3 / 5" under an item's picture: what the player has, in red if too few, and what is wanted. It replaces the last.
void showStockUnder(Node& picture, ItemAmount wanted);

}  // namespace Tolvane
