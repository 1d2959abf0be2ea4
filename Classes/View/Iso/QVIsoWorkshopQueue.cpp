// A workshop's queue: the recipes that the player drags onto it, and the clock that turns them into products.

#include <algorithm>

#include "Controller/QVAudioEngine.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVWorkshop.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {
namespace {

// Counted from the player's level: at level 10, a locked recipe is offered if it unlocks at level
// 11 to 15.
constexpr int kLevelsOfferedAhead = 5;

const QVItemDefault* itemOf(QVDatabaseDefault::Id id) {
    return QVDatabaseDefault::shared()->itemForKey(id);
}

// Item id: count.
Dictionary* materialsOf(const QVItemDefault& recipe) {
    Dictionary* materials = Dictionary::create();
    for (const auto [id, count] : recipe.input_id.pairs()) materials->setInt(id, count);
    return materials;
}

// Holds just the shortfall: with 3 needed and 1 held, the entry is 2. A material held in full gets
// no entry, so an empty dictionary means that the recipe can be made.
Dictionary* lackingFor(const QVItemDefault& recipe) {
    Dictionary* lacking = Dictionary::create();
    for (const auto [id, count] : recipe.input_id.pairs()) {
        if (const int held = gameSession()->getItemCountInPackageById(id); held < count)
            lacking->setInt(id, count - held);
    }
    return lacking;
}

}  // namespace

// The state of the queue

bool QVIsoWorkshop::isWorking() const {
    // A view without a record counts as idle, so callers that ask this first may then use the
    // record and the front of the queue.
    return getModel() && !getModel()->producingList.empty();
}

// The mine has no limit here, whatever its grids say. Unlike isWorking(), this needs a record.
bool QVIsoWorkshop::isFull() const {
    return getItemId() != ItemId::kMine && std::ssize(getModel()->producingList) >= getModel()->grids;
}

// A factor on production time. Records that are no QVWorkshop, and a null record, get 1, which
// leaves the time as it is.
float QVIsoWorkshop::calculateReduceTimeRate() const {
    const auto* workshop = dynamic_cast<const QVWorkshop*>(getModel());
    return workshop ? workshop->calculateReduceTimeRate() : 1;
}

// Fractions of a second are cut off: 605 seconds at a rate of 0.5 give 302. An item that the
// database doesn't know takes 0 seconds, so it counts as done as soon as its turn comes.
int QVIsoWorkshop::durationOf(const std::string& itemId) const {
    const QVItemDefault* item = itemOf(itemId);
    return item ? static_cast<int>(static_cast<float>(item->second_to_output) * calculateReduceTimeRate()) : 0;
}

// Never negative, even if the product was done long ago. An idle building also answers 0, so the
// result alone doesn't tell that a product is ready.
int QVIsoWorkshop::getLeftTime() {
    if (!isWorking()) return 0;
    const QVEntity::ProducingInfo& first = getModel()->producingList.front();
    return std::max(0, secondsUntilEnd(first.time, durationOf(first.itemId), CommUtil::getCurrentTime()));
}

int QVIsoWorkshop::getTotalTime() {
    const QVItemDefault* product = isWorking() ? itemOf(getModel()->producingList.front().itemId) : nullptr;
    return product ? product->second_to_output : 0;
}

// The first product counts with what is left of it, the waiting ones with their full duration: 100
// seconds left and two waiting products of 200 and 300 give 600.
float QVIsoWorkshop::getAllProductTotalTime() {
    if (!isWorking()) return 0;
    int seconds = getLeftTime();
    const auto& queue = getModel()->producingList;
    for (auto waiting = queue.begin() + 1; waiting != queue.end(); ++waiting) seconds += durationOf(waiting->itemId);
    return static_cast<float>(seconds);
}

