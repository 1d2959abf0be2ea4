#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The bubble that says at which level a feature opens, and what it is.
class QVLevelOpenLayer : public SharedDialog<QVLevelOpenLayer> {
public:
    void open() { NOT_BUILT(); }
    void hide() { NOT_BUILT(); }
    bool getIsShow() const {
        NOT_BUILT();
        return false;
    }
    void setLevelInfo(const std::string&) { NOT_BUILT(); }
    void setIntroInfo(const std::string&) { NOT_BUILT(); }
};

}  // namespace Tolvane
