#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVGameSession;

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
    // The session in which the pig was taken: until the next login tells, the offer is still open in the session.
    WeakPtr<QVGameSession> m_takenIn;
};

}  // namespace Tolvane
