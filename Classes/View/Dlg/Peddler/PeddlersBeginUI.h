#pragma once

#include "View/Dlg/Peddler/ServiceCountdown.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The peddler's greeting. The first one begins his free day of service.
class PeddlersBeginUI : public SharedDialog<PeddlersBeginUI> {
public:
    PeddlersBeginUI() : SharedDialog("peddlersBegin.ccbi", "PeddlersBeginUI", PopupTag::kPeddlerBegin) {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override { m_countdown.update(); }
    void onClose() override;

    void showPeddler();
    void onOkClick();
    // His guide waits for the greeting to be done with.
    static void tellTheGuide();

    RefPtr<Node> m_npcLayer;
    ServiceCountdown m_countdown{"PeddlersBeginUI"};
};

}  // namespace Tolvane
