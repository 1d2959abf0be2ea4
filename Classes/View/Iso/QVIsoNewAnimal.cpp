/*
 * Moves a zoo animal about: roaming, errands to its house or a toy, somersaults, sleep, birth and
 * standing still. The pet state decides what may interrupt what: runToHouse and runToPlay obey
 * only in RUNFREE, stopForGuide leaves MATEING alone, and onCloseTip releases only WAITCLICK. On a
 * toy, startInteractionJump hands over to playInteractionJump, which repeats itself until its
 * count runs out and endInteractionJump restores RUNFREE. The game tick runs the mating tip
 * alongside.
 */
#include "View/Iso/QVIsoNewAnimal.h"

#include "Action/Actions.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Map/QVTileManager.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr char kHungerNotice[] = "animalMsg_hunger";
constexpr int kShortestNoticeSeconds = 1800;

constexpr int kHomewardSpeed = 100;
constexpr int kHomeRing = 5;
constexpr int kPlaySpeed = 150;
constexpr int kPlayRing = 2;
constexpr int kMostBounces = 15;

constexpr int kFirstTipSpread = 20;
constexpr int kSecondsBetweenTips = 30;
constexpr float kTipDrop = 32;

// Where the animal lands on a decoration.
Point springOf(const QVIsoEntity& toy) {
    return QVMap::gridToOpengl(toy.getIsoRect().corner() + GridPoint{1, 1});
}

// The middle of the way, raised by the height: from (0, 0) to (100, 40) with a height of 170 it is
// (50, 190).
Point apexBetween(Point from, Point to, float height) {
    return (from + to) * 0.5f + Point{0, height};
}

}  // namespace

// The random start keeps several animals from showing their tips in step. From 7, for example, the
// count reaches 30 after 23 ticks.
QVIsoNewAnimal::QVIsoNewAnimal() : m_tipTicks(Random::below(kFirstTipSpread)) {
    setClassName("QVIsoNewAnimal");
    setSupportDoubleClick(true);
}

// Defined here, where Sprite is a complete type. The header only declares it, and destroying
// m_matingTip may need all of it.
QVIsoNewAnimal::~QVIsoNewAnimal() = default;

void QVIsoNewAnimal::initData(QVEntity* record) {
    auto* animal = dynamic_cast<QVNewAnimal*>(record);
    verify(animal != nullptr, "a zoo animal's view needs a zoo animal");
    if (!animal) return;
    if (animal->getAnimalProperty()) readTemper(*animal->getAnimalProperty());
    ZooRoamer::initData(record);
    NotifyUtil::shared()->addObserver(this, &QVIsoNewAnimal::onCloseTip, Notification::kTipClose);
    initNpcTip();

    // The notice is sent only for waits of more than half an hour: 1801 seconds will do, 1800 will
    // not.
    const int untilHungry = animal->getRemainHarvestTime();
    if (!isOnFriendsFarm() && !animal->hasProduct && untilHungry > kShortestNoticeSeconds)
        QVLocalNotification::shared()->send(localized(kHungerNotice), untilHungry, kHungerNotice);
}

void QVIsoNewAnimal::dispose() {
    // Cleared first, so that a tip which closes during the disposal does not make onCloseTip set
    // the animal going again.
    m_waitingForTap = false;
    ZooRoamer::dispose();
}

QVNewAnimal* QVIsoNewAnimal::getNewAnimal() const {
    return dynamic_cast<QVNewAnimal*>(getModel());
}

std::string QVIsoNewAnimal::getState() const {
    return getNewAnimal()->isAdult() ? "Big_" : "Little_";
}

// Alpacas have neither hungry poses nor a bowl.
bool QVIsoNewAnimal::isAlpaca() const {
    return getAnimalRecord()->breed == "alpaca";
}

void QVIsoNewAnimal::constructor() {
    isOnFriendsFarm() ? standOn(getHouseRect().corner() - GridPoint{1, 1}) : ZooRoamer::constructor();
}

// A house at (10, 20) that is 4 wide puts the animal at (15, 19). The path is dropped first, so
// that the animal does not walk on along it.
void QVIsoNewAnimal::setFixedPos() {
    const QVRect house = getHouseRect();
    dropPath();
    standOn({house.x + house.width + 1, house.y - 1});
    initTiles();
}

