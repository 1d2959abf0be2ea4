#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// Something that an event has strewn on the map.
class QVIsoActivityGarbage : public QVIsoEntity {
public:
    static QVIsoActivityGarbage* create() { return make<QVIsoActivityGarbage>(); }
    QVIsoActivityGarbage() { setClassName("QVIsoActivityGarbage"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    // A free cell for the next one.
    static GridPoint getActivityGarbagePosition() {
        NOT_BUILT();
        return {};
    }
};

}  // namespace Tolvane
