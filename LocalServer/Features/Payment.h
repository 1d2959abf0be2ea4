#pragma once

#include <string>

#include "Feature.h"

namespace server {

// Gives the player a product of Content/server/prices.json, or else `cash`, and puts "points" and "coin" into the
// reply. False when there is nothing to give.
bool creditProduct(Call& call, const std::string& productId, int cash = 0);

}  // namespace server
