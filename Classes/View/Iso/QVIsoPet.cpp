/*
 * Moves a pet about the farm as a state machine: m_state says what it is doing, and the end of
 * each walk or idle loop comes to onEventHandler, which picks the next step from it. While free,
 * it strolls, runs or idles around its own cell; an errand sets another state and a goal, such as
 * the house, a bowl or a toy. A meal runs from a reserved bowl through eating to sleep, which
 * makes the pet ready for harvest, and a click then collects and sets it roaming again. The cells
 * it occupies are remembered, so that they can be released after it has moved.
 */
#include "View/Iso/QVIsoPet.h"

#include <algorithm>

#include "Controller/PetManger.h"
#include "Controller/QVCircusManager.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Map/QVTileManager.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Model/ReadFields.h"
#include "Net/QVNetCommand.h"
#include "Util/QVStaticData.h"
#include "Util/Reward.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoPetHouse.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

constexpr int kWalkSpeed = 75;
constexpr int kRunSpeed = 150;
constexpr float kShareOfWalks = 0.6f;
constexpr int kRoamingReach = 15;
constexpr int kTargetTries = 30;
// Limits the search around the house, and is also handed to roamTo.
constexpr int kLastRing = 11;

// The feet stand this far below the cell's top corner.
constexpr float kFootDrop = 32;
constexpr float kHitMargin = 10;

constexpr GridPoint kCircusCell{26, 12};
constexpr GridPoint kMysteryBoxCell{12, 10};
constexpr GridPoint kGateCell{24, 9};
constexpr GridPoint kOffTheMap{60, 90};
constexpr int kMysteryBoxOpened = 2;

constexpr int kHarvestTimeField = 2;

QVGameIsoStageLayer* stage() {
    return QVGameController::shared()->getIsoStage();
}

}  // namespace

QVIsoPet::QVIsoPet() : m_speed(kWalkSpeed) {
    setClassName("QVIsoPet");
}

QVIsoPet::~QVIsoPet() = default;

// The order matters: the skin must exist before a pose can play, and the pet must stand on its
// cell before it roams, since its targets are measured from there.
void QVIsoPet::initData(QVEntity* record) {
    QVIsoEntity::initData(record);
    buildSkin();
    m_skin->setPositionY(-kFootDrop);
    constructor();
    initTiles();
    sleepOrRoam();
}

// Without an end callback, or it would stroll off from under the finger.
void QVIsoPet::initCursor(int itemId) {
    auto* record = make<QVPet>();
    record->setanimalItem(itemId);
    QVIsoEntity::initData(record);
    buildSkin();
    initSkin();
    play(Pose::Idle);
}

void QVIsoPet::buildSkin() {
    m_skin = QVPetNode::create();
    setSkinNode(m_skin);
}

void QVIsoPet::dispose() {
    dropPath();
    QVIsoEntity::dispose();
}

// Null when there is no model or it isn't a pet.
QVPet* QVIsoPet::getanimalItem() const {
    return dynamic_cast<QVPet*>(getModel());
}

const QVAnimalDefault* QVIsoPet::getAnimalRecord() const {
    const QVPet* pet = getanimalItem();
    return pet ? pet->animalRecord : nullptr;
}

// Without an animal record nothing plays, and the end callback isn't passed on either.
void QVIsoPet::play(Pose pose, Callback* onEnd) {
    if (const QVAnimalDefault* animal = getAnimalRecord())
        m_skin->setState(getState(), animal->name, pose, true, onEnd);
}

// The first place that applies wins: where the pet has just arrived, then the cell in its record,
// then a tile near its house. The cell (0, 0) counts as no cell at all. If no tile is found, it
// stands one cell before the house's corner on both axes, so (19, 13) for a corner at (20, 14).
void QVIsoPet::constructor() {
    if (const auto cell = takeArrivalCell()) return standOn(*cell);
    if (getCell() != GridPoint{}) return standOn(getCell());
    const QVRect house = getHouseRect();
    const QVTile* tile = findTileAround(house, kLastRing, true);
    standOn(tile ? tile->getCell() : house.corner() - GridPoint{1, 1});
}

