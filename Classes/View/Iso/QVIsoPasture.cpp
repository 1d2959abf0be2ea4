/*
 * Runs a pen of farm animals: it builds the picture, places the animals, and answers taps, dragged
 * tools and dropped animals. The model's feed_info has one entry for each animal, and initSkin()
 * turns these into children of m_animalNode, after the standing points they are placed on have
 * been read. Those children are kept sorted from back to front, and many searches depend on that
 * order. A tap or a tool picks m_sAnimal, which tips, times and speed-ups then refer to. Ticks
 * drive the animals and their occasional calls, while frames drive their clips and the sounds that
 * go with them.
 */
#include "View/Iso/QVIsoPasture.h"

#include <algorithm>
#include <ranges>

#include "Controller/CursorController.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Render/Image.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

using Animal = QVIsoPastureAnimal;

constexpr std::string_view kNameSuffix = "House";
constexpr int kMaskSamples = 10;  // a side
constexpr int kTutorialChicks = 3;
constexpr char kBuyStep[] = "Buy10002";

// What an animal calls now and then, and the seconds in between.
struct Call {
    std::string_view animal;
    std::string_view effect;
    int shortestPause;
    int longestPause;
};
constexpr Call kCalls[] = {{"Chick", "ChickenSing", 20, 99}, {"Cow", "CowMoo", 30, 89}, {"Sheep", "SheepBaa", 40, 79}};
// The header sizes the array of countdowns by kCallKinds, so a row added here needs a larger
// constant there.
static_assert(std::size(kCalls) == QVIsoPasture::kCallKinds);

int drawPause(const Call& call) {
    return Random::between(call.shortestPause, call.longestPause);
}

// The waits after a sound that goes with frames, in milliseconds: within a burst, and after it.
constexpr int kFullPenBurstWait = 200;
constexpr int kBurstWait = 300;
constexpr int kBurstWaitSpread = 200;
constexpr int kPauseAfterBurst = 10000;

QVGameIsoStageLayer* stage() {
    return QVGameController::shared()->getIsoStage();
}

Sprite* penPicture(const QVBuildingDefault& pen, std::string_view part, Point topLeft) {
    // The last five letters are cut off without being compared: "CowHouse" with "basemc" leads to
    // "Cow_House_basemc.png". The minimum keeps a name shorter than the suffix from wrapping the
    // subtraction round; its prefix is then empty.
    const std::string prefix = pen.name.substr(0, pen.name.size() - std::min(pen.name.size(), kNameSuffix.size()));
    Sprite* picture = CommUtil::imageToSprite(fmt::format("{}_House_{}.png", prefix, part));
    if (!picture) return nullptr;
    // Anchored at its top left, since the record gives the position of that corner.
    picture->setAnchorPoint({0, 1});
    picture->setPosition(topLeft);
    return picture;
}

}  // namespace

// The node for the animals exists from the start, so counting them works before initSkin() and
// gives 0.
QVIsoPasture::QVIsoPasture() : m_animalNode(Node::create()) {
    setClassName("QVIsoPasture");
    for (std::size_t kind = 0; kind < std::size(kCalls); ++kind) m_secondsUntilCall[kind] = drawPause(kCalls[kind]);
}

QVIsoPasture::~QVIsoPasture() = default;

int QVIsoPasture::getTutorialSpeedUps() {
    // The count lives in the tutorial's stored state for this step and not in the pen. A negative
    // value is read as 0.
    return std::max(0, toInt(QVTAConfig::shared()->getActionState(kSpeedUpStep)));
}

void QVIsoPasture::setTutorialSpeedUps(int count) {
    QVTAConfig::shared()->setAction(fmt::format("{},{}", kSpeedUpStep, count));
}

