#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Sells cash and coins for real money.
class RechargeLayer : public SharedDialog<RechargeLayer> {
public:
    void open() { NOT_BUILT(); }

    RechargeLayer* setShowCash() {
        NOT_BUILT();
        return this;
    }
    RechargeLayer* setShowCoin() {
        NOT_BUILT();
        return this;
    }
};

}  // namespace Tolvane
