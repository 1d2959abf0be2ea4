/*
 * Runs a field through its cycle of empty, sown, growing, ripe and reaped, changing the local
 * record at once and telling the server by command. The tick and the model notice lead to
 * readyToUpdateFarmPer(), which redraws when the stage changes. A tap opens the tool board or the
 * progress bar, and a dragged tool reaches onFingerOver(), which sows or harvests. A harvest needs
 * its order kept: check storage, note crop and amount, empty the field, send the command, then
 * raise the stock and start the animation that ends with the crop's flight.
 */
#include "View/Iso/QVIsoFarm.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/CursorController.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/LayoutLoading.h"
#include "Ext/QVDevice.h"
#include "Layout/Timelines.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVFarm.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Render/Renderer.h"
#include "Scene/SpriteBatchNode.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/Production.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/MapSheets.h"
#include "View/Node/QVCropHarvestNode.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

using State = QVEntity::BuildingState;

constexpr int kRipeStage = 2;
constexpr int kFullYield = 2;
constexpr float kCropHeight = 100;
constexpr Point kHarvestFromLand{103, -110};
constexpr float kSecondsBeforeCropFlight = 0.8f;
constexpr float kSecondsBeforeExpFlight = 0.2f;

bool isGrowing(State state) {
    return state == State::Producing || state == State::ProducingPastHalf;
}

bool isReaping(const GameTool* tool) {
    return tool && (tool->getKind() == ToolKind::HarvestField || tool->getKind() == ToolKind::Steal);
}

}  // namespace

// The fields share this id, so highlighting one needs no list of the others: each finds out in
// draw() that the id isn't its own and drops its outline.
AppStatic<int> QVIsoFarm::m_highlightId;

QVIsoFarm::QVIsoFarm() {
    setClassName("QVIsoFarm");
}

QVIsoFarm::~QVIsoFarm() = default;

// The record must not be null. A plant_id of 0 means an empty field, which the rest of the class
// recognizes by a null plantRecord.
void QVIsoFarm::initData(QVEntity* record) {
    QVIsoEntity::initData(record);
    record->plantRecord = record->plant_id ? QVDatabaseDefault::shared()->itemForKey(record->plant_id) : nullptr;
    m_seedId = std::to_string(record->plant_id);
    NotifyUtil::shared()->addObserver(this, &QVIsoFarm::onModelChange, Notification::kChangeFarmState);
}

void QVIsoFarm::dispose() {
    clearFarmPerForm();
    if (NotifyUtil* notifier = NotifyUtil::existing()) notifier->removeAllObservers(this);
    QVIsoEntity::dispose();
}

QVFarm* QVIsoFarm::field() const {
    return dynamic_cast<QVFarm*>(getModel());
}

const QVItemDefault* QVIsoFarm::crop() const {
    return getModel() ? getModel()->plantRecord : nullptr;
}

bool QVIsoFarm::isRipe() const {
    return getModel() && getModel()->isReadyToHarvest();
}

// The picture

void QVIsoFarm::initSkin() {
    if (!getBuildingRecord()) return;
    // With 10, 80, 30 and 20 as the four numbers, the corner comes to (30 - 10, 80 - 20), or (20,
    // 60), and the crop holder sits 100 below it at (20, -40).
    const AttributeList& offsets = getBuildingRecord()->assetposinfo;
    const Point landCorner{offsets.floatValue(2) - offsets.floatValue(0),
                           offsets.floatValue(1) - offsets.floatValue(3)};
    Node* skin = Node::create();
    m_land = BoardUtil::put(*skin, BoardUtil::picture("CropLand_1_SW.png"), landCorner, 0, 0);
    m_land->setAnchorPoint({0, 1});
    m_cropHolder = BoardUtil::put(*skin, Node::create(), landCorner - Point{0, kCropHeight}, 0, 1);
    setSkinNode(skin);
    // The position comes before the two calls below, because fitDisplayRect() reads it.
    setPositionByModel();
    // Forgets the stage and timelines of an earlier skin; with the old stage kept,
    // readyToUpdateFarmPer() would see no change and leave the new holder bare.
    clearFarmPerForm();
    readyToUpdateFarmPer();
    QVIsoEntity::initSkin();
}

