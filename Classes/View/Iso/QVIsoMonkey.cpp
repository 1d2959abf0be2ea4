/*
 * Plays out the visit of a monkey that has targeted a building. play() starts each phase and
 * onPlayComplete picks the next: Appear leads to Idle, Catch to Incage, and Disappear or Driven to
 * the manager's stop(). Tools work only in Idle. The net leads to an arrest, whose reward waits in
 * m_reward for a tap on the cage, while driving the monkey off costs visit energy and pays as soon
 * as the reply is there.
 */
#include "View/Iso/QVIsoMonkey.h"

#include "Controller/CursorController.h"
#include "Controller/QVMonkeyManager.h"
#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/ItemAmount.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetResult.h"
#include "Scene/Sprite.h"
#include "Util/Reward.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

namespace {

constexpr char kSkinName[] = "Monkey";
constexpr char kArrest[] = "arrest";
constexpr int kEnergyToDriveOff = 2;

}  // namespace

// The building needs its buildingRecord, as the cell comes from the grid: a building at (10, 20)
// with a footprint of 3 by 2 puts the monkey at (13, 22). The targeted mark stays until dispose
// takes it back.
void QVIsoMonkey::setCurBuilding(QVEntity* building) {
    m_curBuilding = building;
    building->targeted = true;
    QVEntity* record = make<QVEntity>();
    record->iso_x = building->iso_x + building->buildingRecord->grid.width;
    record->iso_y = building->iso_y + building->buildingRecord->grid.height;
    initData(record);
    setPositionByModel();
}

void QVIsoMonkey::initSkin() {
    // A second call must not replace the node, or the monkey would start over from Appear.
    if (isSkinInitialized()) return;
    m_monkeyNode = QVMonkeyNode::create();
    m_monkeyNode->setPlayCompleteFunc(Callback::create(this, &QVIsoMonkey::onPlayComplete));
    m_monkeyNode->setPosition(0, -30);
    play(State::Appear);
    setSkinNode(m_monkeyNode);
    setDisplayContentRect({getPosition(), Size{112, 112}});
    setContentPositionOffset(-63, 85, true);
    QVIsoEntity::initSkin();
}

void QVIsoMonkey::dispose() {
    // Keeps this object alive to the end of the method, even if the steps below release the last
    // other reference to it.
    const RefPtr<QVIsoMonkey> self(this);
    m_busy = false;
    if (m_curBuilding) std::exchange(m_curBuilding, nullptr)->targeted = false;
    if (m_monkeyNode) std::exchange(m_monkeyNode, nullptr)->dispose();
    m_reward.reset();
    QVIsoEntity::dispose();
}

bool QVIsoMonkey::isIn(State state) const {
    return m_monkeyNode && m_monkeyNode->getState() == state;
}

void QVIsoMonkey::play(State state) {
    // The last argument is true just for the two phases that wait for the player, and
    // onPlayComplete has no branch for those.
    m_monkeyNode->setState(kSkinName, state, state == State::Idle || state == State::Incage);
}

void QVIsoMonkey::onPlayComplete() {
    if (isIn(State::Appear)) {
        play(State::Idle);
    } else if (isIn(State::Catch)) {
        // The cage appears without waiting for the reply. Until onSuccess fills m_reward, a tap on
        // it only shows the waiting text.
        doSendCmd(kArrest, m_curBuilding->dataid);
        play(State::Incage);
    } else if (isIn(State::Disappear) || isIn(State::Driven)) {
        QVMonkeyManager::shared()->stop();
    }
}

bool QVIsoMonkey::checkOver(int x, int y) const {
    return getBoundBox().contains(QVMap::gridToOpengl(x, y));
}

void QVIsoMonkey::onClick() {
    if (isIn(State::Idle)) return ClickTips::shared()->showMonkeyTip(this);
    if (!isIn(State::Incage)) return;
    if (!m_reward) {
        QVShowScrollingText::create("Waiting for the server data back, please click later!");
        return;
    }
    m_monkeyNode->removeChild(m_tipNode);
    addReward(*m_reward);
    // Leaving Incage keeps a second tap from paying the same reward again, since m_reward itself
    // is not cleared here.
    play(State::Disappear);
}

ActionTools QVIsoMonkey::currentActionTools() {
    return {{{"catchHand", ToolKind::Catch}, {std::to_string(ItemId::kMonkeyNet), ToolKind::MonkeyNet}}};
}

