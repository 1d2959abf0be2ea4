/*
 * Runs a workshop from building site to production. setData() loads the base fields and has
 * setWorkInfo() sort the queue text into finished and producing products, using the current time
 * and the shortened durations. setState() then asks the is...() tests in a fixed order and sets
 * the first state that fits. The lists are sorted only when the text is set, so they do not follow
 * the clock by themselves.
 */
#include "Model/QVWorkshop.h"

#include "Database/QVDatabaseDefault.h"
#include "Ext/Notifications.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/ReadFields.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

constexpr float kFastestRate = 0.85f;
constexpr int kMostStars = 3;

}  // namespace

void QVWorkshop::setData(const Dictionary* data) {
    // Must come first: sorting the queue uses work_info, lv and buildingRecord.
    QVEntity::setData(data);
    // Text without a colon, such as "0", holds no product with a start time and is treated as an
    // empty queue.
    if (work_info.find(':') == std::string::npos) work_info.clear();
    setWorkInfo(work_info);
    workshopRecord = buildingRecord;
}

void QVWorkshop::setWorkInfo(const std::string& text) {
    resetQueue(text);
    const int now = CommUtil::getCurrentTime();
    const float rate = calculateReduceTimeRate();
    int queueEnd = 0;
    int nextIndex = 0;
    for (const std::string& entry : splitText(workInfoText, ',')) {
        const std::vector<std::string> parts = splitText(entry, ':');
        ProducingInfo product{parts.empty() ? "" : parts[0], numberAt(parts, 1), nextIndex++};
        const QVItemDefault* item = findProduct(product.itemId);
        if (!item) continue;

        // A float cannot hold a time to the second.
        const double duration = static_cast<float>(item->second_to_output) * rate;
        // Judged by the start time that was sent, before any shift to the end of the queue.
        if (now >= product.time + duration) {
            finishedList.push_back(product);
            continue;
        }
        // Products run one after another, so each one behind the first starts when its predecessor
        // ends. At time 1050 and rate 1, two 100-second products sent with 1000 and 1010 get the
        // starts 1000 and 1100, and the queue ends at 1200.
        if (!producingList.empty()) product.time = queueEnd;
        queueEnd = product.time + static_cast<int>(duration);
        producingList.push_back(product);
    }
}

void QVWorkshop::resetQueue(const std::string& text) {
    workInfoText = text;
    finishedList.clear();
    producingList.clear();
}

const QVItemDefault* QVWorkshop::findProduct(const std::string& itemId) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(itemId);
    if (!item) logDebug("QVWorkshop::setWorkInfo fail, item not found. ItemId={}", itemId);
    return item;
}

float QVWorkshop::starRate() const {
    if (lv == kMostStars) return kFastestRate;
    if (buildingRecord && buildingRecord->name == "FeedMill") {
        if (lv == 1) return 0.95f;
        if (lv == 2) return 0.9f;
    }
    return 1;
}

// The two reductions do not add up. Any star rate below 1 is used alone, so a FeedMill with lv 1
// keeps 0.95 even while the buff is active.
float QVWorkshop::calculateReduceTimeRate() const {
    if (const float rate = starRate(); rate < 1) return rate;
    return gameSession()->isBuffActive(QVGameSession::kFastWorkshopBuff) ? kFastestRate : 1;
}

// The order decides, as several tests can hold at once: goods to collect come before free
// capacity, and both before Producing. If no test holds, the state stays as it was.
void QVWorkshop::setState() {
    if (!isPlaced()) return setBuildingState(BuildingState::None);
    if (isConstructing()) return setBuildingState(BuildingState::Constructing);
    if (isConstructionComplete()) {
        setBuildingState(BuildingState::ConstructionComplete);
        // The record cannot be null here, because isConstructionComplete() needs a build time
        // above 0 and that comes from the record.
        if (gameSession()->useGuide1 && buildingRecord->id == ItemId::kBakery) {
            NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "completed230013");
        }
        return;
    }
    if (isReadyToHarvest()) return setBuildingState(BuildingState::ReadyToHarvest);
    // A busy workshop is waiting too: its queue takes further products.
    if (isWaittingProducing()) return setBuildingState(BuildingState::WaitingToProduce);
    if (isProducing()) return setBuildingState(BuildingState::Producing);
}

void QVWorkshop::setBuildingState(BuildingState newState) {
    QVEntity::setBuildingState(newState);
    if (buildState == previousBuildState) return;
    NotifyUtil::shared()->postNotification(Notification::kWorkshopStateChange,
                                           Integer::create(static_cast<int>(newState)));
}

int QVWorkshop::buildTime() const {
    // Without a record the time is 0, so a placed workshop counts as built at once.
    return buildingRecord ? buildingRecord->build_time : 0;
}

bool QVWorkshop::isPlaced() {
    return place_time > 0;
}

bool QVWorkshop::isBuilt() {
    return isPlaced() && !isConstructing();
}

bool QVWorkshop::isConstructing() {
    // Only level 0 is a building site; at any other level the time since placing no longer
    // matters.
    return place_time != 0 && level == 0 && secondsSince(place_time, CommUtil::getCurrentTime()) < buildTime();
}

bool QVWorkshop::isConstructionComplete() {
    // The last test lets a building without a build time skip this state and go straight to work.
    return isBuilt() && level == 0 && buildTime() > 0;
}

bool QVWorkshop::isWaittingProducing() {
    return dataid > 0 && isBuilt() && workInfoText != "0";
}

bool QVWorkshop::isProducing() {
    return isBuilt() && !producingList.empty();
}

bool QVWorkshop::isReadyToHarvest() {
    return isBuilt() && !finishedList.empty();
}

}  // namespace Tolvane