void QVIsoPasture::initSkin() {
    const QVBuildingDefault* pen = getBuildingRecord();
    // The second test makes a repeated call harmless: the points and animals below would otherwise
    // be added twice.
    if (!pen || isSkinInitialized()) return;
    const AttributeList& offsets = pen->assetposinfo;
    const Point backCorner{offsets.intValue(0), offsets.intValue(1)};
    Sprite* back = penPicture(*pen, "basemc", backCorner);
    // The animals' node shares the corner of the back picture, so a standing point measured on
    // that picture can be used as a position without conversion.
    m_animalNode->setPosition(backCorner);

    Node* skin = Node::create();
    skin->addChild(back, 0);
    skin->addChild(m_animalNode, 1);
    // The same depth as the animals but added after them, so the front of the pen covers them.
    skin->addChild(penPicture(*pen, "frontmc", {offsets.intValue(2), offsets.intValue(3)}), 1);
    setSkinNode(skin);
    setPositionByModel();
    setDisplayContentSize(back, false);

    // Must come before initAnimals(), where each animal takes one of these points.
    _initHittest();
    initAnimals();
    QVIsoEntity::initSkin();
    if (gameSession()->useGuide1 && getAnimalId() == ItemId::kChicken && !isOnFriendsFarm()) resumeSpeedUpTutorial();
}

void QVIsoPasture::_initHittest() {
    for (const auto [x, y] : getBuildingRecord()->hittestposinfo.pairs()) addStandingPoint(x, y);
}

void QVIsoPasture::_initHittest2(const std::string& name) {
    const RefPtr<Image> mask = Image::load(name + "_hittest.png");
    if (!mask) return;
    for (int x = 0; x < mask->getWidth(); x += std::max(mask->getWidth() / kMaskSamples, 1)) {
        for (int y = 0; y < mask->getHeight(); y += std::max(mask->getHeight() / kMaskSamples, 1)) {
            if (mask->getPixel(x, y).a > 0) addStandingPoint(x, y);
        }
    }
}

// From a point of the back picture, y down.
void QVIsoPasture::addStandingPoint(int x, int y) {
    const AttributeList& offset = getBuildingRecord()->hittestpos;
    // The data count y downwards and nodes count it upwards, so both y values change sign: point
    // (30, 40) with offset (5, 10) ends at (35, -50).
    m_points.push_back({Point{x, -y} + Point{offset.floatValue(0), -offset.floatValue(1)}});
}

// "feed_info" is "animal:fed,animal:fed".
void QVIsoPasture::initAnimals() {
    if (!QVDatabaseDefault::shared()->animalForKey(getAnimalId())) return;
    // Just the second number of an entry, the feeding time, is used. Which animal it is comes from
    // the pen, so "12:0,12:500" gives two animals with times 0 and 500.
    for (const std::string& entry : splitText(getModel()->feed_info, ','))
        _addOneAnimal(AttributeList(entry).intValue(1));
    _sortAnimals();
}

// Chicks that have become ready by themselves count as sped up.
void QVIsoPasture::resumeSpeedUpTutorial() {
    // With two chicks ready and none counted, the step is posted twice and 2 is stored. The stored
    // number is capped at 3, the chicks the tutorial works with.
    const int ready = getHarvestableAnimalNum();
    for (int done = getTutorialSpeedUps(); done < ready; ++done)
        NotifyUtil::shared()->postText(Notification::kNewbieTutorial, kSpeedUpStep);
    setTutorialSpeedUps(std::min(ready, kTutorialChicks));
}

void QVIsoPasture::_addOneAnimal(int feedTime) {
    Animal* animal = Animal::create();
    // The count is taken before the animal joins the node, so it is the newcomer's index, starting
    // at 0.
    animal->initData(getAnimalCount(), getAnimalId(), feedTime);
    const int point = _getOnePointIdx().value_or(0);  // in an overfull pen they share
    animal->setPasture(this, point);
    m_animalNode->addChild(animal);
    _adjustAnimalPosition(point, animal);
}

std::optional<int> QVIsoPasture::_getOnePointIdx() {
    // Without this test the loop below would not end in a full pen. It also holds for an empty
    // list, where there is nothing to draw from.
    if (std::ranges::all_of(m_points, &StandingPoint::isHeld)) return std::nullopt;
    std::size_t point = 0;
    do {
        point = static_cast<std::size_t>(Random::below(static_cast<int>(m_points.size())));
    } while (m_points[point].isHeld);
    // The point stays taken until freePoint() is called for it.
    m_points[point].isHeld = true;
    return static_cast<int>(point);
}

