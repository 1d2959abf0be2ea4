// What the player does to a fruit tree.

#include "Controller/CursorController.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVFruit.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetResult.h"
#include "Util/BuildingUtil.h"
#include "Util/Reward.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/HelpRequest.h"
#include "View/Iso/Production.h"
#include "View/Iso/QVIsoFruit.h"
#include "View/Iso/ViewKit.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

// Handed to levelCheck() for trees with a specialuid; when that returns true, a visitor's tap ends
// without helping.
constexpr int kSpecialTreeHelpLevel = 15;

// The owner of the farm being visited; none at home.
const QVPlayer* host() {
    return QVGameController::shared()->getNeighbor();
}

// The result is in the node's own space, so the rectangle it is tested against must be in that
// space too. checkOver() passes the parent, because a bound box is given in the parent's space,
// while getSelectFruit() passes the fruit and tests a rectangle that starts at zero.
Point fingerIn(const Node& node) {
    return node.convertToNodeSpace(QVGameController::shared()->getIsoStage()->getLastTouchPos());
}

// The package is written out when the command is built, so the text shows it as it stood before
// pickFruit() flies the new fruit.
QVNetCommand* pickingCommand(const char* name) {
    return QVNetCommand::create(name)->add("packageStr", gameSession()->packageToStr());
}

}  // namespace

// Adds the parameters that name this tree.
QVNetCommand* QVIsoFruit::naming(QVNetCommand* command) const {
    return command->add("itemtype", getBuildingRecord()->type)->add("dataid", getModel()->dataid);
}

int QVIsoFruit::destroyItem() const {
    return toInt(getTreeModle()->getDestoryItem());
}

void QVIsoFruit::onClick() {
    if (!getModel() || isDestroying()) return;
    // A negative dataid stops the tap here, before treeRelive() or the tools could send it as the
    // tree's id through naming().
    if (getModel()->dataid < 0) {
        QVShowScrollingText::showKey("buildingNotReadyToClick", gridPoint());
        return;
    }
    if (host()) return onVisitorClick();

    QVAudioEngine::shared()->playEffect("TreeClick");
    // Answered help takes the whole tap: the tree revives, and no tip or progress bar opens.
    if (isWithered() && getModel()->helped_state == HelpRequest::kAnswered) return treeRelive();
    bounce();
    isGrowing() ? showProgressBar() : showTip();
}

void QVIsoFruit::onVisitorClick() {
    const QVBuildingDefault& tree = *getBuildingRecord();
    const bool isSpecial = !tree.specialuid.empty();
    // A withered tree passes whatever canThief() says; a living one needs it to be true. Both must
    // still pass asksForHelp() below.
    if (!isWithered() && !canThief()) return;
    if (isSpecial && levelCheck(kSpecialTreeHelpLevel)) return;
    if (!asksForHelp()) return;

    stopMoving(m_treeRoot);
    friendHelpTree();
    flyReward(Reward::amount(Reward::kCharm, 1));
    if (isSpecial) flyReward(Reward::item(tree.output_id, 1));
}

void QVIsoFruit::showProgressBar() {
    ProgressBar::show(this, getBuildingRecord()->id);
}

void QVIsoFruit::showTip() {
    ClickTips::shared()->show(this, getBuildingRecord()->id);
}

// Offers tools by state. A living tree gets one, for stealing on a visit or harvesting at home. A
// withered one offers the felling item, plus the revive tool before help is asked for, or the horn
// after. Once help is answered there are none, since the next tap revives the tree.
ActionTools QVIsoFruit::currentActionTools() {
    if (!getModel()) return {};
    if (!isWithered()) {
        return {{host() ? ActionTool{"thief_Harvest", ToolKind::Steal}
                        : ActionTool{"210001_harvest", ToolKind::HarvestFruit}}};
    }
    const int help = getModel()->helped_state;
    if (help == HelpRequest::kAnswered) return {};

    ActionTools tools{{{getTreeModle()->getDestoryItem(), ToolKind::Item}}};
    if (help == HelpRequest::kNone) tools.usable.push_back({reviveTool(), ToolKind::Revive});
    if (help == HelpRequest::kAsked && HelpRequest::canBlowHorn()) {
        tools.usable.push_back({HelpRequest::kHornTool, ToolKind::Horn});
    }
    return tools;
}

