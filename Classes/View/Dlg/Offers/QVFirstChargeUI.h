#pragma once

#include "View/Dlg/Offers/TickingDialog.h"

namespace Tolvane {

// Advertises the reward for the first purchase with real money, which the server grants.
class QVFirstChargeUI : public TickingDialog<QVFirstChargeUI> {
public:
    QVFirstChargeUI();

    // When the offer ends, and the countdown to then.
    static int GetLeftTime();
    static std::string getLeftTime();

private:
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onGameTick() override;
    void onRechargeBtnBtn();

    RefPtr<Label> m_info;
    RefPtr<Label> m_countdown;
    RefPtr<ControlButton> m_rechargeButton;
};

}  // namespace Tolvane