// An animal that was just won or bought appears where it came from.
std::optional<GridPoint> QVIsoPet::takeArrivalCell() {
    // Calling this may use up a mark, so it must run just once for each pet placed. The first
    // match returns at once and leaves the later marks for another pet.
    if (QVCircusManager::shared()->takePlacementFlag()) return kCircusCell;
    if (QVStaticData::shared()->getChanceToOpenMys() == kMysteryBoxOpened) return kMysteryBoxCell;
    if (int& marker = gameSession()->newPetMarker; marker == QVGameSession::kPetArrivesAtGate) {
        // Cleared so that the next pet doesn't appear at the gate as well.
        marker = 0;
        return kGateCell;
    }
    if (PetManger::shared()->takeRainbowHorseFlag()) return kGateCell;
    return stage()->takePetDropCell();
}

void QVIsoPet::standOn(GridPoint cell) {
    moveToGrid(cell.x, cell.y);
    setPositionByModel();
}

QVRect QVIsoPet::getHouseRect() const {
    const QVPetBuilding* house = getanimalItem()->house;
    // An empty rectangle stands for a pet without a house.
    if (!house || !house->buildingRecord) return {};
    return {house->iso_x, house->iso_y, house->buildingRecord->grid.width, house->buildingRecord->grid.height};
}

void QVIsoPet::toResetAction() {
    stop(false);
    sleepOrRoam();
}

void QVIsoPet::sleepOrRoam() {
    // A friend's pet roams even when it is ready, in keeping with onClick, which ignores clicks
    // there.
    !isOnFriendsFarm() && getanimalItem()->isHarvestable() ? sleep() : runFree();
}

void QVIsoPet::runFree(Move move) {
    if (move == Move::Any) {
        const float draw = Random::unit();
        // A draw of 0.75 runs, 0.3 walks and 0.6 itself still walks. Only a draw of 0 idles, and
        // right after an idle spell it runs instead, so that two don't follow each other by
        // chance.
        move = draw > kShareOfWalks ? Move::Run : draw > 0 ? Move::Walk : m_lastWasIdle ? Move::Run : Move::Idle;
    }
    if (move == Move::Idle) return idle();
    // The pace has to be set before roamTo starts the walk.
    move == Move::Run ? setPace(Pose::Run, kRunSpeed) : setPace(Pose::Walk, kWalkSpeed);

    const QVTile* tile = nullptr;
    // Random targets may have no usable tile. After 30 misses the tile is still null, and roamTo
    // is called all the same.
    for (int tries = 0; tries < kTargetTries && !tile; ++tries) tile = tileAt(runFreeTarget());
    roamTo(tile, kLastRing);
}

Point QVIsoPet::runFreeTarget() {
    return getCell().getCCPoint() + Point{randomOffset(kRoamingReach), randomOffset(kRoamingReach)};
}

void QVIsoPet::runToHouse(int x, int y) {
    // Only a roaming pet follows; one that eats, sleeps or mates is left alone.
    if (m_state != RUNFREE) return;
    const QVRect house = getHouseRect();
    // The place comes from the caller and only the size from the pet's record. With no tile beside
    // the house, the pet heads for the given cell itself.
    const QVTile* tile = getPositionAround({x, y, house.width, house.height}, 1, false);
    runErrand(RUNHOUSE, kRunSpeed, tile ? tile->getCell() : GridPoint{x, y});
}

bool QVIsoPet::runToEat(QVIsoPetHouse* house, int bowl) {
    if (!house || m_state == RUNEAT || m_state == RUNTOPLAY) return false;
    // The bowl is reserved before the pet sets off, so it is marked as taken during the whole run.
    // A refused call returns earlier and leaves the bowl as it was.
    house->changeBowState(bowl, QVIsoPetHouse::BowlChange::Reserved);
    m_eatingHouse = house;
    m_bowl = bowl;

    GridPoint cell = QVMap::openGlToGrid(stage()->convertToNodeSpace(house->getBowPoint(bowl)));
    // The bowl's point may convert to a cell beyond the usable map, and the tile lookup below
    // needs one within it. The upper limits are exclusive, hence the minus one.
    cell.x = std::clamp(cell.x, QVMap::MAPTILE_AVAILABLE_MIN_X, QVMap::MAPTILE_MAX_X - 1);
    cell.y = std::clamp(cell.y, QVMap::MAPTILE_AVAILABLE_MIN_Y, QVMap::MAPTILE_MAX_Y - 1);
    const QVIsoEntity* owner = QVTileManager::shared()->getTile(cell)->getOwner();
    // A bowl can lie on a cell of the pet's own house. The goal then moves one cell on along both
    // axes, from (10, 10) to (11, 11).
    if (owner && owner->getModel() == getanimalItem()->house.get()) cell = cell + GridPoint{1, 1};
    runErrand(RUNEAT, kRunSpeed, cell);
    return true;
}

