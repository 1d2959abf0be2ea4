#pragma once

#include "Prelude.h"

// Real-money purchases through the store channels, which are neither Google Play nor our own service.
namespace Tolvane {

struct StoreProduct {
    std::string id;
    std::string priceInCents;
    std::string amount;  // what it credits
    std::string name;
};

void buyFromStore(const StoreProduct& product);
// For an offer that shows only after a new login: asks whether the payment went through, and logs in again if so.
void buyFromStoreAndReload(const StoreProduct& product);

}  // namespace Tolvane
