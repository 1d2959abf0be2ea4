#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Introduces a feature in a guide.
class QVIntroduceLayer : public SharedDialog<QVIntroduceLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
