#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the free gifts that wait for the player.
class QVGiftController : public Shared<QVGiftController> {
public:
    // The load-game reply's "gifts".
    void initData(Dictionary*) { NOT_BUILT(); }
    int getAllGiftsCount() const {
        NOT_BUILT();
        return 0;
    }
};

}  // namespace Tolvane