void QVIsoPasture::_adjustAnimalPosition(int point, Node* animal) const {
    // 0 to 4 stay, 5 to 9 stand for -5 to -1.
    const auto jitter = [] {
        const int drawn = Random::below(10);
        return static_cast<float>(drawn < 5 ? drawn : drawn - 10);
    };
    const float x = jitter();
    const float y = jitter();
    // Each direction shifts by -5 to 4. At point (35, -50), draws of 7 and 2 become -3 and 2 and
    // put the animal at (32, -52), so animals sharing a point seldom cover each other exactly.
    animal->setPosition(positionOfPoint(point) + Point{x, -y});
}

// Collects the free points and draws once among them. Nothing comes back when all are taken, and a
// point that does come back is held until freePoint().
std::optional<int> QVIsoPasture::reservePoint() {
    std::vector<std::size_t> free;
    for (std::size_t point = 0; point < m_points.size(); ++point) {
        if (!m_points[point].isHeld) free.push_back(point);
    }
    if (free.empty()) return std::nullopt;
    const std::size_t point = free[static_cast<std::size_t>(Random::below(static_cast<int>(free.size())))];
    m_points[point].isHeld = true;
    return static_cast<int>(point);
}

void QVIsoPasture::freePoint(int point) {
    m_points[static_cast<std::size_t>(point)].isHeld = false;
}

Point QVIsoPasture::positionOfPoint(int point) const {
    // A pen without standing points still hands out index 0, which lands at the origin here.
    return point < std::ssize(m_points) ? m_points[static_cast<std::size_t>(point)].position : Point{};
}

void QVIsoPasture::_sortAnimals() {
    std::vector<Animal*> animals = getAnimals();
    // The highest on the screen comes first: animals at y -20 and -50 have the keys 20 and 50 and
    // get the depths 0 and 1, so the lower one stands in front. At equal height the one further
    // right is in front.
    std::ranges::stable_sort(
        animals, {}, [](const Animal* animal) { return std::pair(-animal->getPositionY(), animal->getPositionX()); });
    int depth = 0;
    for (Animal* animal : animals) animal->setZOrder(depth++);
    // Puts the children themselves in that order. getAnimals() then runs from back to front, which
    // the searches for the foremost animal rely on.
    m_animalNode->sortAllChildren();
}

std::vector<Animal*> QVIsoPasture::getAnimals() const {
    std::vector<Animal*> animals;
    // The cast is unchecked, so nothing but animals may be added to m_animalNode. The list is a
    // copy, and callers can loop over it while the children change.
    for (Node* child : m_animalNode->getChildren()) animals.push_back(static_cast<Animal*>(child));
    return animals;
}

int QVIsoPasture::getAnimalCount() const {
    return m_animalNode->getChildrenCount();
}

int QVIsoPasture::countAnimals(AnimalTest test) const {
    return static_cast<int>(std::ranges::count_if(getAnimals(), test));
}

int QVIsoPasture::getHarvestableAnimalNum() const {
    return countAnimals(&Animal::isHarvestable);
}

bool QVIsoPasture::hasFeedableAnimal() const {
    return countAnimals(&Animal::isFeedable) > 0;
}

bool QVIsoPasture::isAllHarvestable() const {
    // An empty pen would otherwise count as fully ready, 0 being equal to 0. isAllHungry() guards
    // against the same.
    return getAnimalCount() > 0 && getHarvestableAnimalNum() == getAnimalCount();
}

bool QVIsoPasture::isAllHungry() const {
    return getAnimalCount() > 0 && countAnimals(&Animal::isFeedable) == getAnimalCount();
}

Animal* QVIsoPasture::getOneNeedFeedAnimal() const {
    const std::vector<Animal*> animals = getAnimals();
    const auto hungry = std::ranges::find_if(animals, &Animal::isFeedable);
    // If none is hungry, the last animal, the one in front, stands in. Null therefore means an
    // empty pen.
    return hungry != animals.end() ? *hungry : animals.empty() ? nullptr : animals.back();
}

int QVIsoPasture::getAnimalId() const {
    // A pen keeps one kind of animal, the first in its record's input_id; without a record the
    // answer is 0.
    return getBuildingRecord() ? getBuildingRecord()->input_id.intValue(0) : 0;
}

int QVIsoPasture::getAnimalFoodId() const {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(getAnimalId());
    return animal ? animal->input_id : 0;
}

