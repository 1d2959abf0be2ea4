/*
 * Shows a layout with one bound button, which asks the manager for the peddler's greeting; the
 * handler itself does not close this dialog.
 */
#pragma once

#include "Controller/QVPeddlersManager.h"
#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Explains what the peddler does.
class QVPeddlerIntroLayer : public SharedDialog<QVPeddlerIntroLayer> {
public:
    QVPeddlerIntroLayer() : SharedDialog("peddlerIntroLayer.ccbi", "QVPeddlerIntroLayer", PopupTag::kPeddlerIntro) {}

private:
    void bind(LayoutBindings& layout) override {
        layout.button("onOkBtnClick", this, [] { QVPeddlersManager::openBeginPopup(); });
    }
};

}  // namespace Tolvane
