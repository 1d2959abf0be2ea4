#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

// Carries out the steps of the newbie tutorial's script.
class QVTANewManager : public Shared<QVTANewManager, Node> {
public:
    void shopUISetTwink() { NOT_BUILT(); }
    void removeArrow() { NOT_BUILT(); }
    void showNpcTip(const std::string& /*key*/) { NOT_BUILT(); }
    void clickEntity(int /*itemId*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