// A tool is aimed at the crown, not at the ground.
bool QVIsoFruit::checkOver(int x, int y) const {
    // While a tool is dragged, the cell in x and y is ignored and the last touch is tested against
    // the bound box instead. An item must also pass fitTool(), and a tree without a parent has no
    // space to test in, so it is never hit.
    const GameTool* tool = draggedTool();
    if (!tool) return ClearableView::checkOver(x, y);
    switch (tool->getKind()) {
        case ToolKind::Item:
            if (!fitTool()) return false;
            [[fallthrough]];
        case ToolKind::HarvestFruit:
        case ToolKind::Revive:
        case ToolKind::Horn:
        case ToolKind::Steal: return getParent() && getBoundBox().contains(fingerIn(*getParent()));
        default: return false;
    }
}

void QVIsoFruit::onFingerOver() {
    const RefPtr<GameTool> tool = draggedTool();
    if (!getModel() || isDestroying()) return;
    // Item ids are compared, not objects, so a tool opened on one tree also works when swept over
    // another with the same id.
    if (!tool || !tool->getEntity() || tool->getEntity()->getItemId() != getItemId()) return;
    BuildingUtil::buildingHighlighted(true, this);

    // Kept in a local because applyDestroyItem() closes the tips and removes the cursor before the
    // last two tests read it.
    const ToolKind kind = tool->getKind();
    if (kind == ToolKind::HarvestFruit || kind == ToolKind::Steal) return pickFruit();
    if (!isWithered()) return;
    if (isItemDragged(destroyItem())) applyDestroyItem();
    if (kind == ToolKind::Revive) askForHelp();
    if (kind == ToolKind::Horn) blowHorn();
}

// Picking

Node* QVIsoFruit::getSelectFruit() const {
    const Children fruits = m_fruitLayer->getChildren();
    // Goes from the last child to the first, so where two fruits overlap the later one wins.
    // Testing in each fruit's own space keeps this right when setFlip() has mirrored the tree.
    for (int i = fruits.size() - 1; i >= 0; --i) {
        if (Rect({}, fruits[i]->getContentSize()).contains(fingerIn(*fruits[i]))) return fruits[i];
    }
    return nullptr;
}

bool QVIsoFruit::mayStealFruit() {
    // pickFruit() raises state with each theft, so after the first one it is 1 and the next fruit
    // is refused. A refusal also takes away the cursor, which ends the sweep.
    const bool wasRobbed = getModel()->state > 0;
    if (!wasRobbed && canThief()) return true;
    UIUtil::removeChildFromLayer(ContainerTag::kCursorLayer, ContainerTag::kCursor);
    if (wasRobbed) QVShowScrollingText::showKey("stateNot", gridPoint());
    return false;
}

bool QVIsoFruit::canHarvestToSeedPackage() {
    // The limit itself counts as full: with a seed_max of 50, a count of 49 may pick and 50 opens
    // the storage layer.
    if (gameSession()->getCropItemNum() < activePlayer()->seed_max) return true;
    Gui::shared()->showFullStorageLayer(ItemType::kCrop);
    return false;
}

void QVIsoFruit::pickFruit() {
    Node* fruit = halfshow() ? getSelectFruit() : nullptr;
    // The fruit is looked for first, so a finger that is over no fruit brings up neither the theft
    // message nor the full storage layer.
    if (!fruit || (host() && !mayStealFruit()) || !canHarvestToSeedPackage()) return;

    const int slot = fruit->getTag();
    if (host()) {
        // Raised at once and not on the reply, so that mayStealFruit() already refuses the next
        // fruit of the same sweep.
        ++getModel()->state;
        activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, -1);
        flyInputs({"energyBg:1"});
        naming(pickingCommand("building/FruitFriendHarvest"))
            ->add("itemindex", slot)
            ->add("friendGameUid", host()->gameuid)
            ->onSuccess(this, [] { gameSession()->publicMerchants(MissionId::kStealFromFriend); })
            ->send();
    } else {
        naming(pickingCommand("building/FruitHarvest"))
            ->add("itemindex", slot)
            ->onSuccess(this, &QVIsoFruit::harvestCallBack)
            ->send();
    }
    // With its sprite gone, getSelectFruit() can't find this fruit again, so its slot isn't sent
    // twice. The tag was read earlier because the pointer must not be used after this.
    fruit->removeFromParent();
    showHarvestProgressBar();
    // The tree is redrawn only if harvestFruit() returns true; otherwise removing the sprite is
    // the only change to the picture.
    if (getTreeModle()->harvestFruit(slot)) refresh();
}

void QVIsoFruit::showHarvestProgressBar() {
    flyReward(Reward::item(getBuildingRecord()->output_id, 1));
    flyReward(Reward::amount(Reward::kExp, getBuildingRecord()->output_exp));
}

