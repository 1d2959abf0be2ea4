/*
 * Keeps the walking animals of the farm on screen in one list of views, which putOnMap fills and
 * clear empties. Two scheduled calls drive it between start and stop: onGameTick, once a second,
 * plays sounds, feeds pets and stores positions on the own farm, while onEnterFrame sets the
 * drawing order on a friend's farm too. The player's own zoo animals are kept in a second list, of
 * records, which clear leaves alone. Stored positions are read once, in the constructor, and given
 * to own zoo animals as they are added.
 */
#include "Controller/PetManger.h"

#include <algorithm>
#include <optional>

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Map/QVTile.h"
#include "Model/ItemId.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/NodeCast.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/QVStaticData.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoHerdingDog.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/ViewLayer.h"

namespace Tolvane {

namespace {

constexpr float kDepthStepSeconds = 1.0f / 24;
constexpr int kSecondsBetweenStores = 10;
constexpr int kNatures = 5;
constexpr int kMoveMarkTag = 100;
// Lies below 0, so that a thing found at depth 0 can be told from nothing found.
constexpr int kNoDepth = -1;

QVGameIsoStageLayer* stage() {
    return QVGameController::shared()->getIsoStage();
}

int drawDogSoundWait() {
    return Random::between(30, 89);
}

// A pet whose time has run out still counts as fed while its product waits to be collected.
bool isHungry(QVPet& pet) {
    return pet.getRemainHarvestTime() == 0 && !pet.hasProduct;
}

// A pet without a house gives 0.
int houseKindOf(const QVIsoPet& view) {
    const QVPetBuilding* house = view.getanimalItem()->house;
    return house ? house->itemid : 0;
}

// What a pet can be in front of; gathered once a step, not once a pet. Nothing but the pets moves in a step, so a
// linked decoration's test is taken apart once as well: a farm with many fences asks it a hundred times as often.
struct Obstacle {
    GridPoint corner;
    int depth;
    std::optional<QVIsoDecoration::Front> linked;
};

std::vector<Obstacle> visibleObstacles() {
    std::vector<Obstacle> obstacles;
    for (Node* child : ViewLayer::wakefulChildren(*stage()->getBuildingLayer())) {
        auto* view = nodeCast<QVIsoEntity>(child);
        // Pets are left out because onEnterFrame orders them among themselves by sorting.
        if (!view || !view->isVisible() || nodeCast<QVIsoPet>(view)) continue;
        const auto* linked = view->isLinkIso() ? nodeCast<QVIsoDecoration>(view) : nullptr;
        obstacles.push_back(
            {view->getIsoRect().corner(), view->getZOrder(), linked ? std::optional(linked->front()) : std::nullopt});
    }
    return obstacles;
}

// The depth of the foremost thing that stands behind the footprint.
int depthInFrontOf(const std::vector<Obstacle>& obstacles, const QVRect& footprint) {
    // A footprint of 1 by 1 at 5,5 gives 6,6, so a plain obstacle with its corner at 5,5 lies
    // behind it and one at 6,5 does not.
    const GridPoint far{footprint.x + footprint.width, footprint.y + footprint.height};
    int best = kNoDepth;
    for (const auto& [corner, depth, linked] : obstacles) {
        if (linked ? linked->covers(far.x, far.y) : corner.x < far.x && corner.y < far.y && depth > best) best = depth;
    }
    return best;
}

}  // namespace

PetManger::PetManger()
    : m_mateEffect(QVPetNode::create()),
      m_dogSoundWait(drawDogSoundWait()),
      m_rabbitSoundWait(Random::between(90, 149)) {
    initAniLocDic();
}

PetManger::~PetManger() = default;

void PetManger::start() {
    // The loop runs over a copy that holds its own references, so a view may leave m_petArray
    // during the call.
    for (QVIsoPet* view : std::vector(m_petArray)) view->toResetAction();
    // A second start without a stop resets the animals' actions but does not schedule the two
    // calls again.
    if (std::exchange(m_isStarted, true)) return;
    m_tickCount = 0;
    m_needRecord = false;
    Scheduler::shared()->schedule(this, &PetManger::onGameTick, 1);
    Scheduler::shared()->schedule(this, &PetManger::onEnterFrame, kDepthStepSeconds);
}

void PetManger::stop() {
    m_mateEffect->removeFromParent();
    m_isStarted = false;
    Scheduler::shared()->unschedule(this, &PetManger::onGameTick);
    Scheduler::shared()->unschedule(this, &PetManger::onEnterFrame);
    clear();
}

void PetManger::clear() {
    m_isMating = false;
    m_taPet = nullptr;
    m_petArray.clear();
}

void PetManger::clearMyPetData() {
    m_myPetArray.clear();
}

void PetManger::initRate(Ref* table) {
    if (auto* rates = dynamic_cast<Dictionary*>(table)) m_zooRate = rates;
}

void PetManger::initUpdate(Ref* table) {
    if (auto* materials = dynamic_cast<Dictionary*>(table)) m_zooUpdate = materials;
}

std::string PetManger::getLevelupMaterial(int level) const {
    return Dictionary::orEmpty(m_zooUpdate).text(level);
}

void PetManger::putOnMap(QVIsoPet* view, QVEntity* record) {
    view->initData(record);
    view->initSkin();
    stage()->addIsoObject(view, ContainerTag::kBuilding, 0, false);
    m_petArray.emplace_back(view);
}

void PetManger::addPet(std::string_view text, int index, QVPetBuilding* house) {
    auto* pet = make<QVPet>();
    pet->setPet(text, index, house);
    // A text that yields no animal record puts nothing on the map.
    if (pet->animalRecord) putOnMap(QVIsoPet::create(), pet);
}

QVIsoNewAnimal* PetManger::addNewAnimal(std::string_view text, int index, QVPetBuilding* house) {
    auto* animal = make<QVNewAnimal>();
    animal->setNewAnimal(text, index, house);
    if (!animal->animalRecord) return nullptr;
    // Visits skip this block, so a friend's animals never enter the player's own list or take
    // positions stored for the own farm.
    if (!isOnFriendsFarm()) {
        m_myPetArray.emplace_back(animal);
        if (const auto stored = m_aniLocDic.find(index); stored != m_aniLocDic.end()) {
            animal->iso_x = stored->second.x;
            animal->iso_y = stored->second.y;
        } else {
            // An animal without a stored position makes the next tick on the own farm store them
            // all, instead of waiting for the tenth.
            m_needRecord = true;
        }
    }
    QVIsoNewAnimal* view = QVIsoNewAnimal::create();
    putOnMap(view, animal);
    return view;
}

void PetManger::addHerdingdog() {
    auto* dog = make<QVHerdingDog>();
    dog->setNewAnimal();
    if (dog->animalRecord) putOnMap(QVIsoHerdingDog::create(), dog);
}

void PetManger::deletanimal(QVIsoPet* view) {
    // These references keep the view and its record alive while the lists below let go of them.
    // Pets and the herding dog fail the cast and are left where they are.
    const RefPtr<QVIsoNewAnimal> leaving(dynamic_cast<QVIsoNewAnimal*>(view));
    const RefPtr<QVNewAnimal> animal(leaving ? leaving->getNewAnimal() : nullptr);
    if (!animal) return;
    std::erase(m_petArray, view);
    if (m_taPet == leaving.get()) m_taPet = nullptr;
    if (!isOnFriendsFarm()) {
        animal->getNewHouse()->removepet(animal->dataid);
        std::erase(m_myPetArray, animal.get());
        for (QVNewAnimal* other : m_myPetArray) {
            // An index is the animal's place in its house, so the gap must close: of 0, 1, 2 and
            // 3, removing 1 turns 2 into 1 and 3 into 2. Animals of other houses keep theirs.
            if (other->house.get() == animal->house.get() && other->dataid > animal->dataid) --other->dataid;
        }
    }
    activePlayer()->removeQVIsoEntity(view, true);
    // Positions are stored by index, and the indexes may just have shifted.
    m_needRecord = true;
}

std::vector<QVIsoNewAnimal*> PetManger::getMyPetArray() const {
    std::vector<QVIsoNewAnimal*> animals;
    for (QVIsoPet* view : m_petArray) {
        if (auto* animal = dynamic_cast<QVIsoNewAnimal*>(view)) animals.push_back(animal);
    }
    return animals;
}

std::vector<QVIsoPet*> PetManger::getCanPlayPetArray(std::string_view breed) const {
    std::vector<QVIsoPet*> players;
    // Without zoo animals of their own, the player gets an empty list whatever is on screen.
    if (m_myPetArray.empty()) return players;
    for (QVIsoPet* view : m_petArray) {
        if (view->getAnimalRecord()->breed == breed && view->getPetState() == QVIsoPet::RUNFREE)
            players.push_back(view);
    }
    return players;
}

int PetManger::getHungryAniCount() const {
    // Counts records, not views, so the own animals are counted during a visit as well.
    return static_cast<int>(std::ranges::count_if(m_myPetArray, [](QVPet* animal) { return isHungry(*animal); }));
}

QVIsoNewAnimalHouse* PetManger::getIsoNewAnimalHouse() const {
    if (!stage()) return nullptr;
    const std::vector<QVIsoEntity*> houses = stage()->getEntitiesByItemId(ItemId::kZooHouse);
    return houses.empty() ? nullptr : dynamic_cast<QVIsoNewAnimalHouse*>(houses.front());
}

QVIsoNewAnimal* PetManger::getTApet() {
    if (m_taPet) return m_taPet;
    const std::vector<QVIsoNewAnimal*> animals = getMyPetArray();
    if (animals.empty()) return nullptr;
    // The choice is not remembered: after onEnterFrame has sorted the list again, another animal
    // may be first. A caller that needs the same one later has to pass it to setTaPet.
    animals.front()->stopForGuide();
    return animals.front();
}

void PetManger::setTaPet(QVIsoNewAnimal* view) {
    m_taPet = view;
}

int PetManger::randDifLevelItem(int animalId, int level) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(animalId);
    if (!animal) return 0;
    const AttributeList* lists[] = {&animal->levels1Items, &animal->levels2Items, &animal->levels3Items,
                                    &animal->levels4Items};
    if (level < 1 || level > std::ssize(lists)) return 0;
    // Level 1 reads the first list and level 4 the last; the test above turns away levels such as
    // 0 and 5, which would index outside the array.
    return lists[level - 1]->intValue(Random::below(lists[level - 1]->count()));
}

