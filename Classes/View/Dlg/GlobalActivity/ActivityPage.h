#pragma once

#include "Controller/QVGlobalActivityController.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// A page of the global activity window. Each is made for one showing.
class ActivityPage : public GameUIFactory {
public:
    using GameUIFactory::GameUIFactory;

    void showIn(Node* holder) {
        readCcbiFile(std::string(getCCBFileName()), holder, PopupTag::kGlobalActivity);
        setScale(1);
    }

protected:
    static QVGlobalActivityController& activity() { return *QVGlobalActivityController::shared(); }
    // "Time left: ..." until the end of the main activity.
    static std::string timeLeftText();
    // The count of everybody's reward as the server wrote it.
    static std::string awardAllCount();
};

}  // namespace Tolvane
