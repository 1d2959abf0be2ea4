#pragma once

#include "Prelude.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The small things that map views of all kinds need.
namespace Tolvane {

class GameTool;
class QVIsoEntity;

bool isOnFriendsFarm();

// From the top corner of a cell to that of the one so many cells further on.
Point cellOffset(int x, int y);

// The tool under the finger; none unless one is being dragged.
GameTool* draggedTool();

// Flies what an action costs into the view.
void flyInput(QVIsoEntity& view, int itemId, int count = 1);
// Offers one of a missing item for cash; paying leads to the view's buyNeedSourceBack().
void offerForCash(QVIsoEntity& view, int itemId);

// A speech bubble around an icon, which is its child of this tag. None when a picture is missing.
inline constexpr int kBubbleIconTag = 100;
Sprite* createBubble(const std::string& icon, float iconScale);
// The jumping arrow over a building that has never been tapped.
Node* createFirstUseArrow();

}  // namespace Tolvane