int PetManger::getAnimalPropertyType() {
    // The cast drops the fraction: a draw of 0.5 gives 2.5, then 2, and so nature 3.
    return 1 + static_cast<int>(static_cast<float>(kNatures) * Random::unit());
}

void PetManger::whistleHouse(int houseItemId, int x, int y, bool harvestFirst) {
    m_homePtarr.clear();
    // A copy again, since the calls below act on the views and may change m_petArray.
    std::vector<RefPtr<QVIsoPet>> called = m_petArray;
    std::erase_if(called, [houseItemId](const QVIsoPet* view) { return houseKindOf(*view) != houseItemId; });

    // Decided once for the whole group: if one of three animals is ready, that one is clicked and
    // the other two stay where they are. Only when none is ready do all three run to the cell.
    const bool harvests = harvestFirst && std::ranges::any_of(called, &QVIsoPet::canHarvest);
    for (QVIsoPet* view : called) {
        if (!harvests) {
            view->runToHouse(x, y);
        } else if (view->canHarvest()) {
            view->onClick();
        }
    }
}

void PetManger::addToHomePtarr(const QVTile* tile) {
    m_homePtarr.push_back(tile->getCell());
}

bool PetManger::isUsedTile(const QVTile* tile) const {
    // Cells are compared, not tile pointers, so two tile objects for one cell count as the same
    // spot.
    return std::ranges::count(m_homePtarr, tile->getCell()) > 0;
}

