/*
 * Draws a pet house with its bowls and keeps them in step with the model's houseState, the number
 * of food portions in the house. Building the picture adds a bowl and a pet for each pet in the
 * model, then fills bowls from the stored count. From there toEattingBow() offers a filled bowl by
 * its slot, changeBowState() takes a portion off when a bowl is emptied, and doFillBow() adds one.
 * A tap leads to the tool tip, a tool held over the house feeds or whistles, and a pet dropped on
 * it is bought and moves in.
 */
#include "View/Iso/QVIsoPetHouse.h"

#include "Action/Actions.h"
#include "Controller/CursorController.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Model/QVGameSession.h"
#include "Model/QVPetBuilding.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr int kPulseTag = 1;

// "assetposinfo" holds pairs: two for the picture, then one for each slot's bowl. Their y points down.
Point offsetPair(const QVBuildingDefault& house, int pair) {
    // Pair n sits at values 2n and 2n + 1, so the bowl of slot 1, which is pair 2, reads values 4
    // and 5.
    return {house.assetposinfo.floatValue(2 * pair), -house.assetposinfo.floatValue(2 * pair + 1)};
}

}  // namespace

QVIsoPetHouse::QVIsoPetHouse() : m_bowls(Node::create()) {
    setClassName("QVIsoPetHouse");
    addChild(m_bowls, 1);
}

QVPetBuilding* QVIsoPetHouse::petHouseModel() const {
    return dynamic_cast<QVPetBuilding*>(getModel());
}

void QVIsoPetHouse::initSkin() {
    const QVBuildingDefault* house = getBuildingRecord();
    // A second run would add the bowls and pets again.
    if (!house || isSkinInitialized()) return;
    setPositionByModel();
    // Pair 0 is the common origin. Shifting the layer back by it lets addOneAnimal() place bowls
    // with their raw pairs, while the picture subtracts it itself.
    m_bowls->setPosition(Point{} - offsetPair(*house, 0));
    if (Sprite* picture = CommUtil::imageToSprite(house->name + "_1_SW.png")) {
        picture->setAnchorPoint({0, 1});
        picture->setPosition(offsetPair(*house, 1) - offsetPair(*house, 0));
        setSkinNode(picture);
        setDisplayContentSize(picture, false);
    }
    for (const auto& [slot, text] : petHouseModel()->pets) addOneAnimal(slot, text);
    // Needs the bowls that the loop has just made.
    initBowState();
    QVIsoEntity::initSkin();
}

void QVIsoPetHouse::addOneAnimal(int slot, const std::string& petText) {
    QVIsoBow* bowl = QVIsoBow::create();
    bowl->initSkin(getBuildingRecord()->name);
    bowl->setPosition(offsetPair(*getBuildingRecord(), slot + 1));
    // The slot becomes the bowl's tag, which toEattingBow() returns and changeBowState() looks up.
    m_bowls->addChild(bowl, 0, slot);
    PetManger::shared()->addPet(petText, slot, petHouseModel());
}

void QVIsoPetHouse::initBowState() {
    // The model stores a count, not which bowls are full, so the first ones in child order get the
    // food: with 2 portions and 3 bowls, the first two are filled.
    int portions = petHouseModel()->houseState;
    for (Node* bowl : m_bowls->getChildren()) {
        if (portions-- > 0) changeBowState(bowl->getTag(), BowlChange::Filled);
    }
}

QVIsoBow* QVIsoPetHouse::firstBowl(QVIsoBow::State state) const {
    for (Node* child : m_bowls->getChildren()) {
        // The cast is unchecked, so m_bowls must hold nothing but QVIsoBow children.
        if (auto* bowl = static_cast<QVIsoBow*>(child); bowl->getState() == state) return bowl;
    }
    return nullptr;
}

std::optional<int> QVIsoPetHouse::toEattingBow() const {
    const QVIsoBow* bowl = firstBowl(QVIsoBow::State::Filled);
    return bowl ? std::optional(bowl->getTag()) : std::nullopt;
}

Point QVIsoPetHouse::getBowPoint(int bowl) const {
    const Node* node = m_bowls->getChildByTag(bowl);
    return node ? node->convertToWorldSpace({}) : Point{};
}

// While a pet eats, its own animation shows the bowl.
void QVIsoPetHouse::changeBowState(int bowl, BowlChange change) {
    // Reserving a bowl or eating from it leaves houseState alone; the portion is gone only at
    // Emptied. A slot without a bowl changes nothing, not even the count.
    auto* node = m_bowls->getChildByTag<QVIsoBow>(bowl);
    if (!node || !getModel()) return;
    // Every change but BeingEaten shows the bowl again, so Emptied also ends the hiding.
    node->setVisible(change != BowlChange::BeingEaten);
    if (change == BowlChange::Filled) node->setState(QVIsoBow::State::Filled);
    if (change == BowlChange::Reserved) node->setState(QVIsoBow::State::Reserved);
    if (change == BowlChange::Emptied) {
        node->setState(QVIsoBow::State::Empty);
        --petHouseModel()->houseState;
    }
}

