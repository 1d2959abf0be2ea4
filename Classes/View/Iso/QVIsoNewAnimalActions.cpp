// What the player does with a zoo animal.

#include "Controller/CursorController.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Dlg/NewAnimal/QVNewAnimalChooseLayer.h"
#include "View/Iso/AnimalKeeping.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr int kCaressEnergy = 2;
constexpr GridPoint kHeartsOffset{2, 1};
constexpr int kHeartsTag = 888;

// The breeds that answer a caress with an animation of their own, and where their bowls stand.
struct Breed {
    std::string_view name;
    Point bowl;
};
// One row serves two uses: a breed listed here plays Pose::Caress in playCaress() and gets its own
// bowl position in animalEat(). A breed added for one of them gets the other as well, so it needs
// both the animation and a measured bowl point.
constexpr Breed kTameBreeds[] = {{"horse", {-70, -32}}, {"pig", {-50, -40}}, {"rabbit", {-50, -32}}};

// The result points into the constant table, so it may be kept for any length of time. It is null
// for a breed without a row, and callers have to check for that.
const Breed* tameBreedOf(const QVAnimalDefault& animal) {
    for (const Breed& breed : kTameBreeds) {
        if (breed.name == animal.breed) return &breed;
    }
    return nullptr;
}

void reportZooEvent(const char* label) {
    Production::reportEvent("newpet", "oldpet", label);
}

void remindOfEnergy() {
    QVShowScrollingText::showKey("energyNotEnough");
    Gui::shared()->showEnergyRemind();
}

}  // namespace

// Addresses an animal by its house and its place in it: "dataid" is the house's, while "itemindex"
// is the animal's own dataid. Both the animal and its house must exist, since neither is checked.
// The caller adds what else the command needs and sends it.
QVNetCommand* QVIsoNewAnimal::createCommand(const char* name) const {
    const QVNewAnimal& animal = *getNewAnimal();
    return QVNetCommand::create(name)
        ->add("itemindex", animal.dataid)
        ->add("itemtype", animal.house->buildingRecord->type)
        ->add("itemid", animal.itemid)
        ->add("dataid", animal.house->dataid);
}

// Taps do nothing while the animal runs to play or eats. Otherwise the state decides: a ready
// animal is harvested, a free one stops and shows its menu, and a tap in any other state has no
// further effect.
void QVIsoNewAnimal::onClick() {
    if (getPetState() == RUNTOPLAY || getPetState() == EAT) return;
    // Runs before the farm is looked at, so the tutorial hears of the tap on a neighbour's farm
    // too. A hook is posted when its stored state is "1".
    for (const char* hook : {"clickPig1", "clickPig2"}) {
        if (QVTAConfig::shared()->getActionState(hook) == "1")
            NotifyUtil::shared()->postText(Notification::kCompleteScrollText, hook);
    }
    const bool isFree = getPetState() == RUNFREE || getPetState() == WAITCLICK;
    // The return stands outside the inner condition, so a tap on a neighbour's farm can't reach
    // harvest() below. A menu comes up there for a free adult, unless the neighbour is an NPC.
    if (const QVPlayer* host = QVGameController::shared()->getNeighbor()) {
        if (isFree && !host->isNPC() && getNewAnimal()->isAdult()) waitWithMenu();
        return;
    }
    removeNewbieArrow();
    if (getPetState() == READYHARVEST) {
        harvest();
    } else if (isFree) {
        stop(false);
        waitWithMenu();
    }
}

// Showing the menu closes the one before it, which would let the animal go again.
void QVIsoNewAnimal::waitWithMenu() {
    m_waitingForTap = false;
    standStill();
    ClickTips::shared()->show(this, getItemId());
    m_waitingForTap = true;
}

void QVIsoNewAnimal::onDoubleClick() {
    // The states EAT and MATEING need no test here, because doCareless() turns them away itself.
    if (!isOnFriendsFarm() && getPetState() != RUNTOPLAY) doCareless(true);
}

// The animal stays put during the tutorial, while it eats, and while its product waits for the tap
// that onClick() turns into a harvest.
bool QVIsoNewAnimal::canMove() {
    return !gameSession()->useGuide1 && getPetState() != EAT && getPetState() != READYHARVEST;
}