void QVIsoPet::startEating() {
    // The end of the eating pose leads straight to sleep, without passing through onEventHandler.
    play(Pose::Eat, Callback::create(this, &QVIsoPet::sleep));
    m_skin->setScaleX(-1);
    if (m_eatingHouse) m_eatingHouse->changeBowState(m_bowl, QVIsoPetHouse::BowlChange::BeingEaten);
}

void QVIsoPet::sleep() {
    // A pet that was already ready when it was placed comes here without a bowl. Forgetting the
    // house afterwards keeps a later sleep from emptying the same bowl again.
    if (m_eatingHouse) m_eatingHouse->changeBowState(m_bowl, QVIsoPetHouse::BowlChange::Emptied);
    m_eatingHouse = nullptr;
    play(Pose::Sleep);
    getanimalItem()->eatFood();
    m_state = READYHARVEST;
}

// The pet is put on the cell at once and doesn't walk there. A repeated call changes nothing while
// it is still in this state.
void QVIsoPet::runToMate(int x, int y) {
    if (m_state == RUNMATE) return;
    m_state = RUNMATE;
    standOn({x, y});
    stop(true);
}

void QVIsoPet::endMate() {
    // A guest leaves for a cell off the map, and on arrival onEventHandler has it deleted.
    if (m_isGuest) return runErrand(GOHOME, kRunSpeed, kOffTheMap);
    m_state = RUNFREE;
    runFree();
}

// The end of a walk, or of an idle loop.
void QVIsoPet::onEventHandler() {
    // States not listed here, such as READYHARVEST and MATEING, let the event pass, so the pet
    // stays as it is until something else moves it on.
    if (m_state == RUNFREE) {
        runFree();
    } else if (m_state == WAITCLICK || m_state == MOVING_STATE) {
        runFree(Move::Idle);
    } else if (m_state == RUNHOUSE) {
        // Without this change every later idle loop would count as another arrival at the house.
        m_state = RUNFREE;
        runFree(Move::Idle);
    } else if (m_state == RUNMATE) {
        // Set before the call, so that a state set during it isn't overwritten.
        m_state = MATEING;
        PetManger::shared()->runCompleteCallBack();
    } else if (m_state == RUNEAT) {
        startEating();
    } else if (m_state == RUNTOPLAY) {
        startPlaying();
    } else if (m_state == GOHOME) {
        // This must stay the last step, as the pet may not outlive it.
        PetManger::shared()->deletanimal(this);
    }
}

// A lifted decoration is not among the stage's views.
QVIsoDecoration* QVIsoPet::getInteractionBuilding() const {
    std::vector<QVIsoEntity*> views = stage()->getEntitiesByItemId(m_interactionDecId);
    views.insert(views.begin(), stage()->getMovingEntity());
    for (QVIsoEntity* view : views) {
        // Both ids are compared, because several decorations can share an item id. The first entry
        // is null while nothing is being moved.
        if (view && view->getItemId() == m_interactionDecId && view->getModel()->dataid == m_interactionDecDataId)
            return dynamic_cast<QVIsoDecoration*>(view);
    }
    return nullptr;
}

void QVIsoPet::startPlaying() {
    const QVIsoDecoration* toy = getInteractionBuilding();
    // The toy may have been removed or taken by another pet during the run, in which case this one
    // goes back to roaming.
    if (toy && !toy->getIsDoingInteraction()) return startInteractionJump();
    m_state = RUNFREE;
    runFree();
}

void QVIsoPet::onClick() {
    if (isOnFriendsFarm()) return;
    if (m_state == READYHARVEST) {
        // showHarvest leaves the READYHARVEST state before the command goes out, so a second quick
        // click only makes the pet run and can't harvest again.
        showHarvest();
        doHarvestCommand();
        runFree();
    } else if (m_state == RUNFREE) {
        stop(false);
        runFree(Move::Run);
    }
}

