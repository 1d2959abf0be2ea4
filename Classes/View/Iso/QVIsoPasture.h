#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A pen with its animals.
class QVIsoPasture : public QVIsoEntity {
public:
    static QVIsoPasture* create() { return make<QVIsoPasture>(); }
    QVIsoPasture() { setClassName("QVIsoPasture"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    int getHarvestableAnimalNum() {
        NOT_BUILT();
        return 0;
    }
};

}  // namespace Tolvane
