#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Pays the cash that the server owes the player for lost farmland.
class QVCompensateLayer : public SharedDialog<QVCompensateLayer> {
public:
    QVCompensateLayer() : SharedDialog("compensateDlg.ccbi", "QVCompensateLayer") {
        setCloseOnKeyBackPressed(false);  // it is closed by taking the cash, which lets the greetings go on
    }

private:
    void bind(LayoutBindings& layout) override;
    void onConfirmButtonClick();
};

}  // namespace Tolvane
