/*
 * Runs the mine from its repair to the collecting of its ore. initData picks m_skinKey from the
 * record and the mine manager, and initSkin then draws a still picture or, for an empty key, the
 * working mine node. onClick sorts taps by the record's state. checkProduce pays for a dig with a
 * tool or offers cash, and both ways meet in doMineExcavation, whose reply createOre puts into the
 * record's finishedList. checkCollect takes the ore from there, one piece at a time.
 */
#include "View/Iso/QVIsoMine.h"

#include <algorithm>

#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Controller/QVMineManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetResult.h"
#include "Scene/Sprite.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/PictureOffsets.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/Particles.h"
#include "View/Node/QVMineNode.h"

namespace Tolvane {

namespace {

using BuildingState = QVEntity::BuildingState;

constexpr int kMineLevel = 24;
constexpr GridPoint kMineCell{-3, -10};
constexpr char kLockedPicture[] = "Mine_Idle_1_SW";
constexpr char kRepairPicture[] = "Mining_Repair";

struct StillPicture {
    std::string_view name;
    Point corner;  // the top left one, from the view
    float scale;
};
// Searched by m_skinKey in showStillPicture. A key without an entry here is drawn as an empty
// node, so a new still picture needs its line in this table too.
constexpr StillPicture kStillPictures[] = {
    {kLockedPicture, {-273, 122}, 1},
    {kRepairPicture, {-310, 161.05}, 1},
    {QVIsoWorkshop::kFinishedSitePicture, {-280, 401}, 1.5f},
};

}  // namespace

bool QVIsoMine::init() {
    const bool isReady = QVIsoWorkshop::init();
    // A starting value only: initData replaces it once there is a record to choose by.
    m_skinKey = kRepairPicture;
    return isReady;
}

// Whatever its record says, the mine stands at its one place in the cliff.
void QVIsoMine::initData(QVEntity* record) {
    record->iso_x = kMineCell.x;
    record->iso_y = kMineCell.y;
    // Has to come before pictureFor, which chooses by the record's build state.
    record->setState();
    QVIsoWorkshop::initData(record);
    m_skinKey = pictureFor(*record);
}

// An empty result means the working mine. On a friend's farm only visitedFarmHasMine counts. At
// home the order of the tests matters: the locked picture wins over the finished site, and that
// over the working mine. What is left gets the repair picture, for example a mine that is unlocked
// while getHasMine() is still false.
std::string QVIsoMine::pictureFor(const QVEntity& record) const {
    if (isOnFriendsFarm()) return gameSession()->visitedFarmHasMine ? "" : kLockedPicture;
    const QVMineManager& mines = *QVMineManager::shared();
    if (mines.getIsLockedMine() && !mines.getHasMine()) return kLockedPicture;
    if (record.getBuildState() == BuildingState::ConstructionComplete) return kFinishedSitePicture;
    return mines.getHasMine() && record.getBuildState() != BuildingState::Constructing ? "" : kRepairPicture;
}

// The picture

void QVIsoMine::initSkin() {
    const QVBuildingDefault* mine = getBuildingRecord();
    if (!mine) return;
    removeAllChildren();
    setPositionByModel();
    m_skinKey.empty() ? addMine() : showStillPicture();
    // ripeY is negated because it counts downwards: a ripeX of 10 and a ripeY of 20 put the shelf
    // at (130, -110).
    createShelf({mine->ripeX + 120, -mine->ripeY - 90});
    setHarvestProduct();
    QVIsoEntity::initSkin();  // NOLINT(bugprone-parent-virtual-call): this picture replaces the parent's
}

void QVIsoMine::showStillPicture() {
    const auto* still = std::ranges::find(kStillPictures, m_skinKey, &StillPicture::name);
    Sprite* picture = CommUtil::imageToSprite(m_skinKey + ".png");
    // Without the image or a table entry the skin becomes an empty node, and the display rectangle
    // and content offset are left as they were.
    if (!picture || still == std::end(kStillPictures)) return setSkinNode(Node::create());
    picture->setAnchorPoint({0, 1});
    picture->setScale(still->scale);
    picture->setPosition(still->corner);
    setSkinNode(picture);
    // The content size leaves out the scale, so it is applied here: a picture of 200 by 100 at
    // scale 1.5 takes up 300 by 150.
    setDisplayContentRect({getPosition(), picture->getContentSize() * still->scale});
    setContentPositionOffset(picture);
}

// Needs a building record, which initSkin has checked. The skin node holds the new mine node,
// while m_mineNode is only a weak pointer to it, so the methods that change its state later test
// the pointer first.
void QVIsoMine::addMine() {
    const QVBuildingDefault& mine = *getBuildingRecord();
    const Point foot = cellOffset(mine.grid.width + 4, mine.grid.height - 4);
    QVMineNode* mineNode = QVMineNode::create();
    m_mineNode = mineNode;
    mineNode->setState(QVMineNode::State::Close, false);
    mineNode->setPosition(foot + Point{-220, 10});
    setSkinNode(Node::create());
    getSkinNode()->addChild(mineNode);
    getSkinNode()->setPosition(cornerOfPicture(mine.assetposinfo, 0));

    // Both content offsets below are distances from this point, hence the subtraction in x and in
    // y.
    const Point origin = cellOffset(0, -2);
    setDisplayContentRect({getPosition(), Size{mineNode->getWidth(), mineNode->getHeight() - 20}});
    setContentPositionOffset(cellOffset(0, mine.grid.height - 4).x - origin.x - 150,
                             foot.y - origin.y + mineNode->getHeight() + 80, true);
}

// The key must be empty before initSkin runs, or the still picture would be drawn again. Once the
// manager has the mine, pictureFor can return the empty key as well.
void QVIsoMine::onFinishedShow() {
    m_skinKey.clear();
    initSkin();
    QVMineManager::shared()->setHasMine(true);
}

std::vector<std::string> QVIsoMine::getStatusTips() {
    if (!getModel() || getModel()->getBuildState() != BuildingState::Constructing) return {};
    return {getBuildingRecord()->name};
}

void QVIsoMine::onClick() {
    // levelCheck_function ends the tap when it returns true. A negative dataid stands for a mine
    // that is not bought yet, so it is tested before the build state.
    if (!getModel() || isOnFriendsFarm() || levelCheck_function(kMineLevel, localized("levelInfo_mine"))) return;
    if (getModel()->dataid < 0) return askToBuy();
    switch (getModel()->getBuildState()) {
        case BuildingState::Constructing: return displaySpeedCreatePopup();
        case BuildingState::ConstructionComplete: return doConstructCompleteAction();
        case BuildingState::ReadyToHarvest: return checkCollect();
        case BuildingState::WaitingToProduce: return openTools();
        default: return;
    }
}

// Buying

void QVIsoMine::askToBuy() {
    // The exchange sets the flag and returns its old value: the first tap asks, and further ones
    // only get the notice until cancelUnlockMine clears the flag.
    if (std::exchange(m_unlockAsked, true)) return showNotice("buildingNotReadyToClick");
    Callback* onRefused = Callback::create(this, &QVIsoMine::cancelUnlockMine);
    QVConfirmLayer::ask({localized("buyMineConfirm"), localized("startGrub"), localized("cancel"),
                         Callback::create(this, &QVIsoMine::buyMine), onRefused, onRefused},
                        "normal");
}

void QVIsoMine::buyMine() {
    const QVBuildingDefault* mine = getBuildingRecord();
    if (!mine) return;
    // With too few coins the flag is cleared as well, so that the next tap can ask again. After a
    // purchase it stays set.
    if (!activePlayer()->playerCoinIsEnough(mine->coin_cost)) {
        RechargeLayer::showCoin();
        return cancelUnlockMine();
    }
    buyRepair(kRepairPicture);
    QVMineManager::shared()->setIsLockedMine(false);
}

// Digging

void QVIsoMine::openTools() {
    ClickTips::shared()->show(this, getItemId());
    if (m_mineNode) m_mineNode->setState(QVMineNode::State::Click, false);
}

ActionTools QVIsoMine::currentActionTools() {
    ActionTools tools;
    if (!getModel()) return tools;
    for (const std::string& toolId : getBuildingRecord()->input_id) tools.usable.push_back({toolId, ToolKind::Item});
    return tools;
}

// input_id holds the ids as text, so the number is converted first: 7 is looked for as "7".
bool QVIsoMine::isRightToolItem(int itemId) const {
    return getModel() && std::ranges::count(getBuildingRecord()->input_id, std::to_string(itemId)) > 0;
}

// Moving an item tool over the mine counts as dropping it there, which is why doToolUpAction gets
// no node. Another kind of tool only lights the mine up.
void QVIsoMine::onFingerOver() {
    if (!fitTool()) return;
    BuildingUtil::buildingHighlighted(true, this);
    if (GameTool::current()->getKind() == ToolKind::Item) doToolUpAction(nullptr);
}

void QVIsoMine::doToolUpAction(Node* dropped) {
    QVIsoWorkshop::doToolUpAction(dropped);
    CursorController::shared()->removeCursor();
}

// A wrong tool or a full shelf ends the dig before a tool is spent. m_recipeItem is set ahead of
// the stock check because a purchase for cash comes back through buyNeedSourceBack, which digs
// with that item. With three tools in the package, one is taken, two remain, and the dig is sent
// without cash.
void QVIsoMine::checkProduce(int toolId) {
    if (!isRightToolItem(toolId)) return;
    *m_dirtEnabled = false;
    if (ClickTips::shared()->isShownFor(this)) ClickTips::shared()->close();
    if (isRipeFull()) return showNotice("workshopRipeFull");

    playDirtEffect();
    m_recipeItem = QVDatabaseDefault::shared()->itemForKey(toolId);
    if (!gameSession()->packageItemIsEnough(toolId, 1)) return offerForCash(*this, toolId);
    gameSession()->updatePackageItemCountById(toolId, -1);
    doMineExcavation(false);
}

void QVIsoMine::buyNeedSourceBack() {
    if (getModel() && m_recipeItem) doMineExcavation(true);
}

void QVIsoMine::playDirtEffect() {
    addParticles(*this, "dirt.plist", cellOffset(1, 2) + Point{0, 20});
}

// Needs both the record and m_recipeItem. The shelf is not touched here: ore is added only when
// createOre gets the reply.
void QVIsoMine::doMineExcavation(bool useCash) {
    const std::string toolId = std::to_string(m_recipeItem->id);
    if (m_mineNode) m_mineNode->setState(QVMineNode::State::Working, false);
    flyInput(*this, m_recipeItem->id);
    QVNetCommand::create("building/MineExcavation")
        ->add("mode", toolId)
        ->add("dataid", getModel()->dataid)
        ->add("itemtype", getBuildingRecord()->type)
        ->add("useCash", useCash)
        ->onSuccess(this, &QVIsoMine::createOre)
        ->send();
}

// The record may be gone by the time the reply arrives, hence the test. The values of "itemids"
// are the ore, not its keys. They are appended, and checkCollect takes from the front, so the
// oldest ore leaves first.
void QVIsoMine::createOre(QVNetResult* result) {
    if (!getModel()) return;
    for (const auto& ore : result->reply().section("itemids")) getModel()->finishedList.push_back({textOf(ore.value)});
    *m_dirtEnabled = false;
    getModel()->setState();
    setHarvestProduct();
}

void QVIsoMine::checkCollect() {
    std::vector<QVEntity::ProducingInfo>& shelf = getModel()->finishedList;
    if (shelf.empty()) return;
    // With a full storage the shelf stays as it is, so the ore can still be collected later.
    if (!canHarvest()) {
        Gui::shared()->showFullStorageLayer(ItemType::kMachine);
        return ClickTips::shared()->show(this, getItemId());
    }
    // A copy, because erase destroys or overwrites the element that the id is read from.
    const std::string oreId = shelf.front().itemId;
    shelf.erase(shelf.begin());
    const QVItemDefault* ore = QVDatabaseDefault::shared()->itemForKey(oreId);
    if (!ore) return;

    QVNetCommand::create("building/MineHarvest")
        ->add("packageStr", gameSession()->packageToStr())
        ->add("itemid", oreId)
        ->add("dataid", getModel()->dataid)
        ->add("itemtype", getBuildingRecord()->type)
        ->onSuccess(this, &QVIsoMine::harvestCallBack)
        ->send();
    // With a make_num_onetime of 2 the player gets two of the ore. With 0 the ore is paid out as
    // points instead, as many as its number says.
    collectProduct(ore->make_num_onetime != 0 ? Reward::item(oreId, ore->make_num_onetime)
                                              : Reward::amount(Reward::kPoints, ore->number),
                   Reward::amount(Reward::kExp, ore->output_exp));
}

}  // namespace Tolvane
