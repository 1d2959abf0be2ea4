#pragma once

#include "Prelude.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

// What the tool menu, its cursors and the timer bar do alike.
namespace Tolvane::BoardUtil {

// An empty sprite stands in for a picture that is missing.
Node* picture(const std::string& image, bool grey = false);
// White and outlined.
Label* gameLabel(const std::string& text, float fontSize);
// Adds the child, and gives it back.
Node* put(Node& parent, Node* child, Point position, int zOrder = 0, int tag = -1);

// Moves the board so that its `box` is inside the window, and clear of the HUD's figures and buttons where there is
// room, and answers by how much.
Point moveIntoWindow(Node& board, const Rect& box);
void scrollMapBy(Point shift, float seconds);

// When the player has too little cash, this offers to buy more and answers false.
bool canAfford(int cash);

}  // namespace Tolvane::BoardUtil
