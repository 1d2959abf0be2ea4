#pragma once

#include <deque>
#include <optional>

#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVPetNode.h"

namespace Tolvane {

class QVAnimalDefault;
class QVIsoDecoration;
class QVIsoPetHouse;
class QVPet;
class QVTile;

// A pet that roams the farm: it runs to a filled bowl when hungry, eats, and sleeps until a tap harvests it. It stands
// on tiles without owning them, and its record's cell is where the current step ends. PetManger makes and directs it.
class QVIsoPet : public QVIsoEntity {
public:
    // What the pet is about; see getPetState().
    static constexpr std::string_view READYHARVEST = "readyHarvest";
    static constexpr std::string_view RUNFREE = "runFree";
    static constexpr std::string_view RUNEAT = "runToEat";
    static constexpr std::string_view RUNHOUSE = "runhouse";
    static constexpr std::string_view WAITCLICK = "waitclick";
    static constexpr std::string_view RUNMATE = "runmate";
    static constexpr std::string_view MATEING = "mateing";
    static constexpr std::string_view GOHOME = "gohome";
    static constexpr std::string_view RUNTOPLAY = "runToPlay";
    static constexpr std::string_view MOVING_STATE = "moving_state";
    static constexpr std::string_view EAT = "eat";

    using Pose = QVPetNode::State;
    // What to do next while roaming.
    enum class Move { Any, Walk, Run, Idle };

    static QVIsoPet* create() { return make<QVIsoPet>(); }
    QVIsoPet();
    ~QVIsoPet() override;

    // Takes a QVPet, builds the picture, finds a cell and sets off.
    void initData(QVEntity* record) override;
    // Makes it the picture of a pet that is dragged out of the shop.
    void initCursor(int itemId);
    void dispose() override;
    // Both are none once disposed.
    QVPet* getanimalItem() const;
    const QVAnimalDefault* getAnimalRecord() const;
    GridPoint getCell() const { return getIsoRect().corner(); }

    // State
    std::string_view getPetState() const { return m_state; }
    // One of the constants above.
    void setPetState(std::string_view state) { m_state = state; }
    // A selected zoo animal only idles.
    bool getIsSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    // False holds a zoo animal in place. Whether the player may lift it is canMove().
    bool getCanMove() const { return m_canMove; }
    void setCanMove(bool canMove) { m_canMove = canMove; }
    // A guest on a friend's farm leaves the map once the mating is over.
    void setIsGuest(bool guest) { m_isGuest = guest; }

    // The picture
    // The prefix of its animations' names.
    virtual std::string getState() const { return {}; }
    // Loops the animation; see QVPetNode::setState() for the callback.
    void play(Pose pose, Callback* onEnd = nullptr);

    // Orders
    virtual void runFree(Move move = Move::Any);
    void toResetAction();
    virtual void runToHouse(int x, int y);
    // False when it is on another errand.
    bool runToEat(QVIsoPetHouse* house, int bowl);
    virtual void sleep();
    virtual void runToPlay(const std::string& /*decorationId*/, int /*dataId*/) {}
    // Jumps to the cell and reports to PetManger::runCompleteCallBack().
    void runToMate(int x, int y);
    void endMate();
    // Halts on the cell under it; `raiseEvent` counts that as the arrival.
    void stop(bool raiseEvent);

    // Harvest
    bool canHarvest() const { return m_state == READYHARVEST; }
    void onClick() override;
    void harvestCallBack(QVNetResult* result) override;

    // Its place on the map
    QVRect getIsoRect() const override;
    using QVIsoEntity::checkOver;
    bool checkOver(int x, int y) const override;
    bool isInViewPort() override;
    bool canSleep() const override { return false; }  // it measures itself at every visit
    void setMapTileOwnership() override;
    void clearTiles() override;

protected:
    using Tiles = std::vector<QVTile*>;

    // The first placement.
    virtual void constructor();
    void standOn(GridPoint cell);
    QVRect getHouseRect() const;
    QVPetNode* getPetNode() const { return m_skin; }

    // Choosing where to go
    // A random spot to roam to, in cells.
    virtual Point runFreeTarget();
    // A random walkable tile of the ring at that distance around the area; none when there is none.
    virtual QVTile* getPositionAround(const QVRect& area, int ring, bool farSidesFirst);
    // Tries the rings 1, 3, 5 and so on.
    QVTile* findTileAround(const QVRect& area, int lastRing, bool farSidesFirst);
    // The walkable tiles of a ring's two sides towards the viewer, `depth` lines deep, and of the two others.
    static Tiles farSidesOf(const QVRect& area, int ring, int depth = 1);
    static Tiles nearSidesOf(const QVRect& area, int ring);
    static QVTile* anyOf(const Tiles& tiles);
    static QVTile* tileAt(Point spot);
    // Up to `reach` either way.
    static float randomOffset(int reach);

    // Going there. Speeds are points a second.
    void setPace(Pose pose, int speed);
    void idle(Pose pose = Pose::Idle);
    bool lastWasIdle() const { return m_lastWasIdle; }
    // Walks to the tile, or a little way when something stands on it; idles when neither can be done.
    void roamTo(const QVTile* tile, int lastRing);
    // Runs all the way, even over what is in the way.
    void runErrand(std::string_view state, int speed, GridPoint target);
    // Ends the walk where it is, without changing the record.
    void dropPath();

    // Playing on a decoration: its item id and data id, 0 when none
    int getInteractionDecId() const { return m_interactionDecId; }
    void setInteractionDecId(int itemId) { m_interactionDecId = itemId; }
    int getInteractionDecDataId() const { return m_interactionDecDataId; }
    void setInteractionDecDataId(int dataId) { m_interactionDecDataId = dataId; }
    QVIsoDecoration* getInteractionBuilding() const;
    virtual void startInteractionJump() {}

    virtual void showHarvest();

private:
    void buildSkin();
    void sleepOrRoam();
    std::optional<GridPoint> takeArrivalCell();
    void doHarvestCommand();

    void walkToGrid(GridPoint cell);
    void calculateNextMovement();
    void travelToGrid(GridPoint cell);
    void tweenToGrid(GridPoint cell);
    void updateDirection(GridPoint step);
    void onEventHandler();
    void idleOver() { onEventHandler(); }
    void startEating();
    void startPlaying();

    RefPtr<QVPetNode> m_skin;
    std::string_view m_state = RUNFREE;
    bool m_isGuest = false;
    bool m_isSelected = false;
    bool m_canMove = true;
    std::vector<GridPoint> m_tilesUnder;

    int m_speed;
    bool m_lastWasIdle = false;
    std::deque<GridPoint> m_path;
    std::optional<GridPoint> m_target;  // of an errand

    WeakPtr<QVIsoPetHouse> m_eatingHouse;
    int m_bowl = 0;
    int m_interactionDecId = 0;
    int m_interactionDecDataId = 0;
};

}  // namespace Tolvane
