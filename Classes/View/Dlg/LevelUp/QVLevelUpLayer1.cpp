/*
 * Shows what a level brings and, once closed, starts what that level opens up. announce() sets the
 * level before it opens the shared dialog, and onActive() fills the slots from the level's
 * database record and notes the level in m_shownLevels. If another level comes while the dialog is
 * open, onActive() runs again and the list grows. close() empties that list and calls openUp() for
 * its entries, which sends commands, moves the camera or starts guides. onClose() separately tells
 * the tutorials that the dialog has gone.
 */
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"

#include "Controller/QVActivityManager.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNpcManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTScrollControl.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kSevenDaysLevel = 6;
constexpr int kRatingLevel = 7;
constexpr float kSlotSpacing = 160;
constexpr float kRewardScale = 0.8f;
constexpr float kUnlockScale = 1.2f;
constexpr float kTagRoom = 0.7f;  // of the cell's width: a longer tag would leave the panel below, for it slopes
constexpr int kCaptionZOrder = 5000;
constexpr Color3 kNewColor{255, 211, 15};
constexpr GridPoint kTruckViewCell{18, 28};

// Opens up truck orders: it asks the server for the first four, resets the session's list and
// brings the camera to the place where the truck is to be seen. It does not wait for the reply.
void sendFirstTruck() {
    QVTScrollControl::setScenceTouch(false, false);
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    camera->zoomToSmooth(QVViewport::getResolutionRate(), 0);

    QVNetCommand* command = QVNetCommand::create("GeneratorNewData");
    command->setCanResend(true);
    command->add("type", "order")->add("needData", 4)->add("isInit", 1)->send();
    gameSession()->initCarList();
    NotifyUtil::shared()->postNotification(Notification::kBoard);  // the board pins the new orders at once

    camera->scrollTo(UIUtil::moveToCenterPostion(QVMap::gridToOpengl(kTruckViewCell)));
    // Set before addTruck(), so that the mark is in place when the truck is added.
    QVNpcManager::shared()->setIsFirstTruck(true);
    QVNpcManager::shared()->addTruck();
}

void inviteToBush() {
    if (gameSession()->useGuide1) QVStaticData::shared()->setVisitBush(BushVisit::kInvited);
}

void startPeddlerGuide() {
    gameSession()->peddlerGuide = 1;
    QVNewTutorialManager::shared()->start();
}

// Takes the first train orders from the server's reply into the session. A reply of another type,
// or one without result data, leaves the session as it was.
void addTrainOrder(Ref* reply) {
    const auto* result = dynamic_cast<QVNetResult*>(reply);
    const Dictionary* data = result ? result->getResultData() : nullptr;
    if (!data) return;
    gameSession()->initTrainOrderList(data->dictionary("trainOrderlist"));
    gameSession()->trainOrderReward = data->text("trainOrderReward");
    gameSession()->trainOrderStart = data->intValue("trainOrderStart");
}

// The guide starts right after the command is sent, not in the callback, so the session may get
// its train orders only once the guide is running.
void startTrainGuide() {
    QVNetCommand* command = QVNetCommand::create(OrderCommand::kAddNew)->add("ordertype", OrderKind::kTrain);
    command->setSuccessCallback(Callback::create([](Ref* reply) { addTrainOrder(reply); }));
    command->send();
    gameSession()->trainGuide = 1;
    QVTutorialManager::shared()->start();
}

// Called by close() for the levels that were shown; a level without a case opens nothing up.
void openUp(int level) {
    switch (level) {
        case 4: return sendFirstTruck();
        case 5: return inviteToBush();
        case 14: return startPeddlerGuide();
        case 18: return startTrainGuide();
        case 19: return QVActivityManager::shared()->firstClickWishWell();
        default: return;
    }
}

}  // namespace

QVLevelUpLayer1::QVLevelUpLayer1() : SharedDialog("levelUp1.ccbi", "QVLevelUpLayer1", PopupTag::kLevelUp) {}

void QVLevelUpLayer1::announce(int level) {
    if (gameSession()->isnew) QVDevice::onUMEvent("newuser", "step" + std::to_string(level));
    // The level must be set before the dialog opens, because onActive() reads it to fill the
    // dialog.
    shared()->setLevel(level);
    shared()->open();
}