// While the queue is empty, the building itself is the subject as long as it is a site. An idle,
// finished building has none, so callers must expect null.
const QVDBBaseDefault* QVIsoWorkshop::getCurProduct() {
    if (isWorking()) return itemOf(getModel()->producingList.front().itemId);
    return isConstructing() ? getBuildingRecord() : nullptr;
}

std::vector<std::string> QVIsoWorkshop::getStatusTips() {
    const QVDBBaseDefault* subject = getCurProduct();
    if (!subject) return {};
    return {isWorking() ? localized(subject->name) : subject->name};
}

// Dragging a recipe

ActionTools QVIsoWorkshop::currentActionTools() {
    ActionTools recipes;
    const int level = activePlayer()->level;
    for (const std::string& id : getBuildingRecord()->input_id) {
        const QVItemDefault* item = itemOf(id);
        if (!item) continue;
        // Just the first locked recipe within reach is kept, in the order of the building's
        // input_id, not the one with the lowest level.
        if (item->unlock_level <= level) {
            if (makes(*item)) recipes.usable.push_back({id});
        } else if (item->unlock_level <= level + kLevelsOfferedAhead && recipes.locked.empty()) {
            recipes.locked.push_back({id});
        }
    }
    // Sorted by number, since as text an id of 1000 would come before 999.
    std::ranges::sort(recipes.usable, {}, [](const ActionTool& tool) { return toInt(tool.id); });
    return recipes;
}

// A recipe names one building, but a second feed mill is another record of the same name.
bool QVIsoWorkshop::makes(const QVItemDefault& product) const {
    // Comparing the names instead of the ids lets the second record of a building make the same
    // goods. A product whose maker isn't in the database is refused.
    const QVBuildingDefault* maker = QVDatabaseDefault::shared()->buildingForKey(product.map_item_id);
    return maker && maker->name == getBuildingRecord()->name;
}

bool QVIsoWorkshop::fitTool() const {
    return GameTool::current() && GameTool::current()->getEntity() == this;
}

bool QVIsoWorkshop::fitLevel() {
    return GameTool::current() && GameTool::current()->isUnlocked();
}

// While a recipe from this building's own menu is dragged, the whole bounding box counts as a hit
// and not just what the base class accepts. The train keeps the narrower test.
bool QVIsoWorkshop::checkOver(int x, int y) const {
    if (QVIsoEntity::checkOver(x, y)) return true;
    return draggedTool() && fitTool() && getItemId() != ItemId::kTrain &&
           getBoundBox().contains(QVMap::gridToOpengl(x, y));
}

bool QVIsoWorkshop::containPoint(const Touch& touch, const Node& first, const Node& second) {
    return first.worldBoundingBox().united(second.worldBoundingBox()).contains(touch.getLocation());
}

// The building lights up for a locked recipe too, but the queue shows a preview only if the level
// allows the item.
void QVIsoWorkshop::onFingerOver() {
    if (!fitTool()) return;
    BuildingUtil::buildingHighlighted(true, this);
    previewInQueue(fitLevel());
}

// Lets the player drop a recipe on the menu's queue cells as well as on the building. The result
// is kept in the menu, where doToolUpAction() reads it when the finger lifts.
void QVIsoWorkshop::onFingerOverCell(Touch* touch) {
    ClickTips& menu = *ClickTips::shared();
    if (!menu.isShownFor(this) || !menu.isWorkshop() || !fitTool() || isFull()) return;
    const GridPoint cell = QVMap::openGlToGrid(getParent()->convertToNodeSpace(touch->getLocation()));
    menu.setIsOverCell(fitLevel() && menu.isTouchInCells(touch, getModel()->grids));
    // Decided anew at each call, so the preview goes away once the finger is over neither the
    // cells nor the building.
    previewInQueue(menu.getIsOverCell() || (fitLevel() && checkOver(cell.x, cell.y)));
}

