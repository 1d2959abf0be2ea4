#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The mail box.
class QVNewMailLayer : public SharedDialog<QVNewMailLayer> {
public:
    void open() { NOT_BUILT(); }
    void jumpToTab(int) { NOT_BUILT(); }

    // For the cards of the friend requests
    void refreshItemLayer() { NOT_BUILT(); }
    void updateGetRewardInfoTip(int /*count*/) { NOT_BUILT(); }
    void enableGetRewardBtn() { NOT_BUILT(); }
    static void giveRewardTip() { NOT_BUILT(); }
    static void OldFriendTip() { NOT_BUILT(); }
};

}  // namespace Tolvane