void QVLevelUpLayer1::bind(LayoutBindings& layout) {
    layout.members("rewardItem", m_slots);
    layout.member("m_levelExpLb", m_levelLabel);
    layout.member("m_levelInfoLb", m_infoLabel);
    layout.member("_okBtn", m_okButton);
    layout.member("m_star1", m_fireworkHolder);
    layout.button("onOkBtnClick", this, &QVLevelUpLayer1::onOkBtnClick);
}

void QVLevelUpLayer1::initialize() {
    // Taken before showImage() first changes a slot, since the slot's content size then follows
    // its new picture. showSlot() measures later pictures and captions against this cell.
    m_cell = m_slots.front()->getContentSize();
    const Size& slot = m_cell;
    for (int index = 0; index < std::ssize(m_slots); ++index) {
        // Slots 0 to 2 hold rewards, slots 3 to 5 unlocked items. The two rows differ in font size
        // and scale, and captions of the second are coloured and tilted.
        const bool isUnlock = index >= kSlotsPerRow;
        Label* caption = Label::create("Content", kGameFont, isUnlock ? 20 : 25);
        UIUtil::standardLabelTTF(caption);
        caption->setPosition(0.7f * slot.width, 0.1f * slot.height);
        if (isUnlock) {
            caption->setColor(kNewColor);
            caption->setRotation(-30);
        }
        // The tag, one above the slot's index, is how showSlot() finds the caption again. The high
        // z-order keeps it above the slot's other children.
        m_slots[index]->addChild(caption, kCaptionZOrder, index + 1);
        m_slots[index]->setScale(isUnlock ? kUnlockScale : kRewardScale);
    }
    m_okButton->setTitle(localized("marketPopupConfirm"));
}

void QVLevelUpLayer1::onActive() {
    // The dialog can become active twice for one level, which must not open things up twice. Shown
    // for 4, 4 and then 5, the list is {4, 5}.
    if (m_shownLevels.empty() || m_shownLevels.back() != m_level) m_shownLevels.push_back(m_level);
    m_levelLabel->setString(std::to_string(m_level));
    m_infoLabel->setString(localized("cdkeydlg0"));
    showRewards();
    startFirework();
}

void QVLevelUpLayer1::showSlot(int index, int rowLength, int itemId, const std::string& caption) {
    Sprite* slot = m_slots[index];
    const bool isUnlock = index >= kSlotsPerRow;
    showImage(slot, iconOf(itemId));
    // The pictures of what stands on the map are larger than those of goods and money. Each is fitted into the cell of
    // the first slot's picture, for which the panels and the captions' places are made, and its caption keeps its size
    // and its place in the cell.
    const Size picture = slot->getContentSize();
    // The 1 keeps small pictures from being enlarged. In a cell of 100 by 100, a picture of 200 by
    // 100 gets a fit of 0.5, so an unlocked item is drawn at 1.2 * 0.5 = 0.6.
    const float fit = std::min({1.f, m_cell.width / picture.width, m_cell.height / picture.height});
    slot->setScale((isUnlock ? kUnlockScale : kRewardScale) * fit);
    // A tag longer than "New!" ("Nouveau !") is drawn smaller.
    Label* label = slot->getChildByTag<Label>(index + 1);
    label->setString(caption);
    const float width = label->getContentSize().width;
    // In a cell 100 wide a tag may take 70, so one of 140 shrinks to 0.5. Reward captions are left
    // at full size.
    const float shrink = isUnlock && width > kTagRoom * m_cell.width ? kTagRoom * m_cell.width / width : 1;
    // The caption is a child of the slot and is scaled along with it; dividing by the fit cancels
    // that part. With a fit of 0.5 an unshrunk caption gets scale 2. Its position below is divided
    // for the same reason.
    label->setScale(shrink / fit);
    label->setPosition(0.7f * m_cell.width / fit, 0.1f * m_cell.height / fit);
    // Centres the row around x = 0: three slots stand at -160, 0 and 160, two at -80 and 80, a
    // single one at 0. The remainder lets slots 3 to 5 count from 0 again.
    slot->setPositionX(kSlotSpacing * (index % kSlotsPerRow - (rowLength - 1) / 2.f));
    slot->setVisible(true);
}