void QVIsoFruit::harvestCallBack(QVNetResult* result) {
    const Dictionary& reply = result->reply();
    // The reward flew before this reply came, so if the fruit proves stolen, one item is taken
    // back out of the package. The base class handles the reply in either case.
    if (reply.intValue("beThief") == 1 && reply.contains("itemid")) {
        gameSession()->updatePackageItemCountById(reply.text("itemid"), -1);
        QVShowScrollingText::showKey("fruitBeThief");
    }
    ClearableView::harvestCallBack(result);
}

// Speeding up

void QVIsoFruit::speedUpProducing(int cashPrice) {
    if (!getModel() || getModel()->getBuildState() == QVEntity::BuildingState::ReadyToHarvest) return;
    // The time left must be read before speedtoHarvest() changes the model. At kFreeSeconds or
    // less the price passed in is dropped and the speed-up costs 0.
    const int cash = getLeftTime() <= ProgressBar::kFreeSeconds ? 0 : cashPrice;
    speedtoHarvest(cash);
    Production::payForSpeedUp(*this, cash, getBuildingRecord()->name);
    if (cash <= 0) QVDevice::onUMEvent("goumai2", "QVIsoFruit::speedUpProducing-" + std::to_string(cash));
}

void QVIsoFruit::speedtoHarvest(int cash) {
    getTreeModle()->speedUp();
    naming(QVNetCommand::create("building/FruitSpeedUp")->add("speed_cash", cash))->send();
    refresh();
}

// Felling

void QVIsoFruit::applyDestroyItem() {
    const int tool = destroyItem();
    // With the tool in stock the tree falls now, with useCash 0; without it the tool is offered
    // for cash. The cursor goes either way.
    if (takeTool(tool)) {
        flyInput(*this, tool);
        destroytree(0);
        ClickTips::shared()->close();
    } else {
        offerForCash(*this, tool);
    }
    CursorController::shared()->removeCursor();
}

void QVIsoFruit::buyNeedSourceBack() {
    // The same checks as in onFingerOver(), so a tree already being felled gets no second command.
    // Here useCash is 1.
    if (!getModel() || isDestroying()) return;
    flyInput(*this, destroyItem());
    destroytree(1);
}

// Stops the sway and clears the sign, then sends the command as the progress bar starts. The tree
// itself leaves the farm in destroyCollect().
void QVIsoFruit::destroytree(int useCash) {
    stopMoving(m_treeRoot);
    clearBrand();
    naming(QVNetCommand::create("building/FruitDestroy"))
        ->add("useCash", useCash)
        ->onSuccess(this, [] { onMerchantsBack(); })
        ->send();
    QVAudioEngine::shared()->playEffect("TreeFall");
    showDestroyProgressBar(getBuildingRecord()->destoryAni, 30);
}

void QVIsoFruit::destroyCollect() {
    // The experience equals the felling tool's cash price, so a tool that costs 5 gives 5. An
    // unknown tool gives none, but the tree is still removed.
    if (const QVItemDefault* tool = QVDatabaseDefault::shared()->itemForKey(destroyItem())) {
        flyReward(Reward::amount(Reward::kExp, tool->cash_cost));
    }
    activePlayer()->removeQVIsoEntity(this, true);
}

// Reviving

void QVIsoFruit::askForHelp() {
    // Only the first call gets through, as the state leaves kNone before anything is sent;
    // sweeping the tool over the tree again asks for nothing more.
    if (getModel()->helped_state != HelpRequest::kNone) return;
    getModel()->helped_state = HelpRequest::kAsked;
    initBrand();
    naming(QVNetCommand::create("building/FruitReqRevive"))->send();
}

void QVIsoFruit::blowHorn() {
    // asksForHelp() is tested first, so a tree that isn't asking doesn't use up the horn. The
    // exchange sets the flag and returns its old value, which lets one call through for each view.
    if (!asksForHelp() || std::exchange(m_hornBlown, true)) return;
    initBrand();
    HelpRequest::blowHorn("treeFeedTitle", "treeFeedBody", getBuildingRecord()->name);
}

void QVIsoFruit::friendHelpTree() {
    naming(QVNetCommand::create("building/FruitRevive")->add("frienduid", host()->gameuid))
        ->onSuccess(this, [] { gameSession()->publicMerchants(MissionId::kReviveFriendTree); })
        ->send();
    // The model revives without waiting for the reply; only the mission's progress waits for
    // success.
    getTreeModle()->relive();
    gameSession()->updateNeedHelpFrind(host()->gameuid);
    refresh();
}

// The owner's half of a revival, reached by a tap once a friend has answered. The model changes
// before refresh() so that the new picture shows a living tree.
void QVIsoFruit::treeRelive() {
    naming(QVNetCommand::create("building/FruitAcceptRevive"))->send();
    getTreeModle()->relive();
    HelpRequest::thankHelper(*getModel());
    refresh();
}

}  // namespace Tolvane