// On a friend's farm an adult offers mating and a young animal nothing. At home the first tool is
// mating once the animal can breed and caressing until then. Food joins it for a hungry animal
// that is not occupied, and the tool is named after the id of that food.
ActionTools QVIsoNewAnimal::currentActionTools() {
    const ActionTool mate{"animalMateing", ToolKind::Mate};
    QVNewAnimal& animal = *getNewAnimal();
    if (isOnFriendsFarm()) return animal.isAdult() ? ActionTools{{mate}} : ActionTools{};

    ActionTools tools{{animal.canBreed() ? mate : ActionTool{"animalCaress", ToolKind::Caress}}};
    if (animal.isFeedable() && !isOccupied())
        tools.usable.push_back({std::to_string(animal.animalRecord->input_id), ToolKind::FeedZooAnimal});
    return tools;
}

// The two tools reach differently far. A caress works on the one animal whose menu the tool came
// from, while food can be drawn over one hungry animal after another, as long as the tool belongs
// to some zoo animal.
void QVIsoNewAnimal::onFingerOver() {
    removeNewbieArrow();
    GameTool* tool = GameTool::current();
    if (!tool || !dynamic_cast<QVIsoNewAnimal*>(tool->getEntity())) return;

    if (tool->getKind() == ToolKind::Caress && tool->getEntity() == this) {
        doCareless(false);
        CursorController::shared()->removeCursor();
    } else if (tool->getKind() == ToolKind::FeedZooAnimal && getNewAnimal()->isFeedable() && !isOccupied()) {
        const int food = getAnimalRecord()->input_id;
        // Read before one piece is taken away, so the tool has to show stock - 1. With one piece
        // left the animal is fed and the tool shows 0; the next animal then finds a stock of 0 and
        // gets nothing.
        const int stock = gameSession()->getItemCountInPackageById(food);
        if (stock <= 0) return;
        gameSession()->updatePackageItemCountById(food, -1);
        flyInput(*this, food);
        // The food has been taken from the package just above, hence false: the server is not to
        // charge cash for it.
        animalEat(false);
        tool->showCount(stock - 1);
        tool->setStart(true);
    }
}

// Something hangs on the end of the running animation, which another one would replace.
bool QVIsoNewAnimal::isOccupied() const {
    return getPetState() == EAT || getPetState() == MATEING;
}

bool QVIsoNewAnimal::isFullCaress() const {
    return getNewAnimal()->isFullCaress();
}

// Shared by the caress tool and the double tap. The three refusals come first, so a caress that
// doesn't happen costs no energy and sends nothing.
void QVIsoNewAnimal::doCareless(bool byDoubleTap) {
    if (isOccupied()) return;
    if (isFullCaress()) {
        QVShowScrollingText::showKey("newanimal_CareValueFull");
        return;
    }
    // Exactly the price is enough: with 2 energy the caress goes ahead and leaves 0, with 1 the
    // player gets the reminder.
    if (activePlayer()->visit_energy < kCaressEnergy) return remindOfEnergy();

    activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, -kCaressEnergy);
    QVNetCommand* command = createCommand(Command::kZoo)->add("action", "doCaress");
    Production::reportTutorialStep(command, "ZooCare");
    command->send();
    reportZooEvent("aifu");
    flyInputs({"energyBg:2"});
    // Has to come before refreshMenuAfterCaress(), which reads the new caress value and whether it
    // is now full.
    getNewAnimal()->doCaress();

    playCaress();
    if (!byDoubleTap) refreshMenuAfterCaress();
}

void QVIsoNewAnimal::playCaress() {
    // Other breeds keep the animation they have, and the hearts are their whole answer.
    if (tameBreedOf(*getAnimalRecord())) play(Pose::Caress);
    QVPetNode* hearts = QVPetNode::create();
    // The end of the hearts, not of the pose, finishes the caress, so breeds without a pose of
    // their own are released in the same way.
    hearts->setScreenAnimtions("Mating", "Caress", false,
                               Callback::create(this, [this, hearts] { careCompleteCallBack(hearts); }));
    // The hearts hang in the stage's animation layer and not on the animal, so their place is
    // worked out from the cell: an animal in cell (10, 7) gets them at cell (12, 8). They don't
    // follow it if it moves.
    hearts->setPosition(QVMap::gridToOpengl(getCell() + kHeartsOffset));
    QVGameController::shared()->getIsoStage()->getAnimationLayer()->addChild(hearts, 0, kHeartsTag);
}

