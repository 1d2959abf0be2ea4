#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A wild tree or a rock that the player can clear.
class QVIsoGarbage : public QVIsoEntity {
public:
    static QVIsoGarbage* create() { return make<QVIsoGarbage>(); }
    QVIsoGarbage() { setClassName("QVIsoGarbage"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
};

}  // namespace Tolvane
