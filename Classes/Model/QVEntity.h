#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVActivityGarbageDefault;
class QVBuildingDefault;
class QVGarbageDefault;
class QVItemDefault;

// The record of one object on a farm. It neither draws nor talks to the server: its map view changes the fields as
// the player acts and sends the command. Fields named like the server's keys hold those keys; times are seconds of
// game time.
class QVEntity : public Ref {
public:
    enum class BuildingState {
        Constructing,
        ConstructionComplete,
        ReadyToHarvest,
        None,
        WaitingToProduce,
        Producing,
        ProducingPastHalf,
        Withered,
    };

    // One product of a workshop, or one wish of the well.
    struct ProducingInfo {
        std::string itemId;
        int time = 0;   // when a product starts, or when a wish is granted
        int index = 0;  // the position in the work-info text
        int count = 0;  // wishes only
    };

    QVEntity();
    ~QVEntity() override;

    // Reads the server's description. An absent number becomes 0; an absent text stays.
    virtual void setData(const Dictionary* data);

    // The build state. setState() derives it from the questions below, which the kinds answer.
    virtual void setState();
    virtual void setBuildingState(BuildingState newState);
    BuildingState getBuildState() const { return buildState; }

    virtual bool isPlaced() { return false; }
    virtual bool isConstructing() { return false; }
    virtual bool isConstructionComplete() { return false; }
    virtual bool isWaittingProducing() { return false; }
    virtual bool isProducing();
    virtual bool isProductingHalfPassed() { return false; }
    virtual bool isWithered() { return false; }
    virtual bool isReadyToHarvest() { return false; }
    bool canProducing() const { return false; }

    const std::string& getWorkInfo() const { return workInfoText; }

    // Static records; the database owns them.
    const QVBuildingDefault* buildingRecord = nullptr;
    const QVGarbageDefault* garbageRecord = nullptr;
    const QVActivityGarbageDefault* activityGarbageRecord = nullptr;
    const QVItemDefault* plantRecord = nullptr;  // the crop on a field

    // Identity and place.
    int gameuid = 0;
    int dataid = -1;  // negative until the server has confirmed the object
    int itemid = 0;
    int iso_x = 0;
    int iso_y = 0;
    int sizeX = 1;  // the cells in which a visitor can be tapped
    int sizeY = 1;
    std::string direction;  // "1" is mirrored
    int place_time = 0;
    int state = 0;        // 1 for a decoration in storage
    int movingstate = 0;  // 0 for a field in storage

    // Fields and fruit trees.
    int plant_id = 0;
    int plant_time = 0;
    int harvest_time = 0;
    int harvest_cnt = 0;
    std::string harvest_state;  // a "1" for each picked fruit slot, joined by commas
    int helped_uid = 0;
    int helped_state = 0;
    bool targeted = false;  // a thief monkey is at work on it

    // Workshops and the wishing well.
    int level = 0;  // 0 until the building is opened
    int lv = 0;     // stars
    int use_time = 0;
    int grids = 0;             // places in the queue
    std::string work_info;     // the queue as the server sent it
    std::string workInfoText;  // the queue from which the two lists were made
    std::vector<ProducingInfo> finishedList;
    std::vector<ProducingInfo> producingList;

    // Animal houses.
    std::string pet1;
    std::string pet2;
    std::string pet3;
    std::string feed_info;  // one text an animal, joined by commas
    int food_count = 0;
    std::string reserve1;  // a zoo house's messages from friends

    // Tap-for-reward animals.
    int appearTime = 0;  // device seconds; also the animal's key
    std::string animalName;

    BuildingState previousBuildState = BuildingState::None;
    BuildingState buildState = BuildingState::None;

protected:
    BuildingState producingState();
};

// Kinds that add nothing.
class QVPasture : public QVEntity {};
class QVDecoration : public QVEntity {};
class QVPlayerChest : public QVEntity {};

}  // namespace Tolvane
