/*
 * Runs the mail box dialog with its four tabs. On opening, gatherLists copies the visitor messages
 * and thanks letters into the dialog, while friend requests and free gifts are read from the
 * session and QVGiftController at each redraw. showTab sets the look of the current tab and
 * refreshItemLayer fills its list. Gift actions change the controller's lists first and then
 * redraw, because rows are addressed by index. The wait between accepted gifts is counted down by
 * a game tick that showGiftWait starts and stops.
 */
#include "View/Dlg/Mail/QVNewMailLayer.h"

#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVNpcManager.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "SNS/SNSPlatform.h"
#include "Text/Label.h"
#include "Util/BuildingUtil.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/QVFriendReqItem.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Mail/FreeGiftCells.h"
#include "View/Dlg/Mail/QVNewGiftItem.h"
#include "View/Dlg/Mail/ThiefMessageCell.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/ThanksLetter/QVThanksLetterLayer.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr int kAllTabsLevel = 64;
constexpr int kLevelNamedByRefusal = 15;
constexpr int kSpeedUpCash = 2;
constexpr int kExperienceForCoins = 100;
constexpr Size kListSize{700, 380};
constexpr Size kGiftListSize{700, 340};
constexpr Size kGiftRowSize{680, 90};

struct TabLook {
    const char* title;
    const char* active;
    const char* dimmed;
};
// Indexed by tab number minus kMessagesTab, so the rows must keep the order of the Tab enum:
// kFriendsTab is 102, which picks row 2.
constexpr TabLook kTabLooks[] = {
    {"thiefTitle", "t_btnbg3.png", "t_btnbg3_dis.png"},
    {"thanksletter", "t_btnbg2.png", "t_btnbg2_dis.png"},
    {"addFriend", "t_btnbg1.png", "t_btnbg1_dis.png"},
    {"giftMsg", "t_btnbg2.png", "t_btnbg2_dis.png"},
};

// On a visit both players must have reached the level: a level 70 player at a level 40 neighbor
// gets false. With no neighbor only the player's own level counts.
bool mayOpenAllTabs() {
    const QVPlayer* host = QVGameController::shared()->getNeighbor();
    return activePlayer()->level >= kAllTabsLevel && (!host || host->level >= kAllTabsLevel);
}

// Null when the stage has no such building, or when the first one found is not a QVIsoUnmoveable,
// so callers have to test the result.
QVIsoUnmoveable* findBuilding(int itemId) {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const auto views = stage->getEntitiesByItemId(itemId);
    return views.empty() ? nullptr : dynamic_cast<QVIsoUnmoveable*>(&*views.front());
}

// None for an item that is no gift. A gift of coins pays experience.
Dictionary* rewardOfGift(int itemId) {
    // Cash and coins are matched by id before the database is asked. After that, an item found
    // there counts as a gift, but a building only if it is a decoration.
    if (itemId == ItemId::kCash) return Reward::amount(Reward::kPoints, 1);
    if (itemId == ItemId::kCoin) return Reward::amount(Reward::kExp, kExperienceForCoins);
    if (QVDatabaseDefault::shared()->itemForKey(itemId)) return Reward::item(itemId, 1);
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    return building && building->type == ItemType::kDecoration ? Reward::item(itemId, 1, Reward::kDecoration) : nullptr;
}

// Accepts the null that rewardOfGift can return and then does nothing. The callback captures the
// RefPtr by value, which keeps the reward alive even if it runs after this function has returned.
// It looks the buildings up itself, so it sees the stage as it is at that moment.
void flyGiftReward(const RefPtr<Dictionary>& reward) {
    if (!reward) return;
    BuildingUtil::buildingCollect(nullptr, reward, Callback::create([reward](Ref* icon) {
                                      if (QVIsoUnmoveable* mail = findBuilding(ItemId::kMailBox))
                                          mail->addValueForPlayer(dynamic_cast<Node*>(icon), reward);
                                      if (QVIsoUnmoveable* gifts = findBuilding(ItemId::kGiftBuilding))
                                          gifts->resetGiftBuildSkin();
                                  }));
}

}  // namespace

QVNewMailLayer::QVNewMailLayer() : SharedDialog("newMailLayer.ccbi", "QVNewMailLayer", PopupTag::kNewMail) {}

// Defined here, where the cell and table types that the header only declares are complete, as
// destroying the RefPtr members can require.
QVNewMailLayer::~QVNewMailLayer() = default;

