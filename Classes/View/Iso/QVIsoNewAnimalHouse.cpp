/*
 * Runs the zoo house on the map: its picture, its taps, the melody, and the animals dropped on it.
 * initData() hands every animal text of the model to PetManger, which puts the animals on the map,
 * and addNewAnimal() does the same for a newcomer, so that model and map keep the same numbering.
 * A dropped animal passes through doToolUpAction(), which checks it, tells the server and books
 * the purchase before the animal moves in. The picture has an idle and a click state for each of
 * three sizes, and initSkin() must have made the house node before the idle one can play.
 */
#include "View/Iso/QVIsoNewAnimalHouse.h"

#include <algorithm>

#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Map/QVTileManager.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/ParticleSystem.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Dlg/Tutorial/QVShowAniDlgLayer.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVNewAnimalHouseNode.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

using enum QVNewAnimalHouseNode::State;

struct Look {
    QVNewAnimalHouseNode::State idle;
    QVNewAnimalHouseNode::State click;
};
// Indexed by getNewAniHouseLevel() - 1, so the rows must stay in order of size and match the
// values 1 to 3 returned there.
constexpr Look kLooks[] = {{Empty1, EmptyClick1}, {Empty2, EmptyClick2}, {Empty3, EmptyClick3}};
constexpr float kSmallHouseLowerBy = 40;
constexpr float kContentShift = 16;

constexpr int kDoorColumns = 2;
constexpr int kMelodySeconds = 6;
constexpr int kShopTab = 2;
constexpr int kTutorialAnimals = 2;
constexpr int kMostAnimals = 32;
constexpr int kMostOverCapacity = 9;

// The limit itself still passes: for a limit of 32, 32 animals answer true and 33 answer false. A
// false answer has already put a notice on the screen, so this is no silent query.
bool holdsAtMost(const QVNewAnimalHouse& house, int animals, bool asRefusal = false) {
    if (house.getAnimalCount() <= animals) return true;
    const std::string notice = localized("buildingMaxNum", localized("newAniHouseTitle"));
    asRefusal ? QVShowScrollingText::refuse(notice) : QVShowScrollingText::create(notice);
    return false;
}

void showInAnimalBook(const QVAnimalDefault& animal) {
    QVAnimalBookLayer* book = QVAnimalBookLayer::shared();
    // The breed is tested first, so an alpaca is not even entered. For the others the answer of
    // collect() decides whether the book opens.
    if (animal.breed != "alpaca" && book->collect(animal.id)) book->open();
}

}  // namespace

QVIsoNewAnimalHouse::QVIsoNewAnimalHouse() {
    setClassName("QVIsoNewAnimalHouse");
    setSupportDoubleClick(true);
}

QVIsoNewAnimalHouse::~QVIsoNewAnimalHouse() = default;

// Null without a model and for a model of another kind. initData() and initSkin() test for that;
// the other methods rely on a loaded house.
QVNewAnimalHouse* QVIsoNewAnimalHouse::getHouseModel() const {
    return dynamic_cast<QVNewAnimalHouse*>(getModel());
}

int QVIsoNewAnimalHouse::getNewAniHouseLevel() const {
    const int level = getHouseModel()->houseLevel;
    // Levels up to 3 give 1, levels 4 to 6 give 2, and 7 or more give 3. The result is used as an
    // index into kLooks, so it must not leave that range.
    return level < 4 ? 1 : level <= 6 ? 2 : 3;
}

bool QVIsoNewAnimalHouse::isNotOccupied(int x, int y) {
    const QVTile* tile = QVTileManager::shared()->getTile(x, y);
    // A place outside the map has no tile and counts as occupied.
    return tile && !tile->getOwner();
}

void QVIsoNewAnimalHouse::initData(QVEntity* record) {
    QVIsoPetHouse::initData(record);
    QVNewAnimalHouse* house = getHouseModel();
    if (!house) return;
    int index = 0;
    // The index is the animal's place in the model's array, counted from 0; addNewAnimal()
    // continues the same count.
    for (const std::string& text : house->getAnimalArray()) PetManger::shared()->addNewAnimal(text, index++, house);
    if (gameSession()->useGuide1 && house->getAnimalCount() == kTutorialAnimals) chooseTutorialAnimal();
}

