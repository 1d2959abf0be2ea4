#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVIsoNewAnimal;
class QVIsoNewAnimalHouse;

// Looks after the pets and zoo animals that roam the farm.
class PetManger : public Shared<PetManger> {
public:
    void start() { NOT_BUILT(); }
    void stop() { NOT_BUILT(); }
    void clearMyPetData() { NOT_BUILT(); }

    // The load-game reply's "zooRate" and "zooUpdate".
    void initRate(Ref*) { NOT_BUILT(); }
    void initUpdate(Ref*) { NOT_BUILT(); }

    // The zoo house on the map, if there is one.
    QVIsoNewAnimalHouse* getIsoNewAnimalHouse() {
        NOT_BUILT();
        return nullptr;
    }
    void setMoveableState(QVIsoNewAnimal*) { NOT_BUILT(); }
    void cancelMoveableState(QVIsoNewAnimal*) { NOT_BUILT(); }
};

}  // namespace Tolvane
