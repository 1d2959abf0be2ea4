#pragma once

#include "View/Iso/QVIsoWorkshop.h"

namespace Tolvane {

// The mine.
class QVIsoMine : public QVIsoWorkshop {
public:
    static QVIsoMine* create() { return make<QVIsoMine>(); }
    QVIsoMine() { setClassName("QVIsoMine"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoWorkshop::initSkin();
    }
};

}  // namespace Tolvane
