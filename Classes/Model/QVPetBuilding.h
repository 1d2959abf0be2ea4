#pragma once

#include <map>

#include "Model/QVEntity.h"

namespace Tolvane {

// A house for up to three pets.
class QVPetBuilding : public QVEntity {
public:
    void setData(const Dictionary* data) override;

    // Each takes in the pet of that text, unless it is empty.
    void setPet1(const std::string& text) { fillSlot(1, text); }
    void setPet2(const std::string& text) { fillSlot(2, text); }
    void setPet3(const std::string& text) { fillSlot(3, text); }
    // Puts it into the first free slot and gives that; 0 when there is none.
    int addPet(const std::string& text);
    virtual int getAnimalCount() const { return animalCount; }

    using QVEntity::setState;
    void setState(int filledBowls) { houseState = filledBowls; }

    int houseState = 0;  // the number of filled bowls
    int houseLevel = 0;
    std::map<int, std::string> pets;  // by slot, from 1
    int animalCount = 0;

private:
    void fillSlot(int slot, const std::string& text);
};

// The zoo house, home of the animals that breed.
class QVNewAnimalHouse : public QVPetBuilding {
public:
    void setData(const Dictionary* data) override;

    // Takes in each animal of a list joined by commas.
    void setFeedIndo(std::string_view text);
    void addAnimal(std::string text);
    void removepet(int index);
    const std::vector<std::string>& getAnimalArray() const { return animals; }
    int getAnimalCount() const override { return static_cast<int>(animals.size()); }
    int getAnimalCount(int itemId) const;
    int getCapacity() const { return 6 + 3 * houseLevel; }

    // Products that wait to be collected, oldest first; harvest() gives none when there is none.
    void addHarvest(Dictionary* product);
    RefPtr<Dictionary> harvest();

    std::vector<std::string> animals;
    std::vector<RefPtr<Dictionary>> harvests;
};

}  // namespace Tolvane
