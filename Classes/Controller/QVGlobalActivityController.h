#pragma once

#include "Prelude.h"

namespace Tolvane {

// Keeps the activities in which all players take part.
class QVGlobalActivityController : public Shared<QVGlobalActivityController> {
public:
    void initData() { NOT_BUILT(); }
    void doInviteAction(const std::string& /*uids*/) { NOT_BUILT(); }
    std::string getLeftTime(int /*endTime*/) const {
        NOT_BUILT();
        return {};
    }
};

}  // namespace Tolvane