void QVIsoFarm::onModelChange() {
    readyToUpdateFarmPer();
}

void QVIsoFarm::onGameTick() {
    if (!getModel()) return;
    readyToUpdateFarmPer();
    getModel()->setState();
}

int QVIsoFarm::getFarmStatueCacheKey() const {
    return field() ? std::clamp(field()->getCacheKeyNum(), 0, kRipeStage) : 0;
}

void QVIsoFarm::readyToUpdateFarmPer() {
    if (!m_cropHolder) return;
    // An empty field counts as stage -1, so sowing, growing and reaping are all plain changes of
    // number, and a tick without a change ends at the comparison below.
    const int stage = crop() ? getFarmStatueCacheKey() : kNoStage;
    if (stage == m_growStage) return;
    if (stage == kNoStage) return clearFarmPerForm();
    m_growStage = stage;
    onFarmLoad();
}

// The sprites of all stages go into the batch once; the timelines then only show and hide them.
void QVIsoFarm::setCropAnimation() {
    CommUtil::loadImagesToCache("Crops");
    const Layout layout = readCropAnimation(crop()->name + ".ccbi", getSkinNode());
    if (!layout.root) return;
    m_cropAnimation = layout.timelines;
    SpriteBatchNode* batch = SpriteBatchNode::create(MapSheet::kMap);
    for (Node* sprite : layout.root->getChildren()) {
        sprite->removeFromParent(false);
        batch->addChild(sprite);
    }
    m_cropHolder->addChild(batch);
}

void QVIsoFarm::onFarmLoad() {
    // A missing layout leaves m_cropAnimation empty: nothing is played, and loading is tried again
    // at the next change of stage.
    if (!m_cropAnimation) setCropAnimation();
    if (m_cropAnimation) m_cropAnimation->play(crop()->name + "_" + std::to_string(m_growStage));
    fitDisplayRect();
}

void QVIsoFarm::clearFarmPerForm() {
    if (!m_cropHolder) return;
    m_cropHolder->stopAllActions();
    m_cropHolder->removeAllChildren();
    // The next crop has its own layout, which onFarmLoad() loads only while this is empty.
    m_cropAnimation.reset();
    m_growStage = kNoStage;
    fitDisplayRect();
}

// Seedlings add nothing to the height of the land.
void QVIsoFarm::fitDisplayRect() {
    // Land 60 high gives a box of 60 at stage 0 and of 160 at stages 1 and 2, with the offset
    // raised by the same 100.
    const float plants = m_growStage > 0 ? kCropHeight : 0;
    const Size land = m_land->getContentSize();
    setDisplayContentRect({getPosition(), Size{land.width, land.height + plants}});
    setContentPositionOffset(m_land->getPositionX(), m_land->getPositionY() + plants, true);
}

void QVIsoFarm::setIsHighLight(bool on) {
    QVIsoEntity::setIsHighLight(on);
    if (on && getModel()) *m_highlightId = getModel()->dataid;
}

void QVIsoFarm::draw(Renderer& renderer, const Affine& toScreen) {
    QVIsoEntity::draw(renderer, toScreen);
    if (!getIsHighLight() || !getModel()) return;
    if (getModel()->dataid != *m_highlightId) return setIsHighLight(false);
    const auto [left, top] = m_land->getPosition();
    const auto [width, height] = m_land->getContentSize();
    // A diamond around the land, whose position is its upper left corner: at (0, 0) with a size of
    // 100 by 50, the points are (-5, -25), (50, 2), (105, -25) and (50, -52).
    const Point outline[] = {{left - 5, top - height / 2},
                             {left + width / 2, top + 2},
                             {left + width + 5, top - height / 2},
                             {left + width / 2, top - height - 2}};
    renderer.drawPolygon(outline, toScreen, withAlpha(colors::kWhite), 10);
}

void QVIsoFarm::playSwing() {
    if (!m_cropHolder) return;
    m_cropHolder->runAction(
        act::sequence({act::skewBy(0.1f, 10, 0), act::skewBy(0.2f, -20, 0), act::skewBy(0.1f, 10, 0)}));
}

