#pragma once

#include "Map/GridPoint.h"

namespace Tolvane {

class QVIsoEntity;

// Puts the view on the map as a workshop that the player does not own yet.
void placeLockedWorkshop(QVIsoEntity& view, int itemId, GridPoint cell);

}  // namespace Tolvane