// The one to caress, if that is still to do, is the one that cannot breed yet.
void QVIsoNewAnimalHouse::chooseTutorialAnimal() {
    const auto isDone = [](const char* step) { return gameSession()->guideInfo1.find(step) != std::string::npos; };
    const std::vector<QVIsoNewAnimal*> animals = PetManger::shared()->getMyPetArray();
    // Nothing is chosen when the map holds fewer than two of the player's animals, or when both
    // lessons are done.
    if (animals.size() < kTutorialAnimals || (isDone("ZooCare") && isDone("ZooMate"))) return;
    // With "ZooCare" still open and the first animal able to breed, the second is taken. In every
    // other case it is the first, for instance when only mating is left.
    QVIsoNewAnimal* chosen = !isDone("ZooCare") && animals[0]->getNewAnimal()->canBreed() ? animals[1] : animals[0];
    chosen->setIsSelected(true);
    chosen->setFixedPos();
    PetManger::shared()->setTaPet(chosen);
}

void QVIsoNewAnimalHouse::initSkin() {
    if (!getHouseModel()) return;
    const Footprint& grid = getBuildingRecord()->grid;
    // The corners of the footprint give the measures: (width, height) is the point the picture
    // stands on, (0, height) the left edge and (width, 0) the right edge.
    const Point bottom = cellOffset(grid.width, grid.height);
    const float left = cellOffset(0, grid.height).x;
    // The smallest picture is lower than the record says: a height of 300 becomes 260 at size 1
    // and stays 300 at sizes 2 and 3.
    const float height = getBuildingRecord()->height - (getNewAniHouseLevel() == 1 ? kSmallHouseLowerBy : 0);

    setPositionByModel();
    m_houseNode = QVNewAnimalHouseNode::create();
    m_houseNode->setPosition(bottom);
    setSkinNode(m_houseNode);
    playIdleAnimation();
    // The rectangle starts at getPosition(), so setPositionByModel() has to run before it.
    setDisplayContentRect({getPosition(), Size{cellOffset(grid.width, 0).x - left, height}});
    setContentPositionOffset(left + kContentShift, bottom.y + height, true);
    QVIsoEntity::initSkin();  // NOLINT(bugprone-parent-virtual-call): this picture replaces the parent's
}

void QVIsoNewAnimalHouse::playIdleAnimation() {
    // Also reached from initSkin(). Without this reset, a click animation cut off by a new picture
    // would leave the flag set and block all later ones.
    m_clickPlaying = false;
    m_houseNode->setState(kLooks[getNewAniHouseLevel() - 1].idle, true);
}

void QVIsoNewAnimalHouse::playClickAnimation() {
    // The order matters: without a node the flag stays untouched. With one, the first tap sets it
    // and further taps are ignored until the idle animation is back.
    if (!m_houseNode || std::exchange(m_clickPlaying, true)) return;
    m_houseNode->setState(kLooks[getNewAniHouseLevel() - 1].click, false,
                          Callback::create(this, &QVIsoNewAnimalHouse::playIdleAnimation));
}

bool QVIsoNewAnimalHouse::checkOver(int x, int y) const {
    const GameTool* tool = draggedTool();
    const bool dragsItem = tool && tool->getKind() == ToolKind::Item;
    QVRect area = getIsoRect();
    // A dragged item must be over the last two columns: for a footprint starting at x 10 and 6
    // wide, the strip starts at x 14. Everything else may hit the whole footprint.
    if (dragsItem) area = {area.x + area.width - kDoorColumns, area.y, kDoorColumns, area.height};
    if (!getModel() || !area.contains({x, y})) {
        m_dragLatch = false;
        return false;
    }
    // A dragged item is reported on its first hit, then not again until it has left the strip,
    // which clears the latch above.
    return !dragsItem || !std::exchange(m_dragLatch, true);
}

void QVIsoNewAnimalHouse::onClick() {
    if (isOnFriendsFarm()) return;
    // The first tap outside the tutorial shows the feeding lesson instead of the house. The flag
    // is set before it opens, so the next tap goes through.
    if (!gameSession()->useGuide1 && !QVStaticData::shared()->getFeedGuide()) {
        QVStaticData::shared()->setFeedGuide(true);
        QVShowAniDlgLayer::shared()->setData("TutorialPigFeed", "title_feedChick");
        return QVShowAniDlgLayer::shared()->open();
    }
    m_needStopClose = false;
    playClickAnimation();
    // An empty house has nothing to list, so the shop opens at the first animal the house accepts.
    if (getHouseModel()->getAnimalCount() == 0)
        return openShopAtAnimal(getBuildingRecord()->input_id.intValue(0), true, kShopTab);
    NewAniLayer::shared()->setBuilding(this);
    NewAniLayer::shared()->open();
}