void QVNewMailLayer::bind(LayoutBindings& layout) {
    layout.members("m_pTabBtn", m_tabButtons, 0);
    layout.member("m_pTitleTF", m_titleLabel);
    layout.member("m_pTableViewLayer", m_listHolder);
    layout.member("m_pGiftCardLayer", m_lettersPage);
    layout.member("m_pExchangeGiftBtn", m_exchangeButton);
    layout.member("m_pGetFriendLayer", m_friendsPage);
    layout.member("receiveBtn", m_rewardButton);
    layout.member("agreeAddFriendTip", m_rewardLabel);
    layout.member("m_giftLayer", m_giftsPage);
    layout.member("m_getGiftLayer", m_requestsPage);
    layout.member("m_comfirmLayer", m_receivedPage);
    layout.member("m_goToConfirmBtn", m_receivedButton);
    layout.member("m_gotogiftBtn", m_requestsButton);
    layout.member("m_giftitemLayer", m_receivedHolder);
    layout.member("m_askitemLayer", m_requestsHolder);
    layout.member("giftWait", m_waitGroup);
    layout.member("m_giftTime", m_waitLabel);
    layout.member("m_getGiftTip", m_readyLabel);
    layout.button("onCloseBtn", this, &QVNewMailLayer::onCloseButtonClick);
    layout.button("onTabBtn", this, &QVNewMailLayer::onTabBtn);
    layout.button("onExchangeGiftBtn", this, &QVNewMailLayer::onExchangeGiftBtn);
    layout.button("onControlAllBtn", this, &QVNewMailLayer::onControlAllBtn);
    layout.button("onGoToConfirmBtn", this, [this] { showGiftPage(true); });
    layout.button("ongotogiftBtn", this, [this] { showGiftPage(false); });
    layout.button("speedUp", this, &QVNewMailLayer::speedUpGift);
    layout.button("onReceiveClick", this, &QVNewMailLayer::onReceiveClick);
}

// Needs the holders that bind sets. These two tables are made once and refilled by
// refreshItemLayer, unlike the table of the other tabs, which showList builds anew.
void QVNewMailLayer::initialize() {
    m_receivedList = QVTableViewExt<QVFreeGiftComfirmCell>::create(m_receivedHolder);
    m_requestsList = QVTableViewExt<QVFreeGiftAskComfirmCell>::create(m_requestsHolder);
}

void QVNewMailLayer::onActive() {
    // Registered before gatherLists, which asks for the friend data, so that an answer arriving at
    // once is not missed.
    SafeNotificationCenter::shared()->addObserver(
        this,
        [this] {
            if (m_tab == kFriendsTab) refreshItemLayer();
        },
        Notification::kFriendListLoaded);
    gatherLists();
    showTab();
}

void QVNewMailLayer::onClose() {
    // The tick is still queued if the dialog closes during a wait. The key must be the one that
    // showGiftWait used.
    QVGameController::shared()->removeGameTickQueue(getClassName());
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFriendListLoaded);
}

void QVNewMailLayer::gatherLists() {
    QVGameController* controller = QVGameController::shared();
    const std::vector<Dictionary*> thefts = Dictionary::orEmpty(controller->getthiefmessage()).dictionaries();
    // assign replaces the messages of an earlier opening, so they do not pile up. The controller's
    // other messages go after these, and the RefPtrs keep both alive for the rows.
    m_messages.assign(thefts.begin(), thefts.end());
    for (Ref* message : *controller->getMessage()) m_messages.emplace_back(static_cast<Dictionary*>(message));
    m_letters = ThanksLetter::received();
    controller->doLoadFriendData(false);
}

void QVNewMailLayer::jumpToTab(int tab) {
    if (tab < kMessagesTab || tab > kGiftsTab) return;
    m_tab = tab;
    // Without a node the tab is only remembered, and onActive shows it when the dialog opens.
    if (getNode()) showTab();
}

void QVNewMailLayer::onTabBtn(Node* sender) {
    bounce(sender);
    const int tab = sender->getTag();
    if (tab == m_tab) return;
    // The friends tab has no level condition. The tag given to a tab's button in the layout has to
    // be its Tab number.
    if (tab == kFriendsTab || mayOpenAllTabs()) return jumpToTab(tab);
    QVShowScrollingText::create(localized("enlargelayer_next", kLevelNamedByRefusal));
}

