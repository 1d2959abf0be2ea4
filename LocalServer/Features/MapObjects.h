#pragma once

#include "Feature.h"

namespace server {

// Takes the shop's price of a building or an animal, or refuses the command when the player's level or charm level
// does not open it yet. Call it before the thing is on the farm, which raises the price.
void payShopPrice(Call& call, int itemId);

}  // namespace server
