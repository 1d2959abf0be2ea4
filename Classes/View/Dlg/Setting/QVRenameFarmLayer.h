#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Changes the player's name and portrait.
class QVRenameFarmLayer : public SharedDialog<QVRenameFarmLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
