#pragma once

#include "View/Iso/QVIsoWorkshop.h"

namespace Tolvane {

// The train.
class QVIsoTrain : public QVIsoWorkshop {
public:
    static QVIsoTrain* create() { return make<QVIsoTrain>(); }
    QVIsoTrain() { setClassName("QVIsoTrain"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoWorkshop::initSkin();
    }
};

}  // namespace Tolvane
