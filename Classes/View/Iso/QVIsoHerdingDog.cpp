/*
 * Sends the dog to random spots near one corner of the farm, within the reach of its temper, and
 * holds it still while its model has no house.
 */
#include "View/Iso/QVIsoHerdingDog.h"

#include "Core/Random.h"
#include "Database/Records.h"
#include "Model/QVPet.h"

namespace Tolvane {

namespace {

constexpr GridPoint kFirstCell{10, 11};
// Its run reaches back from the first corner, and avoids what lies behind the second.
constexpr Point kRunCorner{11, 14};
constexpr Point kAvoidedCorner{9, 11};
constexpr int kMostDraws = 3;

}  // namespace

void QVIsoHerdingDog::initData(QVEntity* record) {
    const auto* dog = dynamic_cast<QVHerdingDog*>(record);
    // Read before the base class takes the record, so the temper is already set there.
    if (dog && dog->animalRecord) readTemper(*dog->animalRecord);
    ZooRoamer::initData(record);
}

QVHerdingDog* QVIsoHerdingDog::getHerdingDog() const {
    return dynamic_cast<QVHerdingDog*>(getModel());
}

void QVIsoHerdingDog::constructor() {
    standOn(kFirstCell);
}

void QVIsoHerdingDog::runFree(Move move) {
    if (getHerdingDog()->house) ZooRoamer::runFree(move);
}

Point QVIsoHerdingDog::runFreeTarget() {
    const auto reach = static_cast<float>(getTemper().reach);
    Point spot;
    // With a reach of 4, x falls between 7 and 11 and y between 10 and 14. (8, 10) is drawn again,
    // (8, 12) is kept, and the third draw stands wherever it lands.
    for (int draws = 0; draws < kMostDraws; ++draws) {
        spot = kRunCorner - Point{Random::unit() * reach, Random::unit() * reach};
        if (spot.x >= kAvoidedCorner.x || spot.y >= kAvoidedCorner.y) break;
    }
    return spot;
}

int QVIsoHerdingDog::getLeftTime() {
    return getHerdingDog()->getRemainHarvestTime();
}

int QVIsoHerdingDog::getTotalTime() {
    return getAnimalRecord()->grow_second;
}

}  // namespace Tolvane
