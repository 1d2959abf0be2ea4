#pragma once

#include "View/Iso/QVIsoPet.h"

namespace Tolvane {

class QVNewAnimal;

// A zoo animal that roams the farm.
class QVIsoNewAnimal : public QVIsoPet {
public:
    static QVIsoNewAnimal* create() { return make<QVIsoNewAnimal>(); }
    QVIsoNewAnimal() { setClassName("QVIsoNewAnimal"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoPet::initSkin();
    }
    QVNewAnimal* getNewAnimal() const {
        NOT_BUILT();
        return nullptr;
    }
};

}  // namespace Tolvane
