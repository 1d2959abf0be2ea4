/*
 * Draws the merchants' board and carries out its buttons. The session holds the state: the
 * merchants, the current one's tasks and the number of finished merchants. showView puts one of
 * four panels on show, and the task panel is drawn row by row from the session. A game tick counts
 * down the waiting rows and the running buff. Speeding up or deleting a task waits for the
 * server's answer and then redraws, while rewards are granted locally as their commands are sent.
 * A task pays through oncompletePopup when the board opens; a merchant pays through
 * onReceiveClick, which shows the reward, and then onLastClick, which grants it.
 */
#include "View/Dlg/MerchantsNpc/QVMerchantsUI.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVTextureController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Director.h"
#include "Scene/ProgressTimer.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kMerchants = 3;
// The session counts merchants from 0 and the completion commands from here, so currentMerchant 2
// is sent as 13.
constexpr int kFirstMerchantId = 11;
constexpr int kTaskExperience = 10;
// In seconds: a wait of up to 40 minutes has the lower price.
constexpr int kLongestCheapWait = 2400;
constexpr int kProgressTag = 999;

// Null when the session has fewer tasks than the board has rows. The pointer leads into the
// session's vector, so fetch it anew after anything that may change the list.
MerchantTask* taskAt(int index) {
    std::vector<MerchantTask>& tasks = gameSession()->merchantTasks;
    return index < std::ssize(tasks) ? &tasks[index] : nullptr;
}

// None until the server has sent them.
Merchant* currentMerchant() {
    QVGameSession* session = gameSession();
    return session->merchants.empty() ? nullptr : &session->merchants[session->currentMerchant];
}

bool isDayDone() {
    return gameSession()->finishedMerchants >= kMerchants;
}

int secondsToWait(const MerchantTask& task) {
    return secondsUntil(task.refreshtime, CommUtil::getCurrentTime());
}

// A wait of exactly 2400 seconds still costs 1, one of 2401 costs 3. The price can thus drop while
// the board is open.
int speedUpCash(const MerchantTask& task) {
    return secondsToWait(task) > kLongestCheapWait ? 3 : 1;
}

// A goodsNameID that converts to 0 stands for a task without goods; the sentence then gets an
// empty name in its last place.
std::string describe(const MerchantTask& task) {
    const QVDatabaseDefault* database = QVDatabaseDefault::shared();
    const QVDBBaseDefault* goods = toInt(task.goodsNameID) ? database->objectForKey(task.goodsNameID) : nullptr;
    return localized(database->objectForKey(task.missionid)->name, task.totalComplete,
                     goods ? localized(goods->name) : "");
}

// Needs an index that has a task, since taskAt's result is used unchecked. The command comes back
// unsent, so a caller can add fields of its own. A reward of 5 pieces of item 7 goes out as "7:5".
QVNetCommand* taskCommand(const char* action, int merchantId, int index) {
    const MerchantTask& task = *taskAt(index);
    return missionCommand(action)
        ->add("dataid", merchantId)
        ->add("index", index)
        ->add("missionid", task.missionid)
        ->add("award", fmt::format("{}:{}", task.rewardid, task.rewardCount));
}

// Visit energy is a value of the player, while the other rewards are package items: cash stays
// cash, and any further id is credited as suns. The experience comes on top, whatever the reward
// is.
void grantTaskReward(const MerchantTask& task) {
    if (task.rewardid == ItemId::kVisitEnergy) {
        activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, task.rewardCount);
    } else {
        const int itemId = task.rewardid == ItemId::kCash ? ItemId::kCash : ItemId::kSun;
        gameSession()->updatePackageItemCountById(itemId, task.rewardCount);
    }
    activePlayer()->updatePlayerData(PlayerValue::kExp, kTaskExperience);
}

// An id without a case here changes nothing in the local state.
void grantMerchantReward(ItemAmount reward) {
    switch (reward.id) {
        case ItemId::kCoin: return activePlayer()->updatePlayerData(PlayerValue::kCoin, reward.count);
        case ItemId::kVisitEnergy: return activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, reward.count);
        case ItemId::kCash: return gameSession()->updatePackageItemCountById(ItemId::kLotteryTicket, reward.count);
    }
}

}  // namespace

