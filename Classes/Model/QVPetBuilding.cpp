/*
 * Fills a house with its animals from the server's data, keeping each as its text. A pet house has
 * three numbered slots, a zoo house a list that grows and a queue of products. Both run
 * QVEntity::setData() first, because they build their contents from the fields it has read.
 */
#include "Model/QVPetBuilding.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"

namespace Tolvane {

void QVPetBuilding::setData(const Dictionary* data) {
    QVEntity::setData(data);
    houseState = state;
    // The field is passed by reference and fillSlot() assigns it to itself, which std::string
    // allows.
    setPet1(pet1);
    setPet2(pet2);
    setPet3(pet3);
}

int QVPetBuilding::addPet(const std::string& text) {
    for (const int slot : {1, 2, 3}) {
        if (pets.contains(slot)) continue;
        fillSlot(slot, text);
        return slot;
    }
    return 0;
}

void QVPetBuilding::fillSlot(int slot, const std::string& text) {
    if (text.empty()) return;
    pets[slot] = text;
    (slot == 1 ? pet1 : slot == 2 ? pet2 : pet3) = text;
    ++animalCount;
}

void QVNewAnimalHouse::setData(const Dictionary* data) {
    QVEntity::setData(data);  // NOLINT(bugprone-parent-virtual-call): a zoo house has no pet slots
    if (grids == 0 && buildingRecord) grids = buildingRecord->input_start;
    houseLevel = level;
    // A zoo house counts its filled bowls in food_count, where a pet house uses state.
    houseState = food_count;
    if (feed_info.empty()) return;
    setFeedIndo(feed_info);
    if (!reserve1.empty() && reserve1 != "null") QVGameController::shared()->setMessage(dataid, reserve1);
}

void QVNewAnimalHouse::setFeedIndo(std::string_view text) {
    for (std::string& animal : splitText(text, ',')) addAnimal(std::move(animal));
}

void QVNewAnimalHouse::addAnimal(std::string text) {
    animals.push_back(std::move(text));
}

void QVNewAnimalHouse::removepet(int index) {
    // An index out of range is ignored. Later animals move down one place, so an index taken
    // before the call may then name another animal.
    if (index >= 0 && index < getAnimalCount()) animals.erase(animals.begin() + index);
}

int QVNewAnimalHouse::getAnimalCount(int itemId) const {
    // An animal's text begins with its item id.
    return static_cast<int>(std::ranges::count(animals, itemId, toInt));
}

void QVNewAnimalHouse::addHarvest(Dictionary* product) {
    harvests.emplace_back(product);
}

RefPtr<Dictionary> QVNewAnimalHouse::harvest() {
    if (harvests.empty()) return nullptr;
    // This reference keeps the product alive when the list drops its own.
    RefPtr<Dictionary> oldest = harvests.front();
    harvests.erase(harvests.begin());
    return oldest;
}

}  // namespace Tolvane
