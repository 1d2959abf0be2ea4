#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The bar of friends along the bottom of the screen.
class FriendLayer : public SharedDialog<FriendLayer> {
public:
    bool getIsFriendShow() const {
        NOT_BUILT();
        return false;
    }
    void hide() { NOT_BUILT(); }
    void open() { NOT_BUILT(); }
    void refresh() { NOT_BUILT(); }
    void setFriendBtnEnabled(bool) { NOT_BUILT(); }
    bool getIsFriendTab() const {
        NOT_BUILT();
        return true;
    }
};

}  // namespace Tolvane