// The speed-up and delete handlers take the row from the button's tag, so the tags in the layout
// must be the row indexes, 0 to 2.
void QVMerchantsUI::bind(LayoutBindings& layout) {
    layout.member("titleText", m_titleText);
    layout.member("taskLayer", m_taskLayer);
    for (int i = 0; i < kTasks; ++i) {
        TaskRow& row = m_rows[i];
        layout.member("taskText", i, row.text);
        layout.member("numText", i, row.progress);
        layout.member("sprite", i, row.picture);
        layout.member("rewardSpr", i, row.rewardPicture);
        layout.member("buff", i, row.rewardCount);
        layout.member("right", i, row.tick);
        layout.member("trashbtn", i, row.deleteButton);
        layout.member("jiasuLayer", i, row.speedUpRow);
        layout.member("energybtn", i, row.speedUpButton);
        layout.member("pointText", i, row.speedUpPrice);
    }
    layout.member("progressLayer", m_progressLayer);
    layout.member("jiasutiaoSpr", m_progressPicture);
    layout.member("receiveBtn", m_receiveButton);
    layout.member("buffBtn", m_switchButton);
    layout.member("buffExchangeLayer", m_exchangeLayer);
    // The exchange is a plain member and no Ref, so the dialog is handed over as the target of its
    // buttons.
    m_exchange.bind(layout, this);
    layout.member("compleLayer", m_completionLayer);
    layout.member("soonSpr", m_earnedPicture);
    layout.member("soonLb", m_earnedCount);
    layout.member("rewardLayer", m_rewardLayer);
    layout.member("rainbowSp", m_rainbow);
    layout.member("rewardSp", m_rewardPicture);
    layout.member("receivePointLb", m_rewardCount);

    layout.button("onManTipClick", this, &QVMerchantsUI::onManTipClick);
    layout.button("onbuffClick", this, &QVMerchantsUI::onbuffClick);
    layout.button("onEnergyClick", this, &QVMerchantsUI::onEnergyClick);
    layout.button("onTrashClick", this, &QVMerchantsUI::onTrashClick);
    layout.button("onOkClick", this, &QVMerchantsUI::onshowTaskPopup);
    layout.button("onReceiveClick", this, &QVMerchantsUI::onReceiveClick);
    layout.button("onLastClick", this, &QVMerchantsUI::onLastClick);
    layout.button("onCloseBtnClick", this, &QVMerchantsUI::onCloseButtonClick);
}

void QVMerchantsUI::initialize() {
    m_progress = ProgressTimer::create(m_progressPicture);
    // The midpoint at the bottom edge and a change rate along y alone make the bar grow upwards at
    // full width.
    m_progress->setMidpoint({0.5f, 0});
    m_progress->setBarChangeRate({0, 1});
    m_progress->setPosition(29, 138);
    m_progressLayer->addChild(m_progress, 0, kProgressTag);
}

// Reads the type and the mission id, so both must be set before the board opens. The task panel is
// drawn first because oncompletePopup may find nothing to pay, and then that panel stays on show.
void QVMerchantsUI::onActive() {
    QVGameController::shared()->addGameTickQueue(getClassName(), this);
    onshowTaskPopup();
    if (m_type == Type::TaskCompleted) oncompletePopup();
}

void QVMerchantsUI::onClose() {
    QVGameController::shared()->removeGameTickQueue(getClassName());
}

void QVMerchantsUI::onGameTick() {
    m_exchange.onGameTick();
    for (int i = 0; i < kTasks; ++i) {
        MerchantTask* task = taskAt(i);
        if (!task || task->refreshtime == 0) continue;
        // Clearing the time before the redraw turns the row back into a normal task in this same
        // tick. Later ticks skip it, as 0 means that nothing is awaited.
        if (secondsToWait(*task) < 1) task->refreshtime = 0;
        drawTask(i);
    }
}

void QVMerchantsUI::showView(View view) {
    m_view = view;
    m_taskLayer->setVisible(view == View::Tasks);
    m_exchangeLayer->setVisible(view == View::Exchange);
    m_completionLayer->setVisible(view == View::Completion);
    m_rewardLayer->setVisible(view == View::Reward);

    // The button shows where it leads: back to the tasks from the exchange, to the exchange from
    // the tasks. The completion and reward panels do without it.
    const char* look = view == View::Exchange ? "misssionReturn.png" : "missionjidutiao1.png";
    m_switchButton->setBackgroundSpriteFrame(QVTextureController::shared()->createSpriteFrameTryFromSheet(look));
    m_switchButton->setVisible(view == View::Tasks || view == View::Exchange);
    // The pulse must stop before the scale is set, or it would go on changing the scale on the
    // exchange side.
    m_switchButton->stopAllActions();
    m_switchButton->setScale(view == View::Exchange ? 0.95f : 1);
    if (view == View::Tasks) m_switchButton->runAction(pulseForever(1.1f, 1, 0.5f));
    m_exchange.refresh();
}

