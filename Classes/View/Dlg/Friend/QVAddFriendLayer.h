#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Finds new friends: by id, on Facebook, or among the recommended players.
class QVAddFriendLayer : public SharedDialog<QVAddFriendLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
