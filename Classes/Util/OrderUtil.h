#pragma once

#include "Prelude.h"

namespace Tolvane {

// Questions about the orders.
class OrderUtil {
public:
    static bool lackedInCarOrder(std::string_view /*itemId*/) {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
