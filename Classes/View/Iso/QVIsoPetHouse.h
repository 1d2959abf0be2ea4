#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A house for pets, with their bowls.
class QVIsoPetHouse : public QVIsoEntity {
public:
    static QVIsoPetHouse* create() { return make<QVIsoPetHouse>(); }
    QVIsoPetHouse() { setClassName("QVIsoPetHouse"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
};

}  // namespace Tolvane
