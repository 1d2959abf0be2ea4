#pragma once

#include <map>

#include "Map/GridPoint.h"

namespace Tolvane {

class QVEntity;
class QVIsoNewAnimal;
class QVIsoNewAnimalHouse;
class QVIsoPet;
class QVNewAnimal;
class QVPetBuilding;
class QVPetNode;
class QVTile;

// Looks after everything that walks about the farm by itself: pets, zoo animals and the herding dog. It makes their
// views, keeps them at the right depth among the buildings, sends hungry pets to eat, and remembers where the animals
// stood.
class PetManger : public Shared<PetManger> {
public:
    PetManger();
    ~PetManger() override;

    // For every farm that is shown, a friend's too.
    void start();
    void stop();
    // Forgets the views.
    void clear();
    // Forgets the player's own zoo animals, which otherwise outlast a visit.
    void clearMyPetData();

    // The load-game reply's "zooRate" and "zooUpdate"; anything but a dictionary is ignored.
    void initRate(Ref* table);
    void initUpdate(Ref* table);
    // What the zoo house needs for that level; empty when the server has not said.
    std::string getLevelupMaterial(int level) const;

    // Adding and removing. A text is an animal's entry in its house's record, which these leave to the caller.
    void addPet(std::string_view text, int index, QVPetBuilding* house);
    // None for an unknown animal.
    QVIsoNewAnimal* addNewAnimal(std::string_view text, int index, QVPetBuilding* house);
    void addHerdingdog();
    // Zoo animals only. On the own farm it also leaves its house, and those after it move up.
    void deletanimal(QVIsoPet* view);
    // The next animal to appear is the rainbow horse, which comes in at the gate.
    void setRainbowHorseFlag() { m_rainbowHorseArrives = true; }
    bool takeRainbowHorseFlag() { return std::exchange(m_rainbowHorseArrives, false); }

    // Who is there
    // The zoo animals of the farm on screen, the hindmost first.
    std::vector<QVIsoNewAnimal*> getMyPetArray() const;
    // Those of a breed that are free to play on a decoration.
    std::vector<QVIsoPet*> getCanPlayPetArray(std::string_view breed) const;
    int getHungryAniCount() const;
    // The zoo house on the map, if there is one.
    QVIsoNewAnimalHouse* getIsoNewAnimalHouse() const;
    // The animal that the tutorial points at. Unless one was set it is the first zoo animal, which is made to wait.
    QVIsoNewAnimal* getTApet();
    void setTaPet(QVIsoNewAnimal* view);

    // Chance
    // One of the animals that a record lists for a level from 1 to 4; 0 when there is none.
    static int randDifLevelItem(int animalId, int level);
    // A nature, 1 to 5.
    static int getAnimalPropertyType();

    // Calls the animals of one kind of house to a cell; with `harvestFirst`, only if none of them could be harvested.
    void whistleHouse(int houseItemId, int x, int y, bool harvestFirst);
    // The tiles that are given away as home spots since the last whistle.
    void addToHomePtarr(const QVTile* tile);
    bool isUsedTile(const QVTile* tile) const;

    // Whether the next tick stores where the animals stand.
    bool getNeedRecord() const { return m_needRecord; }
    void setNeedRecord(bool need) { m_needRecord = need; }

    // Move mode
    void setMoveableState(QVIsoNewAnimal* view);
    void cancelMoveableState(QVIsoNewAnimal* view);

    // Mating
    bool getIsMating() const { return m_isMating; }
    void setIsMating(bool mating) { m_isMating = mating; }
    // Of the latest mating: the chosen mate, which is always the player's own; the one that was tapped; their young.
    QVIsoNewAnimal* getpet1() const { return m_pet1; }
    QVIsoNewAnimal* getpet2() const { return m_pet2; }
    QVIsoNewAnimal* getbron() const { return m_bron; }
    void setpet1(QVIsoNewAnimal* view);
    void setpet2(QVIsoNewAnimal* view);
    void setbron(QVIsoNewAnimal* view);
    std::vector<RefPtr<QVNewAnimal>> getMatablePetArray(std::string_view breed, std::string_view ownPetId) const;
    // Brings the two together; on a friend's farm the mate comes as a guest. Nothing while another pair mates.
    void breed(QVIsoNewAnimal* asking, QVNewAnimal* mate);
    // The views report that a partner has arrived, and that the birth is over.
    void runCompleteCallBack();
    void bornCompleteCallBack();
    // Draws the young of two animals from "zooRate"; 0 when none can be drawn.
    int useRategGetAnimalId(int firstId, int secondId) const;
    // The animal that the circus gives away.
    int calFreeAnimalId() const;

private:
    // Builds the view for the record, puts it on the map and registers it.
    void putOnMap(QVIsoPet* view, QVEntity* record);

    void onGameTick();
    void playAnimalSounds();
    void feedHungryPets();
    Dictionary* getEatBuilding(QVIsoPet& view);
    void onEnterFrame();

    // PetMangerMating.cpp
    QVIsoNewAnimal* findView(const QVNewAnimal& animal) const;
    void runToMate(QVIsoNewAnimal* partner, QVIsoNewAnimal* asking);
    void mateCompleteCallBack();
    int calLittleAnimalId() const;
    void giveBirth(int animalId, int character);
    void payForMating();
    void reportMating(int animalId, int character);
    void onMerchantsBack();
    void showAnimalBook();

    void initAniLocDic();
    void storePositions() const;

    std::vector<RefPtr<QVIsoPet>> m_petArray;       // every view on the map
    std::vector<RefPtr<QVNewAnimal>> m_myPetArray;  // the player's own zoo animals
    WeakPtr<QVIsoNewAnimal> m_taPet;
    std::vector<GridPoint> m_homePtarr;
    bool m_isStarted = false;
    bool m_rainbowHorseArrives = false;

    RefPtr<Dictionary> m_zooRate;
    RefPtr<Dictionary> m_zooUpdate;
    bool m_isMating = false;
    int m_arrivals = 0;
    RefPtr<QVIsoNewAnimal> m_pet1;
    RefPtr<QVIsoNewAnimal> m_pet2;
    RefPtr<QVIsoNewAnimal> m_bron;
    RefPtr<QVPetNode> m_mateEffect;

    // Seconds
    int m_dogSoundWait;
    int m_rabbitSoundWait;
    int m_tickCount = 0;  // since the positions were stored

    bool m_needRecord = false;
    std::map<int, GridPoint> m_aniLocDic;  // by index in the house, as the app found them stored
};

}  // namespace Tolvane