void QVIsoFarm::playShake() {
    if (m_cropHolder) m_cropHolder->runAction(act::sequence({act::scaleTo(0.1f, 1, 1.1f), act::scaleTo(0.1f, 1)}));
}

// Taps and tools

void QVIsoFarm::onClick() {
    if (isOnFriendsFarm()) return;
    onGameTick();  // the tap may come before the first tick
    setIsHighLight(true);
    const State state = getModel()->getBuildState();
    if (state == State::ReadyToHarvest || state == State::WaitingToProduce)
        ClickTips::shared()->show(this, getItemId());
    if (isGrowing(state)) ProgressBar::show(this, getItemId());
}

void QVIsoFarm::onDoubleClick() {
    isRipe() && !isOnFriendsFarm() ? _harvestOne() : onClick();
}

ActionTools QVIsoFarm::currentActionTools() {
    if (!crop()) return getCropSeeds();
    if (!isRipe()) return {};
    if (isOnFriendsFarm()) return {.usable = {{"thief_Harvest", ToolKind::Steal}}};
    return {.usable = {{"220001_harvest", ToolKind::HarvestField}}};
}

// At level 7, with crops unlocking at 5, 9 and 12, the first is usable and the second is the one
// shown locked. Of two next crops with the same level, the earlier in the list wins.
ActionTools QVIsoFarm::getCropSeeds() {
    ActionTools seeds;
    const QVItemDefault* next = nullptr;
    for (const QVItemDefault* item : QVDatabaseDefault::shared()->itemList) {
        if (item->type != ItemType::kCrop || item->data_type == ItemType::kFruit) continue;
        if (item->unlock_level <= activePlayer()->level) {
            seeds.usable.push_back({std::to_string(item->id)});
        } else if (!next || item->unlock_level < next->unlock_level) {
            next = item;
        }
    }
    if (next) seeds.locked.push_back({std::to_string(next->id)});
    return seeds;
}

bool QVIsoFarm::fitTool() const {
    const GameTool* tool = GameTool::current();
    return isReaping(tool) ? isRipe() : tool && tool->getKind() == ToolKind::Item && !crop();
}

bool QVIsoFarm::checkOver(int x, int y) const {
    if (!QVIsoEntity::checkOver(x, y)) return false;
    // A reaping tool dragged over a ripe crop must also be inside the bounding box, a further test
    // on top of the base class's; in other cases the base answer stands.
    const bool isBeingReaped = UIUtil::getCursorDragging() && isReaping(GameTool::current()) && isRipe();
    return !isBeingReaped || getBoundBox().contains(QVMap::gridToOpengl(x, y));
}

void QVIsoFarm::onFingerOver() {
    GameTool* tool = GameTool::current();
    // The tool must come from a building with the same item id, so one sweep serves many fields
    // but no other kind of building.
    if (!tool || !tool->getEntity() || tool->getEntity()->getItemId() != getItemId()) return;
    setIsHighLight(false);
    if (tool->getKind() == ToolKind::Item) sowWith(*tool);
    if (isReaping(tool)) _harvestOne();
}

// Sowing

// Every empty field under the finger is sown, also those it crosses on its way from the board to the tapped one:
// the board stands beside and over the fields, so a sweep begun there meets them first.
void QVIsoFarm::sowWith(GameTool& tool) {
    if (!tool.isUnlocked()) return;
    tool.setStart(true);
    const int seed = tool.getItem()->id;
    const int stock = gameSession()->getItemCountInPackageById(seed);
    if (crop() || stock < 1 || getModel()->dataid < 0) return;

    tool.showCount(stock - 1);
    m_seedId = std::to_string(seed);
    doPlantAction(false);
    // Only this path takes a seed from the package; buyNeedSourceBack() sows with userCash set to
    // 1 instead.
    gameSession()->updatePackageItemCountById(seed, -1);
    Production::remindOnce("AllCropRipe", localized("AllCropRipe"), getLeftTime());
}

void QVIsoFarm::buyNeedSourceBack() {
    if (field() && !crop()) doPlantAction(true);
}

