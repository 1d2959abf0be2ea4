#pragma once

#include "Input/Touch.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A building that makes goods.
class QVIsoWorkshop : public QVIsoEntity {
public:
    static QVIsoWorkshop* create() { return make<QVIsoWorkshop>(); }
    QVIsoWorkshop() { setClassName("QVIsoWorkshop"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    void onFingerOverCell(Touch*) { NOT_BUILT(); }
    // The seconds until its whole queue is done.
    float getAllProductTotalTime() {
        NOT_BUILT();
        return 0;
    }
    void resetRipeContainPosition() { NOT_BUILT(); }
};

}  // namespace Tolvane
