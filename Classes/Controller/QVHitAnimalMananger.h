#pragma once

#include <map>

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVEntity;
class QVIsoEntity;
class QVIsoHitAnimal;

// Lets pests turn up on the farm's buildings, each with a reward, and takes them away again after half a minute.
class QVHitAnimalMananger : public Shared<QVHitAnimalMananger, Node> {
public:
    // Six at most, and none before level 6.
    void addAnimal(QVIsoEntity* building, Dictionary* reward);
    void addAnimal(QVEntity* record, Dictionary* reward);
    void removeAnimal(QVIsoEntity* animal);
    int getAnimalCount() const { return static_cast<int>(m_animals.size()); }
    // A random pest of those that like this type of building.
    static std::string getAnimalName(std::string_view buildingType);

    // stop() puts the animals aside, and start() brings back those that are less than a minute old.
    void stop();
    void start();
    void onGameTick();

    // The animal that the feature guide points at
    QVEntity* getFarmlandAnimal() const { return m_guideAnimal; }
    void setFarmlandAnimal(QVEntity* record);
    bool getHasGuide() const { return m_hasGuide; }
    void setHasGuide(bool has) { m_hasGuide = has; }

private:
    struct Animal {
        RefPtr<QVIsoHitAnimal> view;
        RefPtr<QVEntity> record;
        RefPtr<Dictionary> reward;
    };

    // By the time of their appearance, made unique.
    std::map<int, Animal> m_animals;
    std::map<int, Animal> m_parked;
    RefPtr<QVEntity> m_guideAnimal;
    bool m_hasGuide = false;
};

}  // namespace Tolvane