void QVIsoPet::showHarvest() {
    m_state = RUNFREE;
    getanimalItem()->harvest();
    // The experience flies at once, while the random rewards have to wait for the reply.
    flyReward(Reward::amount(Reward::kExp, getAnimalRecord()->output_exp));
}

void QVIsoPet::doHarvestCommand() {
    Dictionary* entry = Dictionary::create();
    // The house's id and the pet's index together name the pet, and harvestCallBack looks for the
    // same pair in the reply.
    entry->set("dataid", Integer::create(getanimalItem()->house->dataid));
    entry->set("pet_index", Integer::create(getModel()->dataid));
    Array* pets = Array::create();
    pets->add(entry);
    QVNetCommand::create("building/PetHarvest")
        ->add("harvest_pets", pets)
        ->onSuccess(this, &QVIsoPet::harvestCallBack)
        ->send();
}

void QVIsoPet::harvestCallBack(QVNetResult* result) {
    if (!result) return;
    for (const Dictionary* find : result->reply().section("rand_reward").dictionaries()) {
        if (find->contains("item_id") && find->contains("num"))
            flyReward(Reward::item(find->text("item_id"), find->intValue("num")));
    }
    // The rewards above don't depend on the pet, so they fly even if its record is gone by now.
    QVPet* pet = getanimalItem();
    if (!pet) return;
    for (const Dictionary* entry : result->reply().section("harvest_result").dictionaries()) {
        const std::string& status = entry->text("pet_status");
        const bool isMine =
            entry->intValue("dataid") == pet->house->dataid && entry->intValue("pet_index") == pet->dataid;
        // The time is the third part of the status, so "a:b:1200" gives 1200. A status of "false"
        // leaves the pet's time alone.
        if (isMine && status != "false") pet->setupdatetime(numberAt(splitText(status, ':'), kHarvestTimeField));
    }
}

QVRect QVIsoPet::getIsoRect() const {
    const QVAnimalDefault* animal = getAnimalRecord();
    if (!animal) return QVIsoEntity::getIsoRect();
    return {getModel()->iso_x, getModel()->iso_y, animal->grid.width, animal->grid.height};
}

bool QVIsoPet::checkOver(int x, int y) const {
    if (!m_skin) return false;
    // The margin is added on both sides but only once in height, since the box starts at the feet.
    // For a skin of 80 by 60 at (200, 300), it runs from 150 to 250 across and from 268 to 338
    // upward.
    const Size size{m_skin->getWidth() + 2 * kHitMargin, m_skin->getHeight() + kHitMargin};
    const Point feet = getPosition() - Point{0, kFootDrop};
    if (Rect{feet - Point{size.width / 2, 0}, size}.contains(QVMap::gridToOpengl(x, y))) return true;
    // A small animal that was stopped in mid-step covers no cell's corner.
    const auto isUnder = [x, y](Point point) { return QVMap::openGlToGrid(point) == GridPoint{x, y}; };
    return isUnder(feet) || isUnder(getPosition()) || isUnder(feet + Point{0, size.height / 2});
}

bool QVIsoPet::isInViewPort() {
    if (m_skin) {
        const Size size{m_skin->getWidth(), m_skin->getHeight()};
        // The pet moves, so its box is renewed before each test by the base class.
        setDisplayContentRect({getPosition() - Point{size.width / 2, kFootDrop}, size});
    }
    return QVIsoEntity::isInViewPort();
}

// The picture from the shop has no house, and must leave no trace on the tiles.
void QVIsoPet::setMapTileOwnership() {
    if (!getanimalItem() || !getanimalItem()->house) return;
    const QVRect area = getIsoRect();
    // The far edges are exclusive: a pet of 2 by 1 at (5, 7) takes (5, 7) and (6, 7). Only cells
    // that have a tile are remembered, so clearTiles can use each one without a test.
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            QVTile* tile = QVTileManager::shared()->getTile(x, y);
            if (!tile) continue;
            tile->addPet(this);
            m_tilesUnder.push_back({x, y});
        }
    }
}

void QVIsoPet::clearTiles() {
    // The remembered cells are used because the pet's own cell may have changed since. Emptying
    // the list in the same step makes a second call harmless.
    for (const GridPoint cell : std::exchange(m_tilesUnder, {}))
        QVTileManager::shared()->getTile(cell)->deletePet(this);
}

}  // namespace Tolvane