// The next free cell shows what a drop would put there.
void QVIsoWorkshop::previewInQueue(bool shown) {
    ClickTips& menu = *ClickTips::shared();
    if (!menu.isShownFor(this) || isFull()) return;
    // Cells count from 0, so the length of the queue is the index of the first free one: with 2
    // products queued, the preview goes into cell 2.
    const int next = static_cast<int>(getModel()->producingList.size());
    shown ? menu.addCell(next) : menu.clearCell(next);
}

void QVIsoWorkshop::doToolUpAction(Node*) {
    if (!fitTool()) return;
    // Must be read before the next line clears the menu's flag, or a drop on a cell would be lost.
    const bool isOver = getIsOverMyContent() || ClickTips::shared()->getIsOverCell();
    ClickTips::shared()->setIsOverCell(false);
    // Has to come before checkProduce(). Once the product is queued, the next free cell is one
    // further on, and this call would clear that one instead.
    previewInQueue(false);
    const GameTool& tool = *GameTool::current();
    if (isOver && tool.getKind() == ToolKind::Item && fitLevel()) checkProduce(tool.getItem()->id);
}

// Queueing

void QVIsoWorkshop::checkProduce(int itemId) {
    // A product queued behind one that is done would start in the past.
    finishWhatIsDone();
    // Both tests follow finishWhatIsDone(), which frees places in the queue but fills the shelf.
    if (isRipeFull()) return showNotice("workshopRipeFull");
    if (isFull()) return showNotice("workshopIsFull");
    // Kept in the member because buyNeedSourceBack() and useLastSeedBack() get no item and go on
    // with this one.
    m_recipeItem = itemOf(itemId);
    if (!m_recipeItem) return;

    // Nothing has been queued or taken from the package at this point. The drop ends here, and
    // buyNeedSourceBack() is the way on with cash.
    if (Dictionary* lacking = lackingFor(*m_recipeItem); !lacking->empty()) {
        ClickTips::shared()->close();
        return QVWarnLayer::shared()->show(this, lacking, true, false);
    }
    // If this answers true, the drop stops before anything changes; useLastSeedBack() then queues
    // the recipe without cash.
    if (activePlayer()->isLastSeed(this, materialsOf(*m_recipeItem))) return;
    Production::reportEvent("newjgj-out", "oldjgj-out", m_recipeItem->name);
    doWorshopAddAction(false);
    QVAudioEngine::shared()->playSound(getBuildingRecord()->name);
}

void QVIsoWorkshop::buyNeedSourceBack() {
    doWorshopAddAction(true);
}

void QVIsoWorkshop::useLastSeedBack() {
    doWorshopAddAction(false);
}

// With cash, the package gives as much of each material as it has.
void QVIsoWorkshop::doWorshopAddAction(bool useCash) {
    // The two callbacks also lead here, without the checks of checkProduce(), so the recipe and
    // the record are tested again.
    if (!m_recipeItem || !getModel()) return;
    const QVItemDefault& recipe = *m_recipeItem;
    std::vector<std::string> inputs;
    for (const auto [id, count] : recipe.input_id.pairs())
        inputs.push_back(std::to_string(id) + ":" + std::to_string(count));
    flyInputs(std::move(inputs));
    // Queues the product before the menu's cells are redrawn from the list below.
    productCallback(recipe.id);
    if (ClickTips& menu = *ClickTips::shared(); menu.isShownFor(this)) {
        menu.updateCells(true, getModel()->producingList);
        menu.resetStatusBar();
    }

    // The package is written into the command while it still holds the materials; the counts go
    // down at the end, after the command is sent.
    QVNetCommand* command = QVNetCommand::create("building/WorkshopAdd")
                                ->add("packageStr", gameSession()->packageToStr())
                                ->add("useCash", useCash ? 1 : 0)
                                ->add("itemid", recipe.id)
                                ->add("upgradestr", "");
    addBuff(addIdentity(command));
    if (recipe.id == ItemId::kBread) Production::reportTutorialStep(command, "Produce334005");
    Production::countForMerchants(command, recipe.id)->send();
    for (const auto [id, count] : recipe.input_id.pairs()) gameSession()->updatePackageItemCountById(id, -count);
}