void QVMerchantsUI::onshowTaskPopup() {
    showView(View::Tasks);
    onTaskInformation();
    initTipArr();
    setTitleTip();
}

void QVMerchantsUI::onTaskInformation() {
    for (int i = 0; i < kTasks; ++i) drawTask(i);
    onProgressTimer();
}

// A row has three looks: done, awaited and open. Once the day is done, each task counts as done,
// even if its own flag is unset, and no row offers a wait or a deletion.
void QVMerchantsUI::drawTask(int index) {
    const TaskRow& row = m_rows[index];
    const MerchantTask* task = taskAt(index);
    row.text->getParent()->setVisible(task != nullptr);  // the task's card
    if (!task) return;

    const bool isDone = task->iscomplete || isDayDone();
    const bool isAwaited = !isDone && task->refreshtime > 0;
    row.tick->setVisible(isDone);
    row.deleteButton->setVisible(!isDone && !isAwaited);
    row.speedUpRow->setVisible(isAwaited);
    // The picture and the progress label are missing from this list because drawWait uses them for
    // the waiting sign and the clock.
    for (Node* detail : std::array<Node*, 3>{row.text, row.rewardPicture, row.rewardCount}) {
        detail->setVisible(!isAwaited);
    }
    if (isAwaited) return drawWait(index);

    showImage(row.picture, task->goodsNameID + ".png");
    row.text->setString(describe(*task));
    // With 3 of 5 pieces the label reads "3/5". A done task shows its total twice, "5/5", whatever
    // detailCount says.
    row.progress->setString(
        fmt::format("{}/{}", isDone ? task->totalComplete : task->detailCount, task->totalComplete));
    showImage(row.rewardPicture, iconOf(task->rewardid));
    row.rewardCount->setString("x" + std::to_string(task->rewardCount));
}

void QVMerchantsUI::drawWait(int index) {
    const TaskRow& row = m_rows[index];
    const MerchantTask& task = *taskAt(index);
    showImage(row.picture, "missionNling.png");
    row.progress->setString(CommUtil::getClockTimeString(secondsToWait(task)));
    row.speedUpPrice->setString(std::to_string(speedUpCash(task)));
}

// The bar covers the whole day, 3 merchants with 3 tasks each. One finished merchant and two
// completed tasks make 1 * 3 + 2 = 5 of 9, about 56 percent.
void QVMerchantsUI::onProgressTimer() {
    constexpr int kAllTasks = kMerchants * kTasks;
    const QVGameSession* session = gameSession();
    const auto done = static_cast<int>(std::ranges::count(session->merchantTasks, true, &MerchantTask::iscomplete));
    // When all three merchants are finished, the last one's completed tasks may still be in the
    // session: 9 + 3 = 12 is cut to 9.
    const int doneToday = std::min(session->finishedMerchants * kTasks + done, kAllTasks);
    m_progress->setPercentage(100.f * doneToday / kAllTasks);
    boxsAction(done == kTasks && !isDayDone());
}

// Runs after each reload too, so the old pulse is stopped first; otherwise several would work on
// the button at once.
void QVMerchantsUI::boxsAction(bool isEarned) {
    m_receiveButton->setVisible(isEarned);
    m_receiveButton->stopAllActions();
    if (isEarned) m_receiveButton->runAction(pulseForever(0.7f, 0.6f, 0.5f));
}

// A Fisher-Yates shuffle: each place from the last down to the second swaps with a random place at
// or before it. The first place needs no turn, as only one tip is left for it.
void QVMerchantsUI::initTipArr() {
    for (int i = static_cast<int>(m_tips.size()) - 1; i > 0; --i) std::swap(m_tips[i], m_tips[Random::below(i + 1)]);
}

// The tip starts at its full size and shrinks until it fits the bubble.
void QVMerchantsUI::setTitleTip() {
    constexpr float kTipFontSize = 28;
    m_titleText->setFontSize(kTipFontSize);
    UIUtil::fitlabelForHeight(m_titleText,
                              localized(isDayDone() ? "noChanceToGain" : "tasktip" + std::to_string(m_tips.front())));
}

// Moves the front tip to the end, so {3, 1, 4, 2} becomes {1, 4, 2, 3}. All four tips appear
// before one comes again.
void QVMerchantsUI::onManTipClick() {
    std::ranges::rotate(m_tips, m_tips.begin() + 1);
    setTitleTip();
}

void QVMerchantsUI::onbuffClick() {
    showView(m_view == View::Exchange ? View::Tasks : View::Exchange);
}

