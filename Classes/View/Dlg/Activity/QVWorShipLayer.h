#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVGameSession;
class QVNetResult;

// The shrine, at which the player offers cash five times a day and gets more back.
class QVWorShipLayer : public SharedDialog<QVWorShipLayer> {
public:
    QVWorShipLayer();

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    void showState();
    void getbaseCallBack(QVNetResult* result);
    void onWorshipClick();
    void btnCallBack(QVNetResult* result);

    // The session whose worship has no answer yet. After a relogin there is another.
    WeakPtr<QVGameSession> m_awaiting;
    RefPtr<ControlButton> m_button;
    RefPtr<Node> m_panel;
    RefPtr<Node> m_usedUpNotice;
    RefPtr<Label> m_costLabel;
    RefPtr<Label> m_awardLabel;
    RefPtr<Label> m_leftLabel;
    RefPtr<Label> m_timeLabel;
};

}  // namespace Tolvane
