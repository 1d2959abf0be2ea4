#pragma once

#include "View/Iso/QVIsoPetHouse.h"

namespace engine {
class ParticleSystem;
}

namespace Tolvane {

class QVIsoNewAnimal;
class QVNewAnimalHouse;
class QVNewAnimalHouseNode;

// The zoo house. Its animals are on the map from initData() on, and it uses no bowls. A tap opens its dialog; a
// double tap plays a melody that harvests the sleeping animals or, when none sleeps, calls all of them home.
class QVIsoNewAnimalHouse : public QVIsoPetHouse {
public:
    static QVIsoNewAnimalHouse* create() { return make<QVIsoNewAnimalHouse>(); }
    QVIsoNewAnimalHouse();
    ~QVIsoNewAnimalHouse() override;

    void initData(QVEntity* record) override;
    // Call it again after a level-up, for the larger picture.
    void initSkin() override;
    QVNewAnimalHouse* getHouseModel() const;
    // The size of the picture, 1 to 3.
    int getNewAniHouseLevel() const;
    static bool isNotOccupied(int x, int y);

    // Prizes and special offers may crowd the house beyond its capacity, but only so far. When these answer false,
    // the player has been told that it is full, as a plain notice or, with `asRefusal`, as a refusal.
    bool acceptsPrize() const;
    bool acceptsOffer(bool asRefusal = false) const;
    // Takes in a young animal. Paying for it and telling the server is up to the caller.
    void addNewAnimal(int itemId, int character);
    // Keeps an animal of the house for the time the house is on the map.
    void setHarvest(QVIsoNewAnimal* animal);
    // Whether the animal dialog must stay open when it would close; every tap clears it.
    bool getNeedStopClose() const { return m_needStopClose; }

    using QVIsoPetHouse::checkOver;
    bool checkOver(int x, int y) const override;
    void onClick() override;
    void onDoubleClick() override;
    void onFingerOver() override {}
    void doToolUpAction(Node* dropped) override;
    void onGameTick() override;

private:
    void chooseTutorialAnimal();
    void playIdleAnimation();
    void playClickAnimation();

    std::vector<RefPtr<QVIsoNewAnimal>> m_harvestList;
    bool m_needStopClose = false;
    RefPtr<QVNewAnimalHouseNode> m_houseNode;
    bool m_clickPlaying = false;
    std::vector<RefPtr<ParticleSystem>> m_melody;  // empty while it is silent
    int m_melodyTicks = 0;             // counted while a melody plays, and not reset when the next one starts
    mutable bool m_dragLatch = false;  // a dragged item is over the door, and has been reported once
};

}  // namespace Tolvane
