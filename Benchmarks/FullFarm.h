#pragma once

#include "Support/GameDriver.h"

namespace bench {

// The hardest farm that the map can hold: every cell taken, by things of every kind in no order, and over a hundred
// animals. With a factor above 1 it has that many times the fields, trees and ornaments, the added ones far off the
// map.
support::Start fullFarm(int stillObjectFactor = 1);

// Zooms all the way out, over the middle of the farm, and lets the animals get going.
void overlook(support::GameDriver& game);

}  // namespace bench
