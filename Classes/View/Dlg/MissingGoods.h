#pragma once

#include "Model/ItemAmount.h"

// What the package lacks of the materials that a dialog asks for, and what that costs in cash.
namespace Tolvane {

int heldOf(ItemAmount need);
int missingOf(ItemAmount need);
int priceOfMissing(ItemAmount need);
int priceOfMissing(const std::vector<ItemAmount>& needs);

// Buys the missing pieces into the package; a player with too little cash gets the recharge dialog instead. The
// command tells the cash from before the price is paid, or, for the wishing well, after it.
void buyMissing(ItemAmount need, bool tellsCashBeforePaying = true);
// Takes the materials out of the package, as far as it has them.
void useUp(const std::vector<ItemAmount>& needs);

}  // namespace Tolvane