void QVNewMailLayer::showTab() {
    for (int index = 0; ControlButton * button : m_tabButtons) {
        showBackground(button, kMessagesTab + index == m_tab ? kTabLooks[index].active : kTabLooks[index].dimmed);
        ++index;
    }
    m_titleLabel->setString(localized(kTabLooks[m_tab - kMessagesTab].title));
    m_lettersPage->setVisible(m_tab == kLettersTab);
    m_friendsPage->setVisible(m_tab == kFriendsTab);
    m_giftsPage->setVisible(m_tab == kGiftsTab);
    // A pulse stopped midway can leave the button larger than normal, so the scale is reset before
    // a new pulse may start.
    m_exchangeButton->stopAllActions();
    m_exchangeButton->setScale(1);
    if (m_tab == kLettersTab) m_exchangeButton->runAction(pulseForever(1.1f, 1, 0.4f));
    // Each change of tab puts the gifts tab back on its received page.
    showGiftPage(true);
    refreshItemLayer();
}

void QVNewMailLayer::showGiftPage(bool received) {
    showBackground(m_receivedButton, received ? "tabBtn_selected.png" : "tabBtn_normal.png");
    showBackground(m_requestsButton, received ? "tabBtn_normal.png" : "tabBtn_selected.png");
    m_receivedPage->setVisible(received);
    m_requestsPage->setVisible(!received);
}

template <class Cell>
void QVNewMailLayer::showList(std::size_t count, float rowHeight) {
    QVTableViewExt<Cell>::create(m_listHolder)
        ->setProperty(static_cast<int>(count), ScrollDirection::Vertical, kListSize, {kListSize.width, rowHeight});
}

void QVNewMailLayer::refreshItemLayer() {
    if (!getNode()) return;
    // The first three tabs share this holder, so the old table has to go before showList adds
    // another. On the gifts tab it stays empty, since the gift tables have holders of their own.
    m_listHolder->removeAllChildren();
    const QVGiftController* gifts = QVGiftController::shared();
    switch (m_tab) {
        case kMessagesTab: return showList<ThiefMessageCell>(m_messages.size(), 200);
        case kLettersTab: return showList<QVNewGiftItem>(m_letters.size(), 150);
        case kFriendsTab:
            updateGetRewardInfoTip(gameSession()->friendRewardCount);
            m_rewardButton->setEnabled(gameSession()->friendRewardCount > 0);
            return showList<QVFriendReqItem>(gameSession()->friendApplies.size(), 120);
        default:
            m_receivedList->setProperty(static_cast<int>(gifts->reciveList.size()), ScrollDirection::Vertical,
                                        kGiftListSize, kGiftRowSize);
            m_requestsList->setProperty(static_cast<int>(gifts->requestList.size()), ScrollDirection::Vertical,
                                        kGiftListSize, kGiftRowSize);
            return showGiftWait();
    }
}

// Thanks letters

void QVNewMailLayer::onControlAllBtn() {
    if (m_letters.empty()) return;
    // Only letters with a card count: five letters of which two have one give 2.
    activePlayer()->updatePlayerData(PlayerValue::kGiftCard,
                                     static_cast<int>(std::ranges::count(m_letters, true, &ThanksLetter::hascard)));
    gameSession()->setThanksLetterData(nullptr);
    // The dialog holds its own copy of the letters, so it is cleared along with the session's
    // data. A second press then stops at the empty check and collects nothing more.
    m_letters.clear();
    QVNpcManager::shared()->setGiveThankData(false);
    NotifyUtil::shared()->postNotification(Notification::kThankLetterBox);
    QVNetCommand::create(Command::kThanksLetter)
        ->add("count", activePlayer()->giftCard)
        ->add("action", "collectCard")
        ->send();
    refreshItemLayer();
}

void QVNewMailLayer::onExchangeGiftBtn() {
    close();
    QVThanksLetterLayer::shared()->open();
}

// Friend requests

void QVNewMailLayer::updateGetRewardInfoTip(int count) {
    // The label is null until the layout has been bound, and this can be called from outside
    // before that.
    if (m_rewardLabel) m_rewardLabel->setString(localized("agreeAddFriendTip", count));
}

void QVNewMailLayer::enableGetRewardBtn() {
    if (m_rewardButton) m_rewardButton->setEnabled(true);
}

void QVNewMailLayer::disableGetRewardBtn() {
    if (m_rewardButton) m_rewardButton->setEnabled(false);
}

void QVNewMailLayer::giveRewardTip() {
    if (SNSPlatform::shared()->isGoogleOrIosChannal()) QVShowScrollingText::showKey("giveRewardTip");
}

void QVNewMailLayer::OldFriendTip() {
    QVShowScrollingText::showKey("OldFriendTip");
}

