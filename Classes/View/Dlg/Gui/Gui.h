#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The HUD: the player's counters and the buttons over the farm.
class Gui : public SharedDialog<Gui, QVPopup> {
public:
    void open() { NOT_BUILT(); }
    void initialize() override { NOT_BUILT(); }

    void show(Node* /*container*/) { NOT_BUILT(); }
    void updateGui() { NOT_BUILT(); }
    void changeCharmBar() { NOT_BUILT(); }
    void updateGohomeBtn() { NOT_BUILT(); }
    void updateLevelBar() { NOT_BUILT(); }
    void updateSaleButtonTip() { NOT_BUILT(); }
    void updateFirstRechargeBtn(bool /*pulsing*/) { NOT_BUILT(); }
    void showUnlockItemTip() { NOT_BUILT(); }
    void hideUnlockItemTip() { NOT_BUILT(); }
    void setButtonsVisible(int /*group*/, bool /*visible*/) { NOT_BUILT(); }
    // Where a reward flies to: "coin", "point", "exp", "ticket" or "storage".
    Point getTargetPos(std::string_view /*target*/) {
        NOT_BUILT();
        return {};
    }
    // The tutorials' highlight step; every frame, despite the name.
    void doOnGameTick() { NOT_BUILT(); }
    void doTargetAction(std::string_view /*target*/) { NOT_BUILT(); }
    void showStorageLayer(std::string_view /*kind*/, int /*count*/, int /*capacity*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
