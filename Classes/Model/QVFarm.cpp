/*
 * Runs a field's crop by the clock: planting stores the record and the time, and the remaining
 * seconds are worked out from these whenever asked. No timer runs here, so buildState changes only
 * when setState() is called again.
 */
#include "Model/QVFarm.h"

#include "Database/QVDatabaseDefault.h"
#include "Util/CommUtil.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

// Leaves no doubt that the crop is ripe.
constexpr int kSpeedUpMargin = 20;

}  // namespace

void QVFarm::startProduce(std::string_view plantId) {
    plant_id = toInt(plantId);
    if (plant_id == 0) return;
    plantRecord = QVDatabaseDefault::shared()->itemForKey(plant_id);
    plant_time = CommUtil::getCurrentTime();
}

void QVFarm::speedUp() {
    if (plantRecord) {
        // A crop of 120 seconds is dated 140 seconds back. The sum is made in 64 bits so that it
        // cannot overflow.
        plant_time = secondsBefore(CommUtil::getCurrentTime(), std::int64_t{plantRecord->grow_second} + kSpeedUpMargin);
    }
}

int QVFarm::getProductTimeLeft() const {
    return plantRecord ? secondsUntilEnd(plant_time, plantRecord->grow_second, CommUtil::getCurrentTime()) : 0;
}

int QVFarm::getCacheKeyNum() const {
    if (!plantRecord) return 0;
    const int growth = plantRecord->grow_second;
    // Keeps a crop without growing time from dividing by zero.
    if (growth <= 0) return 2;
    // With 120 seconds of growth, 90 left gives 0, 60 left gives 1 and 0 left gives 2.
    return static_cast<int>(2.0 * (growth - getProductTimeLeft()) / growth);
}

void QVFarm::setState() {
    if (isWaittingProducing()) return setBuildingState(BuildingState::WaitingToProduce);
    if (isProducing()) return setBuildingState(producingState());
    // A ripe field with a negative dataid gets None, not ReadyToHarvest.
    if (dataid < 0) return setBuildingState(BuildingState::None);
    if (isReadyToHarvest()) return setBuildingState(BuildingState::ReadyToHarvest);
}

void QVFarm::setBuildingState(BuildingState newState) {
    // Unlike the base version, this leaves previousBuildState alone.
    buildState = newState;
}

bool QVFarm::isWaittingProducing() {
    return place_time > 0 && plant_id == 0 && dataid > 0;
}

bool QVFarm::isProducing() {
    return plantRecord && !isReadyToHarvest();
}

bool QVFarm::isProductingHalfPassed() {
    return plantRecord && getProductTimeLeft() < plantRecord->grow_second * 0.5;
}

bool QVFarm::isReadyToHarvest() {
    return plantRecord && getProductTimeLeft() <= 0;
}

}  // namespace Tolvane
