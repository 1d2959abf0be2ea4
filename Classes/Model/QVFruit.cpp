/*
 * Works out a tree's crop, growth and withering on demand from stored fields: harvest_cnt gives
 * the crop, plant_time the growth and helped_state the revival. Picking drives the cycle:
 * harvestFruit() takes slots out of fruitSlots, and the last one restarts plant_time for the next
 * crop. setTreeState() turns these answers into buildState, which stays as it was until that call.
 */
#include "Model/QVFruit.h"

#include <algorithm>

#include "Database/QVDatabaseDefault.h"
#include "Util/CommUtil.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

constexpr int kNeedsReviving = 4;
constexpr int kSpent = 5;
constexpr int kSpeedUpMargin = 120;

}  // namespace

int QVFruit::treeStates() const {
    // Counts the thresholds already reached: 0 or 1 picked gives 1, 2 to 4 gives 2, 9 to 12 gives
    // 4, and 13 gives 5.
    return 1 + static_cast<int>(std::ranges::upper_bound(produceThresholds, harvest_cnt) - produceThresholds.begin());
}

int QVFruit::millisToHarvest() const {
    return buildingRecord ? buildingRecord->second_to_output : 0;
}

int QVFruit::getPlantTime() {
    if (plant_time == 0) plant_time = CommUtil::getCurrentTime();
    return plant_time;
}

int QVFruit::secondsGrown() {
    const int start = getPlantTime();
    return secondsSince(start, CommUtil::getCurrentTime());
}

void QVFruit::speedUp() {
    // The margin matters because isReadyToHarvest() needs strictly more than the growing time.
    plant_time = secondsBefore(CommUtil::getCurrentTime(), std::int64_t{millisToHarvest()} + kSpeedUpMargin);
}

void QVFruit::relive() {
    helped_state = kRevived;
    plant_time = CommUtil::getCurrentTime();
    fruitSlots.reset();
    // Four marks, for the four fruits (13 - 9) of the crop that revival allows.
    harvest_state = "0,0,0,0";
}

bool QVFruit::setTreeState() {
    if (isProducing()) {
        buildState = producingState();
    } else if (isWithered()) {
        buildState = BuildingState::Withered;
    } else if (isReadyToHarvest()) {
        buildState = BuildingState::ReadyToHarvest;
    }
    return std::exchange(previousBuildState, buildState) != buildState;
}

const AttributeList& QVFruit::getFruitpositionArray() const {
    static const AttributeList kNone;
    return buildingRecord ? buildingRecord->fruitposition : kNone;
}

int QVFruit::fruitsPerCrop() const {
    const int crop = treeStates();
    if (crop == kSpent) return 0;
    return produceThresholds[crop - 1] - (crop > 1 ? produceThresholds[crop - 2] : 0);
}

const std::vector<int>& QVFruit::fruitstringArray() {
    if (fruitSlots) return *fruitSlots;
    std::vector<std::string> marks = splitText(harvest_state, ',');
    // Missing marks become empty text, which counts as hanging, so a cleared harvest_state yields
    // a full crop.
    marks.resize(fruitsPerCrop());
    fruitSlots.emplace();
    for (int slot = 0; slot < std::ssize(marks); ++slot) {
        if (marks[slot] != "1") fruitSlots->push_back(slot);
    }
    return *fruitSlots;
}

bool QVFruit::harvestFruit(int slot) {
    // Fetched before harvest_cnt rises, because the number of slots depends on the crop.
    std::vector<int> hanging = fruitstringArray();
    std::erase(hanging, slot);
    ++harvest_cnt;
    if (!hanging.empty()) {
        // harvest_state keeps its old marks until the crop ends, so only fruitSlots knows of this
        // pick.
        fruitSlots = std::move(hanging);
        return false;
    }
    plant_time = CommUtil::getCurrentTime();
    harvest_state.clear();
    fruitSlots.reset();
    return true;
}

std::string QVFruit::getDestoryItem() const {
    return buildingRecord ? buildingRecord->input_id.text(0) : "";
}

bool QVFruit::isProducing() {
    return secondsGrown() < millisToHarvest() && !isWithered();
}

bool QVFruit::isProductingHalfPassed() {
    return isProducing() && secondsGrown() > millisToHarvest() / 2;
}

bool QVFruit::isWithered() {
    return treeStates() == kSpent || (treeStates() == kNeedsReviving && helped_state != kRevived);
}

bool QVFruit::isReadyToHarvest() {
    return secondsGrown() > millisToHarvest() && !isWithered();
}

}  // namespace Tolvane
