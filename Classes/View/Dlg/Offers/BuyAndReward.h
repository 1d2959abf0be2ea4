#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// One small pack of cash for the store channels.
class BuyAndReward : public SharedDialog<BuyAndReward> {
public:
    BuyAndReward() : SharedDialog("opcnBuyAndReward.ccbi", "BuyAndReward") {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onbuyClick();

    RefPtr<ControlButton> m_buyButton;
};

}  // namespace Tolvane
