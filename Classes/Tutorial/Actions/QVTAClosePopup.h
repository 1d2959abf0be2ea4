#pragma once

#include "Controller/QVPopupManager.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "closePopup:All" closes the current popup.
class QVTAClosePopup : public QVTAction {
public:
    void enterAction() override {
        if (m_argument == "All") QVPopupManager::shared()->closeAll();
    }
};

}  // namespace Tolvane
