#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A fruit tree on the map.
class QVIsoFruit : public QVIsoEntity {
public:
    static QVIsoFruit* create() { return make<QVIsoFruit>(); }
    QVIsoFruit() { setClassName("QVIsoFruit"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
};

}  // namespace Tolvane