// Being selected turns only Move::Any into Idle; an explicit move is kept. Hunger then changes how
// the move looks: Idle becomes lying down, and other moves become a walk at half speed.
void QVIsoNewAnimal::runFree(Move move) {
    if (move == Move::Any) move = getIsSelected() ? Move::Idle : chooseMove();
    const bool showsHunger =
        getNewAnimal()->isFeedable() && !isOnFriendsFarm() && !gameSession()->useGuide1 && !isAlpaca();
    if (!showsHunger) return ZooRoamer::runFree(move);
    move == Move::Idle ? idle(Pose::HungryLie) : setOff(Pose::HungryWalk, getTemper().walkSpeed / 2);
}

// A hungry animal hangs about the front of its house.
Point QVIsoNewAnimal::runFreeTarget() {
    Point offset{randomOffset(getTemper().reach), randomOffset(getTemper().reach)};
    if (isOnFriendsFarm() || !getNewAnimal()->isFeedable()) return getCell().getCCPoint() + offset;
    // Keeps the target out of the house. For a house of 4 by 4 at (10, 20), the offset (-2, -3)
    // would give (12, 21), which is inside; turned into (-2, 3) it gives (12, 27), in front.
    if (offset.x < 0) offset.y = std::abs(offset.y);
    const QVRect house = getHouseRect();
    return Point{house.x + house.width, house.y + house.height} + offset;
}

// Used tiles are struck from the far sides first. With reserve, a free one among them is entered
// with the manager and returned. Otherwise, or when none is free, the near sides join the choice
// and nothing is reserved.
QVTile* QVIsoNewAnimal::getPositionAround(const QVRect& area, int ring, bool reserve) {
    PetManger* manager = PetManger::shared();
    Tiles tiles = farSidesOf(area, ring, ring);
    std::erase_if(tiles, [manager](const QVTile* tile) { return manager->isUsedTile(tile); });
    if (QVTile* spot = reserve ? anyOf(tiles) : nullptr) {
        manager->addToHomePtarr(spot);
        return spot;
    }
    for (QVTile* tile : nearSidesOf(area, ring)) tiles.push_back(tile);
    return anyOf(tiles);
}

void QVIsoNewAnimal::runToSurroundings(std::string_view state, int speed, const QVRect& area, int ring, bool reserve) {
    const QVTile* tile = getPositionAround(area, ring, reserve);
    // If no tile was found, the errand goes to the corner of the area itself.
    runErrand(state, speed, tile ? tile->getCell() : area.corner());
}

// The corner comes from the caller and may differ from where getHouseRect() has the house; only
// the size is taken from there.
void QVIsoNewAnimal::runToHouse(int x, int y) {
    if (getPetState() != RUNFREE) return;
    const QVRect house = getHouseRect();
    runToSurroundings(RUNHOUSE, kHomewardSpeed, {x, y, house.width, house.height}, kHomeRing, true);
}

void QVIsoNewAnimal::runToPlay(const std::string& decorationId, int dataId) {
    if (getPetState() != RUNFREE) return;
    setInteractionDecId(toInt(decorationId));
    setInteractionDecDataId(dataId);
    if (const QVIsoDecoration* toy = getInteractionBuilding())
        runToSurroundings(RUNTOPLAY, kPlaySpeed, toy->getIsoRect(), kPlayRing, false);
}

void QVIsoNewAnimal::startInteractionJump() {
    hideNpcTip();
    QVIsoDecoration* toy = getInteractionBuilding();
    toy->setIsDoingInteraction(true);
    const Point spring = springOf(*toy);
    const auto setGridOnTheDec = [this, cell = toy->getIsoRect().corner()] { moveToGrid(cell.x, cell.y); };
    const auto bounce = [this] { playInteractionJump(Random::between(1, kMostBounces)); };
    // The leap has two halves, 0.4 seconds up and 0.3 down. The animal changes to the toy's cell
    // between them, at the top.
    runAction(act::sequence({act::easeSineOut(act::moveTo(0.4f, apexBetween(getPosition(), spring, 100))),
                             act::call(this, setGridOnTheDec), act::easeSineIn(act::moveTo(0.3f, spring)),
                             act::call(this, bounce)}));
}

