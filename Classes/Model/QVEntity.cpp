/*
 * Fills a farm object's record from the server's description and derives its build state from
 * virtual questions that the kinds answer. The two steps are separate: setData() changes neither
 * the static records, the queue lists nor buildState, so setState() has to run afterwards for the
 * state to follow the new data.
 */
#include "Model/QVEntity.h"

#include "Model/ReadFields.h"

namespace Tolvane {

namespace {

// Far beyond any map, and small enough that no sum of cells overflows.
constexpr int kFarthestCell = 10'000;

}  // namespace

QVEntity::QVEntity() = default;
QVEntity::~QVEntity() = default;

void QVEntity::setData(const Dictionary* data) {
    const Dictionary& object = Dictionary::orEmpty(data);
    gameuid = object.intValue("gameuid");
    // Without the key this becomes 0, not the default -1, so the object no longer counts as
    // unconfirmed.
    dataid = object.intValue("dataid");
    // A cell of 50,000 is stored as 10,000, which keeps later sums of cells within int.
    iso_x = std::clamp(object.intValue("iso_x"), -kFarthestCell, kFarthestCell);
    iso_y = std::clamp(object.intValue("iso_y"), -kFarthestCell, kFarthestCell);
    itemid = object.intValue("itemid");
    place_time = object.intValue("place_time");
    state = object.intValue("state");
    plant_id = object.intValue("plant_id");
    plant_time = object.intValue("plant_time");
    harvest_time = object.intValue("harvest_time");
    harvest_cnt = object.intValue("harvest_cnt");
    helped_uid = object.intValue("helped_uid");
    helped_state = object.intValue("helped_state");
    movingstate = object.intValue("movingstate");
    level = object.intValue("level");
    lv = object.intValue("lv");
    use_time = object.intValue("use_time");
    grids = object.intValue("grids");
    food_count = object.intValue("food_count");

    readIfSent(object, "direction", direction);
    readIfSent(object, "harvest_state", harvest_state);
    readIfSent(object, "work_info", work_info);
    readIfSent(object, "pet1", pet1);
    readIfSent(object, "pet2", pet2);
    readIfSent(object, "pet3", pet3);
    readIfSent(object, "feed_info", feed_info);
    readIfSent(object, "reserve1", reserve1);
}

// The first question answered with yes decides, so an object both withered and ready to harvest
// becomes Withered. If none is, the state stays as it was.
void QVEntity::setState() {
    if (isConstructing()) return setBuildingState(BuildingState::Constructing);
    if (isConstructionComplete()) return setBuildingState(BuildingState::ConstructionComplete);
    if (isWaittingProducing()) return setBuildingState(BuildingState::WaitingToProduce);
    if (isProducing()) return setBuildingState(producingState());
    if (isWithered()) return setBuildingState(BuildingState::Withered);
    if (isReadyToHarvest()) return setBuildingState(BuildingState::ReadyToHarvest);
    if (canProducing()) return setBuildingState(BuildingState::WaitingToProduce);
}

void QVEntity::setBuildingState(BuildingState newState) {
    // Setting the same state twice makes the previous one equal to the current one.
    previousBuildState = buildState;
    buildState = newState;
}

bool QVEntity::isProducing() {
    return isConstructing() && !finishedList.empty() && !producingList.empty();
}

QVEntity::BuildingState QVEntity::producingState() {
    return isProductingHalfPassed() ? BuildingState::ProducingPastHalf : BuildingState::Producing;
}

}  // namespace Tolvane