void QVIsoMonkey::onFingerOver() {
    // The tool's kind is read after the cursor is removed and the menu closed, so this reference
    // has to keep the tool alive.
    const RefPtr<GameTool> tool = GameTool::current();
    if (!isIn(State::Idle) || !tool || tool->getEntity() != this) return;
    CursorController::shared()->removeCursor();
    if (m_busy) return;
    ClickTips::shared()->close();
    if (tool->getKind() == ToolKind::MonkeyNet) throwNet();
    if (tool->getKind() == ToolKind::Catch) driveOff();
}

// Without a net nothing is spent. If the offer is taken up, buyNeedSourceBack sets m_userCash to 1
// and starts the same Catch phase.
void QVIsoMonkey::throwNet() {
    if (!gameSession()->packageItemIsEnough(ItemId::kMonkeyNet, 1)) return offerForCash(*this, ItemId::kMonkeyNet);
    gameSession()->updatePackageItemCountById(ItemId::kMonkeyNet, -1);
    GameTool::current()->showCount(gameSession()->getItemCountInPackageById(ItemId::kMonkeyNet));
    m_userCash = 0;
    play(State::Catch);
}

void QVIsoMonkey::buyNeedSourceBack() {
    if (!m_monkeyNode) return;
    m_userCash = 1;
    play(State::Catch);
    ClickTips::shared()->close();
}

void QVIsoMonkey::driveOff() {
    // An energy of 2 is enough, 1 is not. The energy is taken at once, before the reply.
    if (activePlayer()->visit_energy < kEnergyToDriveOff) {
        QVShowScrollingText::showKey("energNotEnough");
        return Gui::shared()->showEnergyRemind();
    }
    play(State::Driven);
    activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, -kEnergyToDriveOff);
    flyInputs({"energyBg:2"});
    doSendCmd("driven", m_curBuilding->dataid);
}

void QVIsoMonkey::doSendCmd(const std::string& action, int dataId) {
    // Lets one command out and drops further ones until onFailed or dispose clears the flag.
    if (std::exchange(m_busy, true)) return;
    m_sentAction = action;
    QVNetCommand::create("MonkeyCommand")
        ->add("action", action)
        ->add("dataid", dataId)
        ->add("userCash", m_userCash)
        ->onSuccess(this, &QVIsoMonkey::onSuccess)
        ->send();
}

void QVIsoMonkey::onSuccess(QVNetResult* result) {
    const Dictionary& reward = result->reply().section("rewards");
    // m_sentAction tells what the reply answers. An arrest's reward is copied because it has to
    // last beyond the reply, until the cage is tapped.
    if (m_sentAction != kArrest) return addReward(reward);
    m_reward = reward.copy();
    initNpcTip();
}

void QVIsoMonkey::addReward(const Dictionary& reward) {
    const std::string& type = reward.text("type");
    if (type == Reward::kPoints || type == Reward::kCoin) {
        flyReward(Reward::amount(type, reward.intValue(type)));
    } else if (type == "item" && !reward.text("items").empty()) {
        const auto [id, count] = ItemAmount::parse(reward.text("items"));
        flyReward(Reward::item(id, count));
    }
}

std::string QVIsoMonkey::getItemIdFromReward(const Dictionary& reward) {
    const std::string& type = reward.text("type");
    // "2001:3" gives "2001". Without a colon, find returns npos and the whole text is taken.
    if (type == "item") return reward.text("items").substr(0, reward.text("items").find(':'));
    return std::to_string(type == Reward::kPoints ? ItemId::kCash : ItemId::kCoin);
}

void QVIsoMonkey::initNpcTip() {
    const std::string itemId = getItemIdFromReward(*m_reward);
    if (itemId.empty() || !m_monkeyNode) return;
    m_monkeyNode->removeChild(m_tipNode);
    m_tipNode = createBubble(itemId + ".png", 0.4f);
    if (!m_tipNode) return;
    const Size monkey = m_monkeyNode->getContentSize();
    // The node's y is -30, so subtracting it raises the bubble: a height of 112 gives 112 + 30 +
    // 50 = 192.
    m_tipNode->setPosition(m_monkeyNode->getPositionX() + monkey.width + 56,
                           monkey.height - m_monkeyNode->getPositionY() + 50);
    m_monkeyNode->addChild(m_tipNode);
}

}  // namespace Tolvane
