#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The shop, out of which the player drags things onto the farm.
class ShopUI : public SharedDialog<ShopUI, QVPopup> {
public:
    void open() { NOT_BUILT(); }
    void initialize() override { NOT_BUILT(); }

    void refreshItemData() { NOT_BUILT(); }
    void scrollToSpecial(int /*tab*/, int /*itemId*/, bool /*animated*/) { NOT_BUILT(); }
    bool getIsShopShow() const {
        NOT_BUILT();
        return false;
    }
    void hide() { NOT_BUILT(); }
    void setlastSpecialTree(int /*itemId*/) { NOT_BUILT(); }
    void setlastSpecialForest(int /*itemId*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
