#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A field on the map.
class QVIsoFarm : public QVIsoEntity {
public:
    static QVIsoFarm* create() { return make<QVIsoFarm>(); }
    QVIsoFarm() { setClassName("QVIsoFarm"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
};

}  // namespace Tolvane