std::string QVIsoPasture::getHarvestId() const {
    const QVBuildingDefault& pen = *getBuildingRecord();
    // Pens without a harvestid of their own use their id: harvestid 0 and id 40 give "40_harvest".
    return fmt::format("{}_harvest", pen.harvestid > 0 ? pen.harvestid : pen.id);
}

Animal* QVIsoPasture::_getSelectedAnimal(AnimalTest test) const {
    // The animals' rectangles are relative to m_animalNode, so the finger is brought there first.
    const Point finger = m_animalNode->convertToNodeSpace(stage()->getLastTouchPos());
    const std::vector<Animal*> animals = getAnimals();
    // Runs from front to back, so where animals overlap, the visible one is hit. A null test
    // accepts any animal.
    for (Animal* animal : animals | std::views::reverse) {
        if ((!test || (animal->*test)()) && animal->getRect().contains(finger)) return animal;
    }
    return nullptr;
}

Animal* QVIsoPasture::getOneNeedSpeedAnimal() const {
    const std::vector<Animal*> animals = getAnimals();
    const auto found = std::ranges::find_if(animals, &Animal::isProducing);
    return found == animals.end() ? nullptr : *found;
}

// A tap beside the animals means the one in front.
Animal* QVIsoPasture::foremostProducingAnimal() const {
    const std::vector<Animal*> animals = getAnimals();
    const auto found = std::ranges::find_if(animals.rbegin(), animals.rend(), &Animal::isProducing);
    return found == animals.rend() ? nullptr : *found;
}

// Animals rise above the footprint, so the pen's own tools hit anywhere on its picture, and other tools never.
bool QVIsoPasture::checkOver(int x, int y) const {
    const GameTool* tool = draggedTool();
    if (!tool) return QVIsoEntity::checkOver(x, y);
    const ToolKind kind = tool->getKind();
    // With a tool, the cell passed in is ignored and the finger's last position on the stage is
    // compared with the picture instead.
    return (kind == ToolKind::HarvestPasture || kind == ToolKind::FeedPasture || kind == ToolKind::Steal) &&
           getBoundBox().contains(stage()->convertToNodeSpace(stage()->getLastTouchPos()));
}

void QVIsoPasture::onClick() {
    // A pen with a negative dataid can't be used yet, so the tap gets a notice and goes no
    // further.
    if (getModel()->dataid < 0) {
        QVShowScrollingText::showKey("buildingNotReadyToClick", getIsoRect().corner().getCCPoint());
        return;
    }
    removeNewbieArrow();
    const bool inTutorial = gameSession()->useGuide1;
    const bool teachesSpeedUp =
        inTutorial && QVTAConfig::shared()->isSet(kSpeedUpStep) && getTutorialSpeedUps() != kTutorialChicks;
    // While the speed-up lesson runs, the touched animal is ignored and the foremost producing one
    // is taken, so a tap on a finished chick still leads to one that can be sped up.
    Animal* touched = teachesSpeedUp ? nullptr : _getSelectedAnimal();
    m_sAnimal = touched ? touched : foremostProducingAnimal();
    if (isOnFriendsFarm()) return;

    // In the tutorial the chicken house leads back to the shop until it holds 3 chicks; elsewhere
    // a single animal is enough for the menu.
    const int animalsWanted = inTutorial && getItemId() == ItemId::kChickenHouse ? kTutorialChicks : 1;
    if (getAnimalCount() < animalsWanted) return openShopAtAnimal(getAnimalId());
    ClickTips::shared()->show(this, getItemId());
}

ActionTools QVIsoPasture::currentActionTools() {
    ActionTools tools;
    if (isOnFriendsFarm()) {
        if (hasHarvestableAnimal()) tools.usable.push_back({"thief_Harvest", ToolKind::Steal});
        return tools;
    }
    // At home the food is offered even when no animal is hungry, while the harvest tool needs an
    // animal that is ready.
    tools.usable.push_back({std::to_string(getAnimalFoodId()), ToolKind::FeedPasture});
    if (hasHarvestableAnimal()) tools.usable.push_back({getHarvestId(), ToolKind::HarvestPasture});
    return tools;
}