// One somersault; the last one ends on the ground.
void QVIsoNewAnimal::playInteractionJump(int bouncesLeft) {
    QVIsoDecoration* toy = getInteractionBuilding();
    if (!toy) return endInteractionJump();  // it was put into storage meanwhile
    // Sets both time and height: 0 gives 0.6 seconds for each half and a height of 170, while 2
    // gives 0.8 seconds and 330.
    const auto vigour = static_cast<float>(Random::below(3));
    const float seconds = 0.6f + 0.1f * vigour;
    const float halfTurn = Random::below(2) == 0 ? -180 : 180;
    const Point spring = springOf(*toy);

    play(Pose::Idle);
    setPosition(spring);
    toy->runInteraction();
    stop(false);

    // Only the last somersault looks for a tile beside the toy; without one it comes down on the
    // toy again. A count of 3 makes four somersaults, for 3, 2, 1 and 0.
    const QVTile* ground = bouncesLeft > 0 ? nullptr : getPositionAround(toy->getIsoRect(), kPlayRing, true);
    const Point landing = ground ? QVMap::gridToOpengl(ground->getCell()) : spring;
    const auto flyTo = [seconds](Point end, float degrees) {
        return act::spawn({act::moveTo(seconds, end), act::rotateTo(seconds, degrees)});
    };
    // The two halves end at 360 degrees one way or the other, which looks the same as 0. The reset
    // is therefore not seen, and the next somersault has a full turn to make.
    const auto next = [this, bouncesLeft] {
        setRotation(0);
        bouncesLeft > 0 ? playInteractionJump(bouncesLeft - 1) : endInteractionJump();
    };
    runAction(act::sequence({act::moveTo(0.13f, spring + Point{0, 20}),
                             act::easeSineOut(flyTo(apexBetween(spring, landing, 170 + 80 * vigour), halfTurn)),
                             act::easeSineIn(flyTo(landing, 2 * halfTurn)), act::call(this, next)}));
}

// The state has to be RUNFREE again before the animal can take a new errand. The toy is looked up
// afresh, as it may be gone by now.
void QVIsoNewAnimal::endInteractionJump() {
    stop(false);
    setPetState(RUNFREE);
    runFree();
    if (QVIsoDecoration* toy = getInteractionBuilding()) toy->setIsDoingInteraction(false);
}

void QVIsoNewAnimal::sleep() {
    removeChildByTag(kBowlTag);
    ZooRoamer::sleep();
    // The meal is counted only now, and makes the animal ready to collect, which a tap does. A menu still open over it
    // would go on calling it hungry and offering food.
    if (ClickTips::shared()->isShownFor(this)) ClickTips::shared()->close();
}

// MATEING shields the birth from stopForGuide. The callback captures nothing and reports through
// the shared manager, so it does not depend on this animal.
void QVIsoNewAnimal::born(int x, int y) {
    stop(false);
    setPetState(MATEING);
    standOn({x, y});
    Callback* bornOver = Callback::create([] { PetManger::shared()->bornCompleteCallBack(); });
    getPetNode()->setState(getState(), getAnimalRecord()->name, Pose::Born, false, bornOver);
}

void QVIsoNewAnimal::stopForGuide() {
    if (getPetState() != MATEING) standStill();
}

void QVIsoNewAnimal::standStill() {
    dropPath();
    setPetState(WAITCLICK);
    runFree(Move::Idle);
}

void QVIsoNewAnimal::onCloseTip() {
    // The tutorial's standStill uses WAITCLICK too, so the state alone is not enough:
    // m_waitingForTap singles out the wait for a menu, and m_keepWaiting holds it while another
    // panel follows.
    if (!m_waitingForTap || m_keepWaiting || getPetState() != WAITCLICK) return;
    m_waitingForTap = false;
    setPetState(RUNFREE);
    runFree(Move::Idle);
}

void QVIsoNewAnimal::initNpcTip() {
    m_matingTip = CommUtil::imageToSprite("newanimalMatingTip.png");
    if (!m_matingTip) return;
    m_matingTip->setAnchorPoint({0.5f, 0});
    m_matingTip->setVisible(false);
    addChild(m_matingTip, 0, kMatingTipTag);
}

void QVIsoNewAnimal::hideNpcTip() {
    if (!m_matingTip) return;
    m_matingTip->stopAllActions();
    m_matingTip->setVisible(false);
}

void QVIsoNewAnimal::onGameTick() {
    // Repeated at each tick while the animal may not move, so one that has set off in between is
    // stopped again.
    if (!getCanMove()) stopForGuide();
    if (!getNewAnimal()->canBreed() || getPetState() == READYHARVEST) return hideNpcTip();
    // The count rises only on ticks when the animal may breed and has nothing to harvest, because
    // the line above returns first. The tutorial does not stop the count, only the tip.
    if (++m_tipTicks % kSecondsBetweenTips != 0 || gameSession()->useGuide1 || !m_matingTip) return;
    m_matingTip->setPosition(0, getPetNode()->getMinY() + getPetNode()->getHeight() - kTipDrop);
    m_matingTip->setVisible(true);
    // One blink takes 20 seconds: 5 to fade out, 10 hidden and 5 to come back.
    m_matingTip->runAction(act::sequence({act::fadeOut(5), act::delay(10), act::fadeIn(5)}));
}

}  // namespace Tolvane
