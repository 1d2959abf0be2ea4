#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A pet that roams the farm.
class QVIsoPet : public QVIsoEntity {
public:
    static QVIsoPet* create() { return make<QVIsoPet>(); }
    QVIsoPet() { setClassName("QVIsoPet"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    // Makes it the picture of a pet that is dragged out of the shop.
    void initCursor([[maybe_unused]] int itemId) { NOT_BUILT(); }
};

}  // namespace Tolvane
