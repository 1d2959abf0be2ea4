#pragma once

#include "Controller/QVNpcManager.h"
#include "Core/Parse.h"
#include "Tutorial/QVTAction.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// "clickIsoEntity:itemId" taps a map object for the player; item 0 is the order NPC.
class QVTAClickEntity : public QVTAction {
public:
    static void clickEntity(int itemId) {
        if (QVIsoEntity* view = firstViewOf(itemId)) view->onClick();
    }

    Verdict checkAction(const std::string&) override { return skipIf(isPopupCurrent()); }
    void enterAction() override {
        const int itemId = toInt(m_argument);
        itemId == 0 ? QVNpcManager::shared()->clickNpc() : clickEntity(itemId);
    }
};

}  // namespace Tolvane
