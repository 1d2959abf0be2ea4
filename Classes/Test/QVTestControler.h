#pragma once

#include "Test/QVTestUIClick.h"

namespace Tolvane {

// Where a developer starts the walk through the dialogs, from a debugger or a test. The game never does.
class QVTestControler : public Shared<QVTestControler> {
public:
    void startTest() { QVTestUIClick::shared()->start(); }
};

}  // namespace Tolvane
