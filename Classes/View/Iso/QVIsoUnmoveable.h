#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A fixed building, which opens a feature.
class QVIsoUnmoveable : public QVIsoEntity {
public:
    static QVIsoUnmoveable* create() { return make<QVIsoUnmoveable>(); }
    QVIsoUnmoveable() { setClassName("QVIsoUnmoveable"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    // Makes the record of the building with that item id, and takes it.
    void initDataById(int itemId);
};

}  // namespace Tolvane
