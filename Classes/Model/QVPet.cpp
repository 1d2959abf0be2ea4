/*
 * Keeps the feeding and harvest clock of animals read from colon-separated texts. Feeding and
 * harvesting store the current time and flip hasProduct, while the remaining wait is worked out on
 * demand from those times and the period in the static record. A zoo animal counts its wait from
 * the last harvest once adult and from its meal before that, so feedTime, productTime and
 * hasProduct have to change in step.
 */
#include "Model/QVPet.h"

#include <algorithm>
#include <cmath>

#include "Controller/PetManger.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPetBuilding.h"
#include "Model/ReadFields.h"
#include "Util/CommUtil.h"
#include "Util/TimeUnits.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"

namespace Tolvane {

namespace {

// Where the values stand in an animal's text.
enum AnimalPart { kItem, kFed, kHarvested, kCaress, kUnused, kNature };

constexpr int kSpeedUpMargin = 20;
constexpr int kFreeSpeedUpSeconds = 10;
constexpr int kNever = 32767;

const QVAnimalPropertyDefault* propertyRecord(int id) {
    return QVDatabaseDefault::shared()->recordForKey<QVAnimalPropertyDefault>(id);
}

}  // namespace

QVPet::QVPet() {
    dataid = 0;
}

void QVPet::setPet(std::string_view text, int index, QVPetBuilding* home) {
    // A meal later than the last harvest means a product: fed at 500 and harvested at 300 gives
    // true, equal times give false. An unknown animal leaves the flag alone.
    if (readAnimal(splitText(text, ':'), index, home)) hasProduct = productTime < feedTime;
}

bool QVPet::readAnimal(const std::vector<std::string>& parts, int index, QVPetBuilding* home) {
    // The item is looked up first, so that an unknown one leaves the index, the house and the
    // times untouched.
    setanimalItem(numberAt(parts, kItem));
    if (!animalRecord) return false;
    dataid = index;
    house = home;
    feedTime = numberAt(parts, kFed);
    productTime = numberAt(parts, kHarvested);
    updateTime = productTime;
    return true;
}

void QVPet::setanimalItem(int itemId) {
    animalRecord = QVDatabaseDefault::shared()->animalForKey(itemId);
    if (animalRecord) itemid = animalRecord->id;
}

std::string QVPet::getPetId() const {
    return fmt::format("{}:{}", itemid, dataid);
}

QVNewAnimalHouse* QVPet::getNewHouse() const {
    return dynamic_cast<QVNewAnimalHouse*>(house.get());
}

int QVPet::period() const {
    return animalRecord ? animalRecord->grow_second : 0;
}

void QVPet::eatFood() {
    feedTime = CommUtil::getCurrentTime();
    hasProduct = true;
}

int QVPet::getRemainHarvestTime() {
    return std::max(0, secondsUntilEnd(updateTime, period(), CommUtil::getCurrentTime()));
}

bool QVPet::isHarvestable() {
    return hasProduct && getRemainHarvestTime() == 0;
}

void QVPet::harvest() {
    hasProduct = false;
    productTime = CommUtil::getCurrentTime();
    updateTime = productTime;
}

void QVPet::resetUpdateTime() {
    updateTime = CommUtil::getCurrentTime();
}

QVNewAnimal::QVNewAnimal() : animalProperty(propertyRecord(ItemId::kDefaultAnimalProperty)) {}

void QVNewAnimal::setNewAnimal(std::string_view text, int index, QVPetBuilding* home) {
    const std::vector<std::string> parts = splitText(text, ':');
    if (parts.empty() || !readAnimal(parts, index, home)) return;
    caress = numberAt(parts, kCaress);
    animalProperty = propertyRecord(parts.size() > kNature ? ItemId::kAnimalPropertyBase + numberAt(parts, kNature)
                                                           : ItemId::kDefaultAnimalProperty);
    // A productTime of 0 marks a young animal, which has no product yet even though any meal time
    // is later than 0.
    hasProduct = productTime != 0 && productTime < feedTime;
}

void QVNewAnimal::eatFood() {
    QVPet::eatFood();
    // The first meal dates a harvest one period back, which makes isAdult() true: fed at 1000 with
    // a period of 300, productTime becomes 700.
    if (!isAdult()) productTime = feedTime - period();
}

int QVNewAnimal::getRemainHarvestTime() {
    return std::max(0, secondsUntilEnd(isAdult() ? productTime : feedTime, period(), CommUtil::getCurrentTime()));
}

bool QVNewAnimal::isFeedable() {
    return getRemainHarvestTime() == 0 && !hasProduct;
}

int QVNewAnimal::getSpeedPoint() {
    const int remaining = getRemainHarvestTime();
    // The period is 0 without an animalRecord, so this test guards both the division and the
    // record access below.
    if (remaining < kFreeSpeedUpSeconds || period() <= 0) return 0;
    // Rounds up, so a started unit costs a whole one: speed_cash 10 with 100 of 300 seconds left
    // is 3.33 and costs 4.
    return static_cast<int>(std::ceil(static_cast<double>(animalRecord->speed_cash) * remaining / period()));
}

void QVNewAnimal::speedup() {
    const int longEnoughAgo = secondsBefore(CommUtil::getCurrentTime(), std::int64_t{period()} + kSpeedUpMargin);
    if (isAdult()) {
        // Moves the meal by as much as the harvest to keep their order and distance: from 900 and
        // 700 with a target of 400, they become 600 and 400. It must run before productTime is
        // overwritten.
        feedTime -= productTime - longEnoughAgo;
        productTime = longEnoughAgo;
    } else {
        feedTime = longEnoughAgo;
    }
    updateTime = productTime;
}

bool QVNewAnimal::isFullCaress() const {
    return animalRecord && caress >= animalRecord->care_value;
}

void QVNewAnimal::doCaress() {
    if (animalRecord) caress = std::min(caress + 1, animalRecord->care_value);
}

void QVHerdingDog::setNewAnimal() {
    setanimalItem(ItemId::kHerdingDog);
    if (!animalRecord) return;
    if (QVIsoNewAnimalHouse* zoo = PetManger::shared()->getIsoNewAnimalHouse()) house = zoo->getHouseModel();
}

int QVHerdingDog::getRemainHarvestTime() {
    // Since this is not 0, isHarvestable() stays false for the dog.
    return kNever;
}

}  // namespace Tolvane