void QVLevelUpLayer1::showRewards() {
    // The slots may still show the level before, which can have had more rewards or unlocked
    // items. Hiding them first also leaves the rows empty for a level without a record.
    for (Sprite* slot : m_slots) slot->setVisible(false);
    const QVLevelDefault* record = QVDatabaseDefault::shared()->levelForKey(m_level);
    if (!record) return;

    std::vector<AttributeList::Pair> rewards = record->reward.pairs();
    for (const AttributeList::Pair item : record->rewardItem.pairs()) rewards.push_back(item);
    // The record's items come after the pairs of its reward, and what goes beyond three is not
    // shown. With two of each, the second item is left out of the picture.
    const int rewardCount = std::min(static_cast<int>(rewards.size()), kSlotsPerRow);
    std::string caption;
    for (int index = 0; index < rewardCount; ++index) {
        if (rewards[index].count > 0) caption = "X" + std::to_string(rewards[index].count);
        showSlot(index, rewardCount, rewards[index].id, caption);
    }
    const int unlockCount = std::min(record->unlockItem.count(), kSlotsPerRow);
    for (int index = 0; index < unlockCount; ++index) {
        showSlot(kSlotsPerRow + index, unlockCount, record->unlockItem.intValue(index), localized("levelUpNew"));
    }
}

void QVLevelUpLayer1::startFirework() {
    QVAudioEngine::shared()->playEffect("LevelupFireworks");
    // onActive() can run again while the dialog is open, and without this the endless fireworks
    // would pile up.
    m_fireworkHolder->removeAllChildren();
    ParticleSystem* firework = ParticleSystem::create("LevelUP.plist");
    // The dialog does without the fireworks if they cannot be created.
    if (!firework) return;
    firework->setDuration(ParticleSystem::kEndless);
    firework->setPositionType(ParticleSystem::PositionType::Grouped);
    firework->setAutoRemoveOnFinish(true);
    firework->setPosition(m_fireworkHolder->getContentSize().center());
    m_fireworkHolder->addChild(firework, m_fireworkHolder->getZOrder() - 3);
}

// The seven days' reward opens last, after the dialog has closed and the popups have been purged,
// so that it is not itself caught by the purge. The level tested is the player's present one, not
// the level on show.
void QVLevelUpLayer1::onOkBtnClick() {
    close();
    purgePopup();
    const bool rewardWaits = gameSession()->today != gameSession()->lastday;
    if (rewardWaits && activePlayer()->level == kSevenDaysLevel) SevenDaysRewardLayer::shared()->open();
}

void QVLevelUpLayer1::close() {
    // The list is emptied before the dialog closes, so a second call of close() finds nothing and
    // starts nothing twice. The levels are then opened up in the order in which they were shown,
    // after the dialog has closed.
    const std::vector<int> levels = std::exchange(m_shownLevels, {});
    SharedDialog::close();
    for (const int level : levels) openUp(level);
}

// Posts to two listeners under the same form of text. The newbie tutorial gets the player's level,
// such as "levelLayerClose3" at level 3, while the feature guide gets the number of each "levelup"
// action whose state is "1". The numbers 1 to 3 of the guide are therefore not levels.
void QVLevelUpLayer1::onClose() {
    const auto closedText = [](int number) { return "levelLayerClose" + std::to_string(number); };
    const int level = activePlayer()->level;
    if (gameSession()->useGuide1 && level >= 2 && level <= 4) {
        NotifyUtil::shared()->postText(Notification::kNewbieTutorial, closedText(level));
    }
    for (int number = 1; number <= 3; ++number) {
        if (QVTAConfig::shared()->getActionState("levelup" + std::to_string(number)) != "1") continue;
        NotifyUtil::shared()->postText(Notification::kFeatureGuide, closedText(number));
    }
}

void QVLevelUpLayer1::UserLevelAbout() {
    if (activePlayer()->level == kRatingLevel) QVActivityManager::shared()->doEvaluateAct();
}

}  // namespace Tolvane