// The button shows on awaited rows only, so its tag leads to an existing task.
void QVMerchantsUI::onEnergyClick(ControlButton* sender) {
    const MerchantTask& task = *taskAt(sender->getTag());
    // Computed once, so that the check, the payment and the command agree even if the wait passes
    // the price limit in between.
    const int price = speedUpCash(task);
    if (!activePlayer()->playerPointIsEnough(price)) {
        QVShowScrollingText::showKey("moneyNotEnough");
        return;
    }
    // The payment comes before the command is made, so the command is built with the price already
    // taken off the player's cash.
    activePlayer()->updateCashAndCoin(price, 0);
    sendAndReload(taskCommand("NowMissionSpeedUp", currentMerchant()->index, sender->getTag())
                      ->add("cost", std::to_string(price))
                      ->add("refreshtime", std::to_string(secondsToWait(task))),
                  sender);
}

void QVMerchantsUI::onTrashClick(ControlButton* sender) {
    sendAndReload(taskCommand("delNowMission", currentMerchant()->index, sender->getTag()), sender);
}

// The button rests until the answer has come.
void QVMerchantsUI::sendAndReload(QVNetCommand* command, const RefPtr<ControlButton>& button) {
    button->setEnabled(false);
    // The lambda holds its own RefPtr to the button, which keeps the button alive until the answer
    // comes.
    const auto reload = [this, button](Ref* result) {
        button->setEnabled(true);
        const Dictionary& merchants = static_cast<QVNetResult*>(result)->reply();
        // An empty reply leaves the session's tasks as they are; the redraw that follows then
        // shows the same tasks again.
        if (!merchants.empty()) gameSession()->onloadDataMerchants(&merchants);
        onTaskInformation();
    };
    command->onSuccess(this, reload)->onFail(this, [button] { button->setEnabled(true); })->send();
}

// Pays the first task that is complete and has the mission id set from outside. Without such a
// task nothing is sent or granted. The type is reset before the search, so opening the board again
// pays nothing unless setType asks for it.
void QVMerchantsUI::oncompletePopup() {
    m_type = Type::Tasks;  // a task pays once
    for (int i = 0; i < kTasks; ++i) {
        const MerchantTask* task = taskAt(i);
        if (!task || task->missionid != m_missionId || !task->iscomplete) continue;
        showImage(m_earnedPicture, iconOf(task->rewardid));
        m_earnedCount->setString("x" + std::to_string(task->rewardCount));
        taskCommand("completeDailyMissionByNode", kFirstMerchantId + gameSession()->currentMerchant, i)->send();
        grantTaskReward(*task);
        return showView(View::Completion);
    }
}

void QVMerchantsUI::onReceiveClick() {
    // A merchant's refreshtime holds the text of the reward, unlike a task's, which is a time.
    // Nothing is granted yet; onLastClick parses the same text again when it pays.
    const ItemAmount reward = ItemAmount::parse(currentMerchant()->refreshtime);
    showImage(m_rewardPicture, iconOf(reward.id));
    m_rewardCount->setString("x" + std::to_string(reward.count));
    m_rainbow->runAction(turnForever(2));
    showView(View::Reward);
}

// The icon may be null; the counter then pulses all the same.
void QVMerchantsUI::rewardBack(Node* icon) {
    if (icon) icon->removeFromParent();
    Gui::shared()->doTargetAction(HudTarget::kCoin);
}

// Pays the merchant's reward and moves on. The reward and the merchant's id are read before the
// session refreshes its merchants, so that both belong to the finished merchant even if the
// refresh changes the current one.
void QVMerchantsUI::onLastClick() {
    m_rainbow->stopAllActions();
    Merchant& merchant = *currentMerchant();
    const ItemAmount reward = ItemAmount::parse(merchant.refreshtime);
    grantMerchantReward(reward);
    const Size window = Director::shared()->getWinSize();
    flyToHud({reward, hudTargetOf(reward.id), Point{window.width / 1.7f, window.height / 1.8f}});
    missionCommand("completeDailyMissionThree")
        ->add("dataid", kFirstMerchantId + gameSession()->currentMerchant)
        ->add("award", fmt::format("{}:{}", reward.id, reward.count))
        ->send();

    // Set while the reference still leads to the finished merchant; after the refresh it must not
    // be used. The board is drawn last, from the refreshed session.
    merchant.finishtimes = 1;
    gameSession()->onMerchantsRefreshTaks();
    onshowTaskPopup();
}

}  // namespace Tolvane