void QVIsoNewAnimal::careCompleteCallBack(Node* hearts) {
    hearts->removeFromParent();
    // Much can happen while the hearts play. The model may be gone, or the animal may have begun
    // to eat or mate, and setting it free then would replace the animation whose end it depends
    // on.
    if (getModel() && !isOccupied()) runFree(Move::Idle);
}

void QVIsoNewAnimal::refreshMenuAfterCaress() {
    const QVNewAnimal& animal = *getNewAnimal();
    ClickTips* menu = ClickTips::shared();
    // Until the value is full, the open menu stays and its icon shows the progress from caress
    // towards care_value.
    if (!animal.isFullCaress()) return menu->updateMenuCareIcon(animal.caress, animal.animalRecord->care_value);
    // Raised around the change from the old menu to the new one and lowered again before
    // returning, as in showSellPanel() and showChoosePanel(). Left raised, it would also cover a
    // later close that is meant to let the animal go.
    m_keepWaiting = true;
    menu->close();
    // A young animal, or any animal during the tutorial, is left without a menu once it is fully
    // caressed.
    if (animal.isAdult() && !gameSession()->useGuide1) ClickTips::shared()->show(this, getItemId());
    m_keepWaiting = false;
}

// The way in for food paid with cash. Unlike onFingerOver() it takes nothing from the package, and
// passes true so that the server learns how the food was paid.
void QVIsoNewAnimal::buyNeedSourceBack() {
    flyInput(*this, getAnimalRecord()->input_id);
    animalEat(true);
}

// The common end of both ways of feeding. It starts the meal on the screen and reports it at once,
// without waiting for an answer; the food must already be settled by the caller.
void QVIsoNewAnimal::animalEat(bool useCash) {
    // Fed in the middle of a somersault, it must give the decoration back.
    if (getPetState() == RUNTOPLAY) endInteractionJump();
    dropPath();
    setRotation(0);
    setPetState(EAT);
    // A bowl left from an earlier meal goes first, so that there is one at most.
    removeChildByTag(kBowlTag);
    Sprite* bowl = isAlpaca() ? nullptr : CommUtil::imageToSprite("aniEatBow.png");
    if (bowl) {
        const Breed* breed = tameBreedOf(*getAnimalRecord());
        bowl->setFlipX(true);
        // A horse finds its bowl at (-70, -32); a breed without a row in the table gets it at the
        // animal's own origin.
        bowl->setPosition(breed ? breed->bowl : Point{});
        addChild(bowl, 0, kBowlTag);
    }
    // sleep() hangs on the end of this animation. If another one replaced it, the animal would
    // stay in EAT, which is why callers ask isOccupied() before they play anything.
    play(Pose::Eat, Callback::create(this, &QVIsoNewAnimal::sleep));
    getPetNode()->setScaleX(-1);

    QVNetCommand::create(Command::kZoo)
        ->add("dataid", getNewAnimal()->house->dataid)
        ->add("itemindex", getModel()->dataid)
        ->add("itemid", getItemId())
        ->add("use_cash", useCash ? 1 : 0)
        ->add("action", "doProduce")
        ->send();
    // The zoo house shows its feeding lesson on a tap until this flag is set, so a player who has
    // fed an animal is spared it.
    QVStaticData::shared()->setFeedGuide(true);
}

void QVIsoNewAnimal::harvest() {
    // A full store refuses before anything changes: at 50 of 50 the animal stays READYHARVEST, and
    // the next tap tries again.
    if (gameSession()->getMaterialItemNum() >= activePlayer()->material_max)
        return Gui::shared()->showFullStorageLayer(ItemType::kMachine);
    createCommand("building/PastureHarvest")->send();
    showHarvest();
    runFree();
}

// The local half of a harvest: state, model and flying rewards. It sends nothing and doesn't look
// at the storage; harvest() does both beforehand.
void QVIsoNewAnimal::showHarvest() {
    setPetState(RUNFREE);
    getNewAnimal()->harvest();
    const QVAnimalDefault& animal = *getAnimalRecord();
    // One piece of the first output id flies, whatever else the list holds.
    if (!animal.output.empty()) flyReward(Reward::item(animal.output.intValue(0), 1));
    if (animal.output_exp > 0) flyReward(Reward::amount(Reward::kExp, animal.output_exp));
    if (animal.output_coin > 0) flyReward(Reward::amount(Reward::kCoin, animal.output_coin));
}