void PetManger::setMoveableState(QVIsoNewAnimal* view) {
    view->stop(false);
    view->play(QVIsoPet::Pose::Idle);
    view->setPetState(QVIsoPet::MOVING_STATE);
    view->setCanMove(false);
    // Depth -1 puts the mark beneath the animal's other parts, and the tag lets
    // cancelMoveableState find it again.
    view->addChild(CommUtil::imageToSprite("aniMoveBg.png"), -1, kMoveMarkTag);
}

void PetManger::cancelMoveableState(QVIsoNewAnimal* view) {
    view->setPetState(QVIsoPet::RUNFREE);
    view->setCanMove(true);
    view->runFree();
    view->removeChildByTag(kMoveMarkTag);
}

void PetManger::onGameTick() {
    // Nothing below may run on a visit: it would send meals for a friend's pets and overwrite the
    // own farm's positions with those of the friend's animals.
    if (isOnFriendsFarm()) return;
    playAnimalSounds();
    feedHungryPets();
    // The count goes up before the test, so calls 1 to 9 after a store return here and the tenth
    // stores. A set m_needRecord skips the wait.
    if (++m_tickCount < kSecondsBetweenStores && !m_needRecord) return;
    m_tickCount = 0;
    m_needRecord = false;
    storePositions();
}

void PetManger::playAnimalSounds() {
    bool hasRabbit = false;
    for (QVIsoPet* view : m_petArray) {
        hasRabbit |= dynamic_cast<QVIsoNewAnimal*>(view) && view->getAnimalRecord()->breed == "rabbit";
        // The old value is tested and then lowered: a wait of 30 lets thirty ticks pass and barks
        // on the next. It runs only while a dog is on the map.
        if (dynamic_cast<QVIsoHerdingDog*>(view) && m_dogSoundWait-- < 1) {
            m_dogSoundWait = drawDogSoundWait();
            QVAudioEngine::shared()->playEffect("HerdingDog");
        }
    }
    // One countdown serves all rabbits, however many there are, and it stands still while there is
    // none, because the right side is then not evaluated.
    if (hasRabbit && m_rabbitSoundWait-- < 1) {
        m_rabbitSoundWait = Random::between(90, 119);
        QVAudioEngine::shared()->playEffect("Rabbit");
    }
}

