// What things cost, how many may be owned, and the warning before the last seed is used.

#include <algorithm>

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVFarm.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"

namespace Tolvane {

namespace {

// Where the values stand in a price step.
enum StepPart { kLevel, kCount, kPrice, kStepSize };

// After this many animals of a kind the next costs more.
int animalsPerPriceRise(int itemId) {
    // Zoo animals rise in price with every single one owned, chickens after each six and other
    // animals after each five.
    if (itemId >= ItemId::kFirstZooAnimal && itemId <= ItemId::kLastZooAnimal) return 1;
    return itemId == ItemId::kChicken ? 6 : 5;
}

}  // namespace

// Animals and buildings are counted separately; an id without an animal record is looked up among
// the buildings.
int QVPlayer::getBuyableItemCount(int itemId) const {
    return QVDatabaseDefault::shared()->animalForKey(itemId) ? getAnimalCount(itemId) : getBuildingCount(itemId);
}

// Returns the price steps as one flat list of level, count, price groups. An id with neither
// record gives an empty list, which callers take as "no steps".
std::vector<int> QVPlayer::getItemStepBy(int itemId) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(itemId);
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (!animal && !building) return {};
    std::vector<int> steps = (animal ? animal->step_by : building->step_by).ints();
    // Drops an incomplete group at the end, so that code stepping by three can read a whole group:
    // 7 values become 6.
    steps.resize(steps.size() - steps.size() % kStepSize);
    return steps;
}

// Returns the offset of the group's first value, not the step's ordinal. With {1,2,50, 5,4,80} a
// level 6 player gets 3; one below every step's level gets 0, the first step.
int QVPlayer::getItemStepByIndex(int itemId) {
    const std::vector<int> steps = getItemStepBy(itemId);
    int reached = 0;
    for (int step = 0; step < std::ssize(steps); step += kStepSize) {
        if (steps[step + kLevel] <= activePlayer()->level) reached = step;
    }
    return reached;
}

int QVPlayer::getShopItemLimitById(int itemId) const {
    const std::vector<int> steps = getItemStepBy(itemId);
    return steps.empty() ? gameSession()->getShopItemLimitById(itemId) : steps[getItemStepByIndex(itemId) + kCount];
}

// Takes the first step that is still locked or not yet full. With {1,2,50, 5,4,80} at level 6,
// owning 1 costs 50 and owning 2 costs 80. At level 3, owning 2 also gives 80, the price of the
// locked step.
int QVPlayer::getBuyableItemCoinPrice(int itemId) const {
    const std::vector<int> steps = getItemStepBy(itemId);
    if (steps.empty()) return _getItemCoinPrice(itemId);
    const int owned = getBuyableItemCount(itemId);
    for (std::size_t step = 0; step < steps.size(); step += kStepSize) {
        if (steps[step + kLevel] > activePlayer()->level || steps[step + kCount] > owned) return steps[step + kPrice];
    }
    // Every step is full, so the last price stays; it is the list's last value because
    // getItemStepBy() keeps whole groups only.
    return steps.back();
}

int QVPlayer::_getItemCoinPrice(int itemId) const {
    if (const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(itemId)) {
        // A negative surcharge counts as 0, so the price does not fall below the base cost.
        return animal->coin_cost + std::max(0, _getAnimalCoinAdd(itemId, animal->coin_add));
    }
    if (const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId)) {
        return building->coin_cost + std::max(0, building->coin_add * getBuildingCount(itemId));
    }
    return 0;
}

int QVPlayer::_getAnimalCoinAdd(int itemId, int coinAdd) const {
    // The division drops the remainder: 11 chickens add coinAdd once, 12 add it twice.
    return coinAdd * (getAnimalCount(itemId) / animalsPerPriceRise(itemId));
}

bool QVPlayer::isLastSeed(std::string_view itemId, int count) const {
    // Only a use of exactly the whole stock counts; a smaller or larger count gives false.
    if (gameSession()->getItemCountInPackageById(itemId) != count) return false;
    // A farm still growing the crop means that it isn't the last.
    return std::ranges::none_of(entities, [crop = toInt(itemId)](const QVEntity* record) {
        return dynamic_cast<const QVFarm*>(record) && record->plant_id == crop;
    });
}

bool QVPlayer::isLastSeed(QVIsoEntity* view, const Dictionary* inputs) const {
    Dictionary* lastSeeds = Dictionary::create();
    for (const auto& [itemId, count] : Dictionary::orEmpty(inputs)) {
        const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(itemId);
        const bool isSown = item && item->data_type == "seed" && item->id != ItemId::kNothing;
        // Gathers every endangered seed first, so that one warning shows them together.
        if (isSown && isLastSeed(itemId, intOf(count))) lastSeeds->set(itemId, count);
    }
    if (lastSeeds->empty()) return false;
    QVWarnLayer::shared()->show(view, lastSeeds, false, false);
    return true;
}

}  // namespace Tolvane
