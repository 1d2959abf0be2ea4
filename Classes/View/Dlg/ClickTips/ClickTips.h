#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Iso/ActionTool.h"

namespace Tolvane {

class QVIsoEntity;

// The tool menu that opens over a tapped object.
class ClickTips : public SharedDialog<ClickTips> {
public:
    QVIsoEntity* getIsoEntity() const {
        NOT_BUILT();
        return nullptr;
    }
    bool isSpeedBtnVisible() const {
        NOT_BUILT();
        return false;
    }
    bool isTouchInSpeedButon(Touch*) const {
        NOT_BUILT();
        return false;
    }
    bool isTouchInBtn(Touch*) const {
        NOT_BUILT();
        return false;
    }
    void updateMenuCareIcon(int /*care*/, int /*needed*/) { NOT_BUILT(); }
    void speedUpClick() { NOT_BUILT(); }
    void setIsoHighLight(bool /*on*/) { NOT_BUILT(); }
    void updatePosition(bool) { NOT_BUILT(); }
    void showClickButton() { NOT_BUILT(); }
    void doToolUpAction(int /*gridX*/, int /*gridY*/) { NOT_BUILT(); }
    // The tutorials' highlight step; every frame, despite the name.
    void doOnGameTick() { NOT_BUILT(); }
    void setIsoEntity(QVIsoEntity*) { NOT_BUILT(); }
    void show(QVIsoEntity*, int /*menuType*/) { NOT_BUILT(); }
    void showRotate(QVIsoEntity*, const std::vector<ActionTool>&) { NOT_BUILT(); }
    bool isTouchInTipButtons(Touch*) const {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
