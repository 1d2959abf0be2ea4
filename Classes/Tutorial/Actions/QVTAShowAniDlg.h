#pragma once

#include "Tutorial/QVTAction.h"
#include "View/Dlg/Tutorial/QVShowAniDlgLayer.h"

namespace Tolvane {

// "showAniDlg:animation,titleKey" explains a gesture in a dialog. It may run again, for a replay.
class QVTAShowAniDlg : public QVTAction {
public:
    Verdict checkAction(const std::string&) override { return skipIf(isPopupCurrent()); }
    void enterAction() override {
        QVShowAniDlgLayer::shared()->setData(piece(0), piece(1));
        QVShowAniDlgLayer::shared()->open();
    }
};

}  // namespace Tolvane
