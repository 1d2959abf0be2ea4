#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Explains the mystery box and counts down to its opening.
class QVNextDayLoginLayer : public SharedDialog<QVNextDayLoginLayer> {
public:
    QVNextDayLoginLayer() : SharedDialog("nextDayLoginLayer.ccbi", "QVNextDayLoginLayer", PopupTag::kNextDayLogin) {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    RefPtr<Label> m_infoLabel;
    RefPtr<Label> m_timeLabel;
    RefPtr<Node> m_boxMark;
    RefPtr<Node> m_boxHolder;
};

}  // namespace Tolvane
