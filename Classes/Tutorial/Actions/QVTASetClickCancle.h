#pragma once

#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "setClickCancle:name,value" writes to the tutorials' board, every time.
class QVTASetClickCancle : public QVTAction {
public:
    Verdict checkAction(const std::string& argument) override { return skipIf(argument.empty()); }
    void enterAction() override { QVTAConfig::shared()->setAction(m_argument); }
};

}  // namespace Tolvane