void QVIsoFarm::doPlantAction(bool useCash) {
    field()->startProduce(m_seedId);
    if (!crop()) return;
    onGameTick();
    flyInput(*this, crop()->id);
    Production::reportEvent("newnong-zhong", "oldnong-zhong", crop()->name);

    QVNetCommand* command = QVNetCommand::create("building/FarmlandPlant")
                                ->add("itemid", m_seedId)
                                ->add("userCash", useCash ? 1 : 0)
                                ->add("itemtype", ItemType::kFarmland)
                                ->add("dataid", getModel()->dataid);
    if (crop()->id == ItemId::kWheat) Production::reportTutorialStep(command, "FarmlandPlant320001");
    Production::countForMerchants(command, crop()->id)->send();
    QVAudioEngine::shared()->playEffect("FarmPlant");
}

// Growing

std::vector<std::string> QVIsoFarm::getStatusTips() {
    if (!crop() || isRipe()) return {};
    return {localized(crop()->name)};
}

const QVDBBaseDefault* QVIsoFarm::getCurProduct() {
    return crop();
}

int QVIsoFarm::getLeftTime() {
    return field() ? field()->getProductTimeLeft() : 0;
}

int QVIsoFarm::getTotalTime() {
    return crop() ? crop()->grow_second : 0;
}

void QVIsoFarm::speedUpProducing(int cashPrice) {
    if (!crop() || isRipe()) return;
    // The time left is read before speedUp() below acts on the field; at or under the free seconds
    // the price falls to 0, whatever the caller passed.
    const int cash = getLeftTime() <= ProgressBar::kFreeSeconds ? 0 : cashPrice;
    QVNetCommand::create("building/FarmlandSpeedUp")
        ->add("itemtype", ItemType::kFarmland)
        ->add("speed_cash", cash)
        ->add("dataid", getModel()->dataid)
        ->send();
    field()->speedUp();
    onGameTick();
    Production::payForSpeedUp(*this, cash, getBuildingRecord()->name);
}

// Harvesting

// The record's "state" counts the thefts.
int QVIsoFarm::yield() const {
    // A visitor takes 1. The owner gets 2 with no theft and 1 after one, which is why this must be
    // read before sendHarvest() sets the count back to 0.
    return isOnFriendsFarm() ? 1 : kFullYield - getModel()->state;
}

bool QVIsoFarm::canHarvestToSeedPackage() {
    if (isOnFriendsFarm() && !canThief()) {
        ClickTips::shared()->close();
        CursorController::shared()->removeCursor();
        return false;
    }
    const int stored = gameSession()->getCropItemNum();
    // With 49 stored of 50, a harvest of 2 makes 51 and is refused, while a stolen crop of 1 still
    // fits.
    if (stored + yield() > activePlayer()->seed_max) {
        Gui::shared()->showFullStorageLayer(ItemType::kCrop);
        return false;
    }
    // Energy goes only after the storage test, so a refused theft costs the visitor none.
    if (isOnFriendsFarm()) activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, -1);
    // Notes the stock from before the harvest, so that the storage display can step through the
    // totals as the crops land.
    gameSession()->savedCropTotals.push_back(stored);
    return true;
}

void QVIsoFarm::_harvestOne() {
    if (!isRipe() || !canHarvestToSeedPackage()) return;
    // collect() sets plantRecord to null, so the crop and amount are taken first.
    const QVItemDefault& harvested = *crop();
    const int amount = yield();
    collect();
    // The command carries packageToStr() as it stands before this harvest, since the stock is
    // raised afterwards.
    isOnFriendsFarm() ? sendTheft(harvested) : sendHarvest(harvested);
    gameSession()->updatePackageItemCountById(harvested.id, amount);
    showHarvestProgressBar(harvested, amount);
    QVAudioEngine::shared()->playEffect("FarmHarvest");
}

void QVIsoFarm::collect() {
    // Leaves the theft count alone, because sendHarvest() still has to report it. setState() comes
    // after the plant fields are cleared, so that it works from an empty field.
    QVEntity& record = *getModel();
    record.plantRecord = nullptr;
    record.plant_id = record.plant_time = 0;
    record.setState();
    m_seedId.clear();
    clearFarmPerForm();
}

