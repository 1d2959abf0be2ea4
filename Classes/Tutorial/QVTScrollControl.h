#pragma once

#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"

namespace Tolvane {

// Locks and frees the map's camera while a tutorial moves it.
class QVTScrollControl {
public:
    QVTScrollControl() = delete;

    static void setScenceTouch(bool movable, bool touchable) {
        QVViewport* camera = QVGameController::shared()->getMapViewport();
        if (!camera) return;
        camera->setMovable(movable);
        camera->setTouchable(touchable);
    }
};

}  // namespace Tolvane
