#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Counts down the peddler's rest, and closes when he wakes.
class PeddlersRestUI : public SharedDialog<PeddlersRestUI> {
public:
    PeddlersRestUI() : SharedDialog("peddlersRest.ccbi", "PeddlersRestUI", PopupTag::kPeddlerRest) {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onGameTick() override;
    void onClose() override;

    RefPtr<Label> m_timeLabel;
};

}  // namespace Tolvane