void QVNewMailLayer::onReceiveClick() {
    int& waiting = gameSession()->friendRewardCount;
    QVIsoUnmoveable* mail = findBuilding(ItemId::kMailBox);
    // The reward flies from the mail box building. Without one the count is left untouched, so the
    // reward can still be collected later.
    if (waiting < 1 || !mail) return;
    // waiting refers to the session's own count, and exchange returns the old value while setting
    // it to 0. With 3 waiting this pays 3 points, and a second press finds none.
    mail->flyReward(Reward::amount(Reward::kPoints, std::exchange(waiting, 0)));
    QVNetCommand::create("relation/GetAcceptLifeFriendsReward")->send();
    updateGetRewardInfoTip(0);
    disableGetRewardBtn();
}

// Free gifts

int QVNewMailLayer::secondsUntilNextGift() {
    // Added in 64 bits, so that the sum cannot overflow an int. If acceptTime were 1000 and the
    // wait 600, the result would be 150 at time 1450 and 0 from 1600 on.
    const std::int64_t due =
        std::int64_t{QVGiftController::shared()->acceptTime} + QVGiftController::kSecondsBetweenGifts;
    return static_cast<int>(std::max<std::int64_t>(due - CommUtil::getCurrentTime(), 0));
}

void QVNewMailLayer::showGiftWait() {
    // With no gift to accept there is nothing to wait for, so the countdown is hidden even if the
    // time is not up.
    const int left = QVGiftController::shared()->reciveList.empty() ? 0 : secondsUntilNextGift();
    m_waitGroup->setVisible(left > 0);
    m_readyLabel->setVisible(left == 0);
    m_waitLabel->setString(CommUtil::getClockTimeString(left));
    QVGameController* controller = QVGameController::shared();
    // onGameTick comes back here, so the tick takes itself off the queue once the wait reaches 0.
    // Until then the same key is added again each time.
    left > 0 ? controller->addGameTickQueue(getClassName(), this) : controller->removeGameTickQueue(getClassName());
}

void QVNewMailLayer::onGameTick() {
    showGiftWait();
    // Enables the button at the end of the wait without redrawing the list.
    setGiftCellState(secondsUntilNextGift() == 0);
}

void QVNewMailLayer::setGiftCellState(bool enabled) {
    // The list does not exist before initialize, and it may have no first cell, so both are
    // tested.
    if (QVFreeGiftComfirmCell* first = m_receivedList ? m_receivedList->getCell(0) : nullptr)
        first->setEnabled(enabled);
}

const Dictionary* QVNewMailLayer::getComfirmDataIndex(int row, GiftKind kind) {
    const QVGiftController* gifts = QVGiftController::shared();
    const QVGiftController::Gifts& list = kind == GiftKind::Request ? gifts->requestList : gifts->reciveList;
    // The pointer is borrowed from the list, so it must not be kept past a change to that list.
    return row >= 0 && row < std::ssize(list) ? list[row].get() : nullptr;
}

void QVNewMailLayer::confirmGiftIndex(int row, GiftKind kind) {
    kind == GiftKind::Request ? QVGiftController::shared()->doAgreeRequest(row) : acceptGift(row);
    // Once an entry is gone the later ones have new indices, so the cells must be drawn again
    // before another click.
    refreshItemLayer();
}

void QVNewMailLayer::cancelGiftIndex(int row, GiftKind kind) {
    QVGiftController* gifts = QVGiftController::shared();
    kind == GiftKind::Request ? gifts->doDeleteRequestAction(row) : gifts->doDeleteReciveAction(row);
    refreshItemLayer();
}

void QVNewMailLayer::acceptGift(int row) {
    const Dictionary* gift = getComfirmDataIndex(row, GiftKind::Received);
    if (!gift) return;
    const int itemId = gift->intValue("itemId");
    // The id has been read out by now, because gift points into the list that this call works on
    // and may not outlive it.
    QVGiftController::shared()->doAcceptAction(row);
    Gui::shared()->changeCharmBar();
    flyGiftReward(Reward::amount(Reward::kCharm, 1));
    // Flies nothing for an id that is no known gift, while the charm above is shown for each
    // accepted gift.
    flyGiftReward(rewardOfGift(itemId));
}

void QVNewMailLayer::speedUpGift() {
    if (secondsUntilNextGift() > 0) {
        if (!activePlayer()->playerPointIsEnough(kSpeedUpCash)) return RechargeLayer::showCash();
        QVGiftController::shared()->doSpeedUpAction();  // it tells the cash from before the price is paid
        activePlayer()->updateCashAndCoin(kSpeedUpCash, 0);
    }
    // Also reached when the wait was already over. Nothing is charged then, and the redraw just
    // brings the countdown and the button up to date.
    refreshItemLayer();
}

}  // namespace Tolvane