void QVIsoPasture::onFingerOver() {
    const GameTool* tool = GameTool::current();
    // The item ids are compared, not the pens, so a tool taken from one pen also works on others
    // of the same kind.
    if (getAnimalCount() == 0 || !tool || !tool->getEntity() || tool->getEntity()->getItemId() != getItemId()) return;
    if (isOnFriendsFarm() && !canThief()) {
        CursorController::shared()->removeCursor();
        return ClickTips::shared()->close();
    }
    removeNewbieArrow();
    // Harvesting and stealing both look for a ready animal; feeding alone looks for a hungry one.
    const AnimalTest wantsTool =
        tool->getKind() == ToolKind::FeedPasture ? &Animal::isFeedable : &Animal::isHarvestable;
    // If any animal can use the tool, the choice follows the finger and becomes null between
    // animals. If none can, the earlier choice stays and is the one told below.
    if (countAnimals(wantsTool) > 0) m_sAnimal = _getSelectedAnimal(wantsTool);
    if (m_sAnimal) m_sAnimal->onFingerOver();
}

void QVIsoPasture::doToolUpAction(Node* dropped) {
    removeNewbieArrow();
    const RefPtr<Animal> animal(dynamic_cast<Animal*>(dropped));
    if (!animal) return;
    _initSkin();
    const int animalId = animal->getItemId();
    if (!acceptsAnimal(*getBuildingRecord(), animalId, getAnimalCount())) return;

    // Has to run before _addOneAnimal(), because the tutorial tip is chosen by the number of
    // animals without the newcomer.
    connectServeAddAnimal();
    QVGameController::shared()->doBuyAnimal(animalId, this);
    // The record and the picture are extended separately: this adds the entry with time 0, and
    // _addOneAnimal(0) below shows the same animal.
    _addAnimalToModel();
    animal->removeFromParent();
    _addOneAnimal(0);
    _sortAnimals();

    QVGlobalData::shared()->shopItemPicked = false;
    // Lets the player buy several in a row: the shop comes back at this animal until the limit is
    // reached.
    if (activePlayer()->getAnimalCount(animalId) < activePlayer()->getShopItemLimitById(animalId))
        openShopAtAnimal(animalId, false);
}

void QVIsoPasture::_addAnimalToModel() {
    std::string& animals = getModel()->feed_info;
    // For animal 12, an empty text becomes "12:0" and after the next purchase "12:0,12:0", the
    // form initAnimals() reads back.
    animals += fmt::format("{}{}:0", animals.empty() ? "" : ",", getAnimalId());
}

void QVIsoPasture::connectServeAddAnimal() {
    QVNetCommand* command = QVNetCommand::create(Command::kAddToPasture)
                                ->add("itemid", std::to_string(getAnimalId()))
                                ->add("upgradestr", "")
                                ->add("itemtype", getBuildingRecord()->type)
                                ->add("dataid", getModel()->dataid)
                                ->add("s_coin", activePlayer()->getBuyableItemCoinPrice(getAnimalId()));
    // The limit on the count also keeps the index into kNextTips within its three entries: the
    // first chick, bought at count 0, shows "npcTip_buyChick2".
    if (gameSession()->useGuide1 && getAnimalId() == ItemId::kChicken && getAnimalCount() < kTutorialChicks) {
        constexpr const char* kNextTips[kTutorialChicks] = {"npcTip_buyChick2", "npcTip_buyChick3", ""};
        Production::reportTutorialStep(command, kBuyStep);
        command->add("newbieGuide", kBuyStep);
        showNewbieTip(kBuyStep, kNextTips[getAnimalCount()]);
    }
    command->send();
}

// The server spells it "beTheif".
void QVIsoPasture::harvestCallBack(QVNetResult* result) {
    if (!result) return;
    const Dictionary& reply = result->reply();
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(reply.intValue("itemid"));
    if (animal && reply.intValue("beTheif") == 1) {
        // The thief's share leaves the player's package: an output of "301,2" takes away 2 of item
        // 301.
        gameSession()->updatePackageItemCountById(animal->output.intValue(0), -animal->output.intValue(1));
        QVShowScrollingText::showKey("patureBeThief");
    }
    // Every reply that isn't null goes on to the parent, whether something was stolen or not.
    QVIsoEntity::harvestCallBack(result);
}