// Zoo animals are fed by hand.
void PetManger::feedHungryPets() {
    Array* meals = Array::create();
    for (QVIsoPet* view : m_petArray) {
        QVPet& pet = *view->getanimalItem();
        if (dynamic_cast<QVIsoNewAnimal*>(view) || !isHungry(pet)) continue;
        if (Dictionary* meal = getEatBuilding(*view)) meals->add(meal);
    }
    // The meals of one tick travel in a single request, and a tick in which no pet found food
    // sends nothing.
    if (!meals->empty()) QVNetCommand::create("building/PetFeed")->add("feed_pets", meals)->send();
}

// Sends the pet to a filled bowl at any house of its kind, and gives the server's entry for that; else none.
Dictionary* PetManger::getEatBuilding(QVIsoPet& view) {
    for (QVIsoEntity* candidate : stage()->getEntitiesByItemId(houseKindOf(view))) {
        auto* house = dynamic_cast<QVIsoPetHouse*>(candidate);
        const std::optional<int> bowl = house ? house->toEattingBow() : std::nullopt;
        // The empty bowl must be ruled out first, as the call reads its value. If the pet cannot
        // run to this house, the next one is tried.
        if (!bowl || !view.runToEat(house, *bowl)) continue;
        Dictionary* meal = Dictionary::create();
        // This names the pet's own house, while target_id below names the house whose bowl it eats
        // from; the two can differ.
        meal->set("dataid", Integer::create(view.getanimalItem()->house->dataid));
        meal->set("pet_index", Integer::create(view.getModel()->dataid));
        meal->set("target_id", Integer::create(house->getModel()->dataid));
        return meal;
    }
    return nullptr;
}

// Of two pets at one depth the one set later is drawn in front, hence the sort.
void PetManger::onEnterFrame() {
    if (m_petArray.empty() || !stage()) return;
    // A larger sum of x and y is nearer the front. The sort is stable so that pets with equal sums
    // keep their order and do not swap from step to step.
    std::ranges::stable_sort(m_petArray, {},
                             [](const QVIsoPet* view) { return view->getModel()->iso_x + view->getModel()->iso_y; });
    const std::vector<Obstacle> obstacles = visibleObstacles();
    // With three pets the numbers start at -3 and reach -1 at most. They stay negative, yet rise
    // in sorted order.
    std::int64_t beforeAllOthers = -std::ssize(m_petArray);
    for (QVIsoPet* view : m_petArray) {
        if (!view->isVisible()) continue;
        // A step moves the record to the next cell at once: the depth is that of the cell where the pet is drawn, or
        // for the whole step it would stand over a roof that it is still behind, or behind a wall that it has passed.
        const GridPoint standing = QVMap::openGlToGrid(view->getPosition());
        const QVRect footprint = view->getIsoRect();
        const int depth = depthInFrontOf(obstacles, {standing.x, standing.y, footprint.width, footprint.height});
        // With nothing behind it a pet shares depth 0 with whatever else is there, so the line
        // below also gives it an early order of arrival, which puts it behind those that came
        // later.
        view->setZOrder(std::max(depth, 0));
        if (depth == kNoDepth) view->setOrderOfArrival(beforeAllOthers++);
    }
}

// The stored text is "index:x,y;index:x,y".
void PetManger::initAniLocDic() {
    for (const std::string& entry : splitText(QVStaticData::shared()->getAniLocation(), ';')) {
        const AttributeList numbers(entry);
        // The entry "2:14,9" puts 14,9 under index 2. Entries without exactly three numbers are
        // dropped, and a repeated index keeps the last position.
        if (numbers.count() == 3) m_aniLocDic[numbers.intValue(0)] = {numbers.intValue(1), numbers.intValue(2)};
    }
}

void PetManger::storePositions() const {
    std::string text;
    for (const QVIsoPet* view : m_petArray) {
        const QVEntity& record = *view->getModel();
        // The separator goes before each entry but the first, so the text has no empty entry at
        // its end.
        text += fmt::format("{}{}:{},{}", text.empty() ? "" : ";", record.dataid, record.iso_x, record.iso_y);
    }
    QVStaticData::shared()->setAniLocation(text);
}

}  // namespace Tolvane