// Each product starts when the one before it ends. If the last one started at 1000 and takes 300
// seconds, the new one gets 1300; in an empty queue it starts now. The stored index goes back to
// the server as itemindex when the product is sped up or collected.
void QVIsoWorkshop::productCallback(int itemId) {
    auto& queue = getModel()->producingList;
    const int start = queue.empty() ? CommUtil::getCurrentTime() : queue.back().time + durationOf(queue.back().itemId);
    queue.push_back({std::to_string(itemId), start, static_cast<int>(getModel()->getWorkInfo().size())});
    playBuildAnimation();
    // Measured after the new product is in, so the reminder is set for the end of the whole queue.
    Production::remindOnce("AllMachineProReady", localized("AllMachineProReady"),
                           static_cast<int>(getAllProductTotalTime()));
}

// Finishing

void QVIsoWorkshop::speedUpProducing(int cashPrice) {
    // Construction goes first; the queue is looked at only for a finished building. With neither
    // going on, the call does nothing.
    if (isConstructing()) return speedUpConstruction(cashPrice);
    if (isWorking()) speedUpProduct(cashPrice);
}

void QVIsoWorkshop::speedUpProduct(int cashPrice) {
    const QVEntity::ProducingInfo first = getModel()->producingList.front();
    // Within the last kFreeSeconds the price drops to 0, whatever the caller passed.
    const int cash = getLeftTime() <= ProgressBar::kFreeSeconds ? 0 : cashPrice;
    Production::payForSpeedUp(*this, cash, getCurProduct()->name);
    QVNetCommand* command = QVNetCommand::create("building/WorkshopSpeedUp")
                                ->add("speed_cash", cash)
                                ->add("cashCost", cash)
                                ->add("itemid", first.itemId)
                                ->add("itemindex", first.index);
    addBuff(addIdentity(command))->send();
    // Comes last, as it takes the product out of the queue from which the time left and the name
    // above were read.
    doSpeedUpProducing();
}

// The whole queue gains the time that was bought.
void QVIsoWorkshop::doSpeedUpProducing() {
    oneProductMature();
    // The remaining products are chained again from now on. With starts at 1000, 1300 and 1500 and
    // a speed-up at 1100, the second starts at 1100 and, taking 200 seconds, lets the third start
    // at 1300.
    int start = CommUtil::getCurrentTime();
    for (QVEntity::ProducingInfo& product : getModel()->producingList) {
        product.time = start;
        start += durationOf(product.itemId);
    }
}

bool QVIsoWorkshop::finishWhatIsDone() {
    // The loop below has to ask isWorking() each time as well, because an emptied queue also
    // reports 0 seconds left. Several products can go at once: with starts at 1000 and 1300,
    // durations of 300 and 200 and the time at 1400, the first moves and the second stays with 100
    // seconds left.
    if (!isWorking() || getLeftTime() >= 1) return false;
    while (isWorking() && getLeftTime() < 1) oneProductMature();
    return true;
}

// Moves the front product to the end of the finished list, which keeps that list oldest first. The
// queue must not be empty.
void QVIsoWorkshop::oneProductMature() {
    auto& queue = getModel()->producingList;
    // Read before the erase below, after which the front is another product or none.
    const bool isBread = toInt(queue.front().itemId) == ItemId::kBread;
    getModel()->finishedList.push_back(queue.front());
    queue.erase(queue.begin());
    playBuildAnimation();
    setHarvestProduct();

    if (!gameSession()->useGuide1 || !isBread) return;
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "completed334005");
    // The notification goes out for each bread while the guide is on, but the step is set only if
    // it isn't yet.
    if (!QVTAConfig::shared()->isSet("334005")) QVTAConfig::shared()->setAction("334005,1");
}

}  // namespace Tolvane