void QVIsoNewAnimalHouse::onDoubleClick() {
    playClickAnimation();
    // While a melody plays, a further double tap repeats the click animation and nothing else, so
    // the house whistles once for each melody.
    if (!m_melody.empty()) return;
    for (const char* file : {"melody_001.plist", "melody_002.plist", "melody_003.plist"}) {
        ParticleSystem* notes = ParticleSystem::create(file);
        // A picture that fails to load is left out. If none loads, m_melody stays empty and the
        // next double tap whistles again.
        if (!notes) continue;
        notes->setPositionType(ParticleSystem::PositionType::Grouped);
        addChild(notes, 1);
        m_melody.emplace_back(notes);
    }
    PetManger::shared()->whistleHouse(getItemId(), getModel()->iso_x, getModel()->iso_y, true);
}

// The count runs on from the last melody, so the first one plays a second longer than the later ones.
void QVIsoNewAnimalHouse::onGameTick() {
    if (m_melody.empty()) return;
    // The first melody starts at 0, reaches 6 after six ticks and goes on the seventh, which
    // leaves the count at 1. The next one starts from that 1 and goes on its sixth tick.
    if (m_melodyTicks == kMelodySeconds) {
        m_melodyTicks = 0;
        // The list is emptied before the loop, while the taken-out copy keeps the pictures alive
        // until each has left its parent.
        for (ParticleSystem* notes : std::exchange(m_melody, {})) notes->removeFromParent();
    }
    ++m_melodyTicks;
}

void QVIsoNewAnimalHouse::setHarvest(QVIsoNewAnimal* animal) {
    m_harvestList.emplace_back(animal);
}

void QVIsoNewAnimalHouse::doToolUpAction(Node* dropped) {
    const auto* pet = dynamic_cast<QVIsoPet*>(dropped);
    const QVAnimalDefault* animal = pet ? pet->getAnimalRecord() : nullptr;
    if (!animal) return;
    // input_id lists the ids of the animals this house takes in.
    if (std::ranges::count(getBuildingRecord()->input_id.ints(), animal->id) == 0) {
        QVShowScrollingText::showKey("putInRightPlace");
        return;
    }
    // Bought animals must fit the plain capacity; the looser limits of acceptsPrize() and
    // acceptsOffer() don't apply here.
    if (getHouseModel()->getAnimalCount() >= getHouseModel()->getCapacity()) {
        QVShowScrollingText::create(localized("newanimal_buyerror1", localized("newAniHouseTitle")));
        return;
    }

    // Drawn once and then given to both the server and addNewAnimal(). A second draw would let the
    // two disagree about the same animal.
    const int character = PetManger::getAnimalPropertyType();
    QVNetCommand::create(Command::kAddToPasture)
        ->add("itemtype", getBuildingRecord()->type)
        ->add("dataid", getModel()->dataid)
        ->add("itemid", animal->id)
        ->add("character", character)
        ->send();
    QVGameController::shared()->doBuyAnimal(animal->id);
    addNewAnimal(animal->id, character);
    showInAnimalBook(*animal);
}

bool QVIsoNewAnimalHouse::acceptsPrize() const {
    // The capacity plays no part for a prize, just the fixed limit.
    return holdsAtMost(*getHouseModel(), kMostAnimals);
}

bool QVIsoNewAnimalHouse::acceptsOffer(bool asRefusal) const {
    // A house for 12 may go up to 21 this way, while one for 30 stops at 32 rather than 39.
    return holdsAtMost(*getHouseModel(), std::min(kMostAnimals, getHouseModel()->getCapacity() + kMostOverCapacity),
                       asRefusal);
}

void QVIsoNewAnimalHouse::addNewAnimal(int itemId, int character) {
    QVNewAnimalHouse* house = getHouseModel();
    const std::string text = newbornText(itemId, character);
    house->addAnimal(text);
    // The text is in the model by now, so the count less one is the newcomer's own index: the
    // fifth animal gets 4. Capacity is not tested here, so callers have to ask first.
    PetManger::shared()->addNewAnimal(text, house->getAnimalCount() - 1, house);
}

}  // namespace Tolvane