std::vector<std::string> QVIsoPasture::getStatusTips() {
    if (isOnFriendsFarm()) return {};
    // Without an animal chosen by a tap, the first producing one is taken and kept, so the times
    // and the speed-up below refer to the animal named in the tip.
    if (!m_sAnimal) m_sAnimal = getOneNeedSpeedAnimal();
    if (!m_sAnimal) return {};
    if (m_sAnimal->isFeedable()) return {localized(m_sAnimal->getAnimalRecord()->name), localized("hungry")};
    const std::string product = localized(m_sAnimal->getProductName());
    if (m_sAnimal->isHarvestable()) return {product, localized("ready to collect")};
    return speedStatusTips(product, m_sAnimal->remainHarvestTime(), m_sAnimal->getSpeedPoint());
}

int QVIsoPasture::getLeftTime() {
    return m_sAnimal ? m_sAnimal->remainHarvestTime() : 0;
}

int QVIsoPasture::getTotalTime() {
    return m_sAnimal ? m_sAnimal->getAnimalRecord()->grow_second : 0;
}

const QVDBBaseDefault* QVIsoPasture::getCurProduct() {
    return m_sAnimal ? m_sAnimal->getAnimalRecord() : nullptr;
}

void QVIsoPasture::speedUpProducing(int cashPrice) {
    if (m_sAnimal) m_sAnimal->speedUpProducing(cashPrice);
}

void QVIsoPasture::onGameTick() {
    const std::vector<Animal*> animals = getAnimals();
    if (animals.empty()) return;
    for (Animal* animal : animals | std::views::reverse) animal->onGameTick();

    // Each kind keeps its own countdown, which stands still while the pen holds none of that kind.
    for (std::size_t kind = 0; kind < std::size(kCalls); ++kind) {
        const Call& call = kCalls[kind];
        const auto isOfKind = [&call](const Animal* animal) { return animal->getAnimalRecord()->name == call.animal; };
        if (std::ranges::none_of(animals, isOfKind)) continue;
        int& left = m_secondsUntilCall[kind];
        // The call sounds on the tick that finds 0, so a pause of 20 is heard on the 21st tick.
        if (left > 0) {
            --left;
            continue;
        }
        QVAudioEngine::shared()->playEffect(call.effect);
        left = drawPause(call);
    }
}

// The animal in front is heard first.
void QVIsoPasture::onEnterFrame() {
    const std::vector<Animal*> animals = getAnimals();
    for (Animal* animal : animals | std::views::reverse) {
        // Stands outside the condition below, since every animal has to draw its frame even when
        // its sound can't be played.
        const std::string_view sound = animal->renderClip();
        // A sound that starts closes the gate through playAnimalSound(), so later animals in this
        // frame stay silent until the gate opens again.
        if (getCanPlaySound() && !sound.empty() && QVAudioEngine::shared()->playSound(sound)) playAnimalSound();
    }
}

// The fuller the pen, the more sounds come in a row before a long pause. With two animals or fewer every sound is
// followed by one, and the count of the burst goes on.
void QVIsoPasture::playAnimalSound() {
    m_canPlaySound = false;
    ++m_soundBurst;
    const float draw = Random::unit();
    const int count = getAnimalCount();
    const auto wait = [draw](int shortest, int spread) {
        return static_cast<int>(static_cast<float>(shortest) + static_cast<float>(spread) * draw);
    };
    // With five or more animals, the first two sounds set a delay between 200 and 400 and the
    // third a long one, which starts the count again. With three or four, the first sets 300 to
    // 500 and the second the long one.
    if (count >= 5 && m_soundBurst <= 2) {
        m_soundDelay = wait(kFullPenBurstWait, kBurstWaitSpread);
    } else if (count >= 3 && count < 5 && m_soundBurst <= 1) {
        m_soundDelay = wait(kBurstWait, kBurstWaitSpread);
    } else {
        // The pause serves as both the base and the spread, so the delay lies between 10000 and
        // 20000.
        m_soundDelay = wait(kPauseAfterBurst, kPauseAfterBurst);
        if (count >= 3) m_soundBurst = 0;
    }
    scheduleOnce(&QVIsoPasture::reSetCanPlaySound, static_cast<float>(m_soundDelay / 1000));
}

}  // namespace Tolvane
