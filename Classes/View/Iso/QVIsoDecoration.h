#pragma once

#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

// A decoration or one of the two storages.
class QVIsoDecoration : public QVIsoEntity {
public:
    static QVIsoDecoration* create() { return make<QVIsoDecoration>(); }
    QVIsoDecoration() { setClassName("QVIsoDecoration"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoEntity::initSkin();
    }
    // Flies the experience that buying it gives.
    void addBuyExp() { NOT_BUILT(); }
    bool getIsDoingInteraction() const {
        NOT_BUILT();
        return false;
    }
};

}  // namespace Tolvane