void QVIsoPetHouse::onClick() {
    if (isOnFriendsFarm()) return;
    if (petHouseModel()->getAnimalCount() == 0) return openShopAtAnimal(getBuildingRecord()->input_id.intValue(0));
    // A tap during the pulse starts it again from the house's own height, so two never stretch it together.
    if (getActionByTag(kPulseTag)) {
        stopActionByTag(kPulseTag);
        setScaleY(1);
    }
    // The two factors cancel out: 1 becomes 1.2 and then 1 again. The tip opens after that, at the
    // normal height.
    runAction(act::sequence({act::scaleBy(0.1f, 1, 1.2f), act::scaleBy(0.1f, 1, 1 / 1.2f),
                             act::call(this, &QVIsoPetHouse::showTip)}),
              kPulseTag);
}

void QVIsoPetHouse::showTip() {
    ClickTips::shared()->show(this, getItemId());
}

ActionTools QVIsoPetHouse::currentActionTools() {
    ActionTools tools;
    // Food is offered while there are fewer portions than pets: with 3 pets, at 2 portions but not
    // at 3.
    if (petHouseModel()->houseState < petHouseModel()->getAnimalCount())
        tools.usable.push_back({getBuildingRecord()->feed_item, ToolKind::Item});
    tools.usable.push_back({"whistle", ToolKind::Whistle});
    return tools;
}

void QVIsoPetHouse::onFingerOver() {
    BuildingUtil::buildingHighlighted(true, this);
    const GameTool* tool = GameTool::current();
    // The tool has to come from this house's own tip; dragging it over another house only
    // highlights that one.
    if (!tool || tool->getEntity() != this) return;
    if (tool->getKind() == ToolKind::Whistle) {
        PetManger::shared()->whistleHouse(getItemId(), getModel()->iso_x, getModel()->iso_y, true);
        ClickTips::shared()->close();
        CursorController::shared()->removeCursor();
    } else if (tool->getKind() == ToolKind::Item && tool->getItem() &&
               tool->getItem()->id == toInt(getBuildingRecord()->feed_item)) {
        offerFood();
    }
}

void QVIsoPetHouse::offerFood() {
    const std::string& food = getBuildingRecord()->feed_item;
    if (gameSession()->getItemCountInPackageById(food) <= 0) {
        CursorController::shared()->removeCursor();
        // With none in stock the food is offered for cash. buyNeedSourceBack() then fills the bowl
        // with useCash set, and nothing is taken from the package.
        return offerForCash(*this, toInt(food));
    }
    gameSession()->updatePackageItemCountById(food, -1);
    doFillBow(false);
    CursorController::shared()->removeCursor();
    // Compared after doFillBow() has raised houseState, so the tip closes with the portion that
    // makes one for each pet. Until then it stays open for more.
    if (petHouseModel()->houseState >= petHouseModel()->getAnimalCount()) ClickTips::shared()->close();
}

void QVIsoPetHouse::doFillBow(bool useCash) {
    flyInput(*this, toInt(getBuildingRecord()->feed_item));
    if (QVIsoBow* bowl = firstBowl(QVIsoBow::State::Empty)) bowl->setState(QVIsoBow::State::Filled);
    QVNetCommand::create("building/PetFoodAdd")
        ->add("useCash", useCash ? 1 : 0)
        ->add("dataid", getModel()->dataid)
        ->send();
    ++petHouseModel()->houseState;
}

void QVIsoPetHouse::doToolUpAction(Node* dropped) {
    const auto* pet = dynamic_cast<QVIsoPet*>(dropped);
    if (!pet) return;
    const int itemId = pet->getItemId();
    // Checked before the command is sent and the purchase is booked, so a refused animal costs
    // nothing.
    if (!acceptsAnimal(*getBuildingRecord(), itemId, petHouseModel()->getAnimalCount())) return;
    QVNetCommand::create("building/PetAdd")
        ->add("itemtype", getBuildingRecord()->type)
        ->add("dataid", getModel()->dataid)
        ->add("itemid", itemId)
        ->send();
    QVGameController::shared()->doBuyAnimal(itemId);
    addPet(itemId);
}

void QVIsoPetHouse::addPet(int itemId) {
    // Built later, the picture would make this pet a second time.
    _initSkin();
    // Both times start as the present second: item 7 bought at second 500 gives "7:500:500".
    const std::string text = fmt::format("{0}:{1}:{1}", itemId, CommUtil::secondNow());
    const int slot = petHouseModel()->addPet(text);
    // A slot of 0 or less gets neither a bowl nor a pet, as slots count from 1.
    if (slot > 0) addOneAnimal(slot, text);
}

}  // namespace Tolvane
