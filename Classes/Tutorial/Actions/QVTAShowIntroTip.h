#pragma once

#include "Tutorial/QVTAction.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"

namespace Tolvane {

// "showIntroTip:textKey" lets the guide speak in a dialog, and "showIntroTip:textKey,Bush" the neighbour.
class QVTAShowIntroTip : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override {
        return skipIf(isPopupCurrent() || argument == m_argument);
    }
    void enterAction() override {
        QVNewbieIntroLayer::shared()->setData(piece(0), piece(1));
        QVNewbieIntroLayer::shared()->open();
    }
};

}  // namespace Tolvane
