#pragma once

#include "Tutorial/VerbDispatcher.h"

namespace Tolvane {

// Carries out the steps of the feature guides.
class QVTAManager : public Shared<QVTAManager, VerbDispatcher> {
public:
    QVTAManager();

    // The next dispatcher has fresh actions. What these have put on screen stays.
    static void stop() { purge(); }
    void removeAni();
};

}  // namespace Tolvane
