#pragma once

#include "View/Iso/QVIsoPetHouse.h"

namespace Tolvane {

class QVNewAnimalHouse;

// The zoo house.
class QVIsoNewAnimalHouse : public QVIsoPetHouse {
public:
    static QVIsoNewAnimalHouse* create() { return make<QVIsoNewAnimalHouse>(); }
    QVIsoNewAnimalHouse() { setClassName("QVIsoNewAnimalHouse"); }

    void initSkin() override {
        NOT_BUILT();
        QVIsoPetHouse::initSkin();
    }
    void addNewAnimal(int /*itemId*/, int /*character*/) { NOT_BUILT(); }
    QVNewAnimalHouse* getHouseModel() const {
        NOT_BUILT();
        return nullptr;
    }
};

}  // namespace Tolvane