void QVIsoFarm::sendHarvest(const QVItemDefault& crop) {
    // By the time the reply comes the field is already empty, so the crop is remembered here.
    m_harvestedCrop = &crop;
    Production::reportEvent("newnong-shou", "oldnong-shou", crop.name);
    // The exchange below sends the thefts counted for this crop and sets them to 0 for the next.
    QVNetCommand* command = QVNetCommand::create("building/FarmlandHarvest")
                                ->add("packageStr", gameSession()->packageToStr())
                                ->add("itemtype", ItemType::kFarmland)
                                ->add("dataid", getModel()->dataid)
                                ->add("state", std::exchange(getModel()->state, 0));
    if (crop.id == ItemId::kWheat) Production::reportTutorialStep(command, "FarmlandHarvest320001");
    command->onSuccess(this, &QVIsoFarm::harvestCallBack)->send();
}

void QVIsoFarm::sendTheft(const QVItemDefault& crop) {
    QVDevice::onUMEvent("haoyou", "toucai" + std::to_string(crop.id));
    // canThief() refuses a field with a count above 0, so this bars a second theft from the same
    // crop.
    ++getModel()->state;
    QVNetCommand::create("building/FarmlandFriendHarvest")
        ->add("packageStr", gameSession()->packageToStr())
        ->add("itemid", std::to_string(crop.id))
        ->add("itemtype", ItemType::kFarmland)
        ->add("itemindex", 1)
        ->add("dataid", getModel()->dataid)
        ->add("friendGameUid", QVGameController::shared()->getNeighbor()->gameuid)
        ->onSuccess(this, &QVIsoFarm::friendHarvestCallBack)
        ->send();
}

void QVIsoFarm::friendHarvestCallBack() {
    gameSession()->publicMerchants(MissionId::kStealFromFriend);
}

void QVIsoFarm::harvestCallBack(QVNetResult* result) {
    // A visitor was quicker than this client knew; the server spells it "beTheif".
    if (result && m_harvestedCrop && result->reply().intValue("beTheif") == 1) {
        // The stock was raised without knowing of this theft, so one piece is taken back.
        gameSession()->updatePackageItemCountById(m_harvestedCrop->id, -1);
        activePlayer()->updatePlayerData(PlayerValue::kExp, m_harvestedCrop->output_exp);
        QVShowScrollingText::showKey("farmBeThief");
    }
    QVIsoEntity::harvestCallBack(result);
}

// Each harvest carries its own crop and amount: the field may be sown and reaped again before they have flown.
void QVIsoFarm::showHarvestProgressBar(const QVItemDefault& crop, int amount) {
    QVCropHarvestNode* animation = QVCropHarvestNode::create();
    BoardUtil::put(*this, animation, (m_land ? m_land->getPosition() : Point{}) + kHarvestFromLand);
    // Filed as a debt, so the crop is still paid out if payDebts() runs before the animation has
    // ended.
    const RefPtr<Callback> finish = owe([=, this, &crop] { onFinishedHarvest(animation, crop, amount); });
    Callback* stayHarvestedAnimation = Callback::create(this, [this, finish] {
        runAction(act::sequence({act::delay(kSecondsBeforeCropFlight), act::call(finish)}));
    });
    // On false the callback is run by hand, so the crop's flight goes ahead without the animation.
    if (!animation->setState_Crop(crop.name, false, stayHarvestedAnimation)) stayHarvestedAnimation->execute();
}

void QVIsoFarm::onFinishedHarvest(Node* animation, const QVItemDefault& crop, int amount) {
    removeChild(animation);
    // Passes false because _harvestOne() has already added the crop to the package.
    flyReward(Reward::item(crop.id, amount), false);
    if (isOnFriendsFarm()) return;
    const auto showNextAni = [this, &crop] { flyReward(Reward::amount(Reward::kExp, crop.output_exp)); };
    // The exp is a debt of its own, 0.2 seconds behind the crop; on a friend's farm the return
    // above leaves it out.
    runAction(act::sequence({act::delay(kSecondsBeforeExpFlight), act::call(owe(showNextAni))}));
}

}  // namespace Tolvane
