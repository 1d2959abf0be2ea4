#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Explains a gesture with a short animation.
class QVShowAniDlgLayer : public SharedDialog<QVShowAniDlgLayer> {
public:
    void open() { NOT_BUILT(); }
    void setData(const std::string& /*animation*/, const std::string& /*titleKey*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
