#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Offers a pig for the zoo house to a player who has recharged.
class QVRechargeGetPig : public SharedDialog<QVRechargeGetPig> {
public:
    QVRechargeGetPig();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onPigClick();
    void onRechargeClick();

    RefPtr<Label> m_timeLeft;
    RefPtr<Node> m_pigHolder;
    RefPtr<ControlButton> m_pigButton;
};

}  // namespace Tolvane
