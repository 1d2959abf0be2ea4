#pragma once

#include "Feature.h"

namespace server {

// Takes the shop's price of a building or an animal. Call it before the thing is on the farm, which raises the price.
void payShopPrice(Call& call, int itemId);

}  // namespace server
