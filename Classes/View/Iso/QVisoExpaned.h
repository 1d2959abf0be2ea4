#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A parcel of land that is still locked.
class QVisoExpaned : public QVIsoEntity {
public:
    static QVisoExpaned* create() { return make<QVisoExpaned>(); }
    QVisoExpaned() { setClassName("QVisoExpaned"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    void setHightlight(bool /*on*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
