#pragma once

#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "showNpcTip:textKey" fills the bubble over the guide's head, and "showNpcTip:hide" hides it.
class QVTAShowNpcTip : public OncePerArgument {
public:
    static void showTip(const std::string& key) {
        if (QVNewbieNpc* guide = QVNewTutorialManager::getNewbieNpc()) guide->showTip(key);
    }

    void enterAction() override { showTip(m_argument); }
};

}  // namespace Tolvane
