#pragma once

#include "Model/QVEntity.h"

namespace Tolvane {

class QVAnimalDefault;
class QVAnimalPropertyDefault;
class QVNewAnimalHouse;
class QVPetBuilding;

// An animal that roams the farm. Its dataid is its index in its house.
class QVPet : public QVEntity {
public:
    QVPet();

    // Reads "item:fed:harvested".
    void setPet(std::string_view text, int index, QVPetBuilding* home);
    void setanimalItem(int itemId);
    // "item:index".
    std::string getPetId() const;
    // The house, when that is a zoo house.
    QVNewAnimalHouse* getNewHouse() const;

    virtual void eatFood();
    virtual int getRemainHarvestTime();
    bool isHarvestable();
    void harvest();
    void resetUpdateTime();
    void setupdatetime(int time) { updateTime = time; }

    RefPtr<QVPetBuilding> house;
    const QVAnimalDefault* animalRecord = nullptr;
    bool hasProduct = false;  // fed, and not harvested since
    int feedTime = 0;
    int productTime = 0;  // of the last harvest
    int updateTime = 0;   // when the current period began

protected:
    // The seconds from one product to the next.
    int period() const;
    // Reads the three parts with which every animal's text begins; false for an unknown animal.
    bool readAnimal(const std::vector<std::string>& parts, int index, QVPetBuilding* home);
};

// A zoo animal: it grows up with its first meal, and breeds once caressed enough.
class QVNewAnimal : public QVPet {
public:
    QVNewAnimal();

    // Reads "item:fed:harvested:caress:unused:nature". An unknown animal leaves animalRecord empty.
    void setNewAnimal(std::string_view text, int index, QVPetBuilding* home);
    const QVAnimalPropertyDefault* getAnimalProperty() const { return animalProperty; }
    void setAnimalProperty(const QVAnimalPropertyDefault* property) { animalProperty = property; }

    void eatFood() override;
    int getRemainHarvestTime() override;
    bool isFeedable();
    // The cash that ends the wait.
    int getSpeedPoint();
    void speedup();

    bool isAdult() const { return productTime > 0; }
    bool isFullCaress() const;
    bool canBreed() const { return isFullCaress() && isAdult(); }
    void doCaress();
    int getRemainCaressCoolTime() const { return 0; }

    int caress = 0;
    int mateTime = 0;
    const QVAnimalPropertyDefault* animalProperty = nullptr;
};

// The dog that herds the zoo animals. It never produces.
class QVHerdingDog : public QVPet {
public:
    void setNewAnimal();
    int getRemainHarvestTime() override;
};

}  // namespace Tolvane