void QVIsoNewAnimal::speedUpProducing(int cashPrice) {
    getNewAnimal()->speedup();
    payForSpeedUp(*this, cashPrice, *getAnimalRecord(), "QVIsoNewAnimal");
    createCommand("building/PastureSpeedUp")->add("speed_cash", cashPrice)->add("cashCost", cashPrice)->send();
}

void QVIsoNewAnimal::showSellPanel() {
    const QVAnimalDefault& animal = *getAnimalRecord();
    // Refusing and closing the question share one callback, so either way the animal is released
    // and the house dialog comes back.
    Callback* onRefusal = Callback::create(this, &QVIsoNewAnimal::cancelsell);
    m_keepWaiting = true;
    QVConfirmLayer::ask({.info = localized("newanimal_sell", animal.sell_cost, localized(animal.name)),
                         .onOk = Callback::create(this, &QVIsoNewAnimal::sell),
                         .onCancel = onRefusal,
                         .onClose = onRefusal});
    m_keepWaiting = false;
}

void QVIsoNewAnimal::sell() {
    if (!getModel()) return;  // the farm was reloaded behind the question
    // Reward and command read the animal's record and house, so they come before deletanimal().
    // Nothing after that call uses a member.
    flyReward(Reward::amount(Reward::kCoin, getAnimalRecord()->sell_cost));
    createCommand(Command::kZoo)->add("action", "doSale")->send();
    reportZooEvent("maidiao");
    PetManger::shared()->deletanimal(this);
    NewAniLayer::openForHouseOnMap();
}

void QVIsoNewAnimal::cancelsell() {
    onCloseTip();
    NewAniLayer::openForHouseOnMap();
}

void QVIsoNewAnimal::showChoosePanel() {
    // The animal's own pet id goes along with the breed, and the list that comes back decides
    // whether the dialog opens.
    const auto mates = PetManger::shared()->getMatablePetArray(getAnimalRecord()->breed, getNewAnimal()->getPetId());
    if (!mayChooseAmong(mates)) return ClickTips::shared()->close();
    m_keepWaiting = true;
    QVNewAnimalChooseLayer::shared()->setPetData(this, mates);
    QVNewAnimalChooseLayer::shared()->open();
    m_keepWaiting = false;
}

// Tells the player why not.
bool QVIsoNewAnimal::mayChooseAmong(const std::vector<RefPtr<QVNewAnimal>>& mates) const {
    const auto refuse = [](const std::string& reason) {
        QVShowScrollingText::create(reason);
        return false;
    };
    // Must stay the first test, because the house is taken from mates.front() further down.
    if (mates.empty()) return refuse(localized("newanimal_nobreedMessage"));
    if (PetManger::shared()->getIsMating()) return refuse(localized("newanimal_waitBreedMessage"));
    // Mating on a friend's farm needs energy of at least care_value: with a care_value of 10, 9 is
    // refused and 10 passes. It is merely tested here, not taken.
    if (isOnFriendsFarm() && activePlayer()->visit_energy < getAnimalRecord()->care_value) {
        remindOfEnergy();
        return false;
    }
    // The young one moves into the player's house, which is the mates'.
    const QVNewAnimalHouse* house = mates.front()->getNewHouse();
    // A house with 6 places and 6 animals refuses, with 5 it accepts. If the mate has no house,
    // this test is passed over.
    if (house && house->getAnimalCount() >= house->getCapacity())
        return refuse(localized("newanimal_buyerror2", localized("newAniHouseTitle")));
    return true;
}

// The order settles which state is told: ready comes before hungry, and an animal that is neither
// shows its remaining time and speed-up price.
std::vector<std::string> QVIsoNewAnimal::getStatusTips() {
    if (isOnFriendsFarm()) return {};
    QVNewAnimal& animal = *getNewAnimal();
    const std::string name = localized(animal.animalRecord->name);
    if (animal.isHarvestable()) return {name, localized("ready to collect")};
    if (animal.isFeedable()) return {name, localized("hungry")};
    return speedStatusTips(name, animal.getRemainHarvestTime(), animal.getSpeedPoint());
}

int QVIsoNewAnimal::getLeftTime() {
    return getNewAnimal()->getRemainHarvestTime();
}

int QVIsoNewAnimal::getTotalTime() {
    return getAnimalRecord()->grow_second;
}

}  // namespace Tolvane
