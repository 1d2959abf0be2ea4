#pragma once

#include "Map/GridPoint.h"

namespace engine {
class Action;
}

// What the views that cross the map under their own steam have in common.
namespace Tolvane {

class QVIsoEntity;

// A straight move to the cell.
Action* travelTo(GridPoint cell, float seconds);

// The depth order of the building layer: cheaply for one view on its way, or for all of them once it has arrived.
void sortTraveller(QVIsoEntity& view);
void sortBuildingLayer();

}  // namespace Tolvane
