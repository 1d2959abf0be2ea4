/*
 * Runs the gift box around m_tab, which chooseTab sets on each showing and showTab turns into
 * visible layers. The sign-in tab copies the month's days into m_days, and the calendar's cells
 * fetch their rows from that copy through getSiginListByIdx. The gift list works the same way with
 * m_offeredGifts and getCurListByIdx. Sending and asking hand over to the shared friend selector.
 */
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"

#include "Action/Actions.h"
#include "Controller/QVGiftController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVUserRecords.h"
#include "SNS/SNSPlatform.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FreeGiftBox/QVDailySignInCell.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftItem.h"
#include "View/Dlg/FriendSelect/FriendSelectUI.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr int kLastBeginnerLevel = 7;
constexpr int kLastDayInSight = 21;
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

template <class T>
int countRows(const std::vector<T>& list, int perRow) {
    // Rounds up: 31 entries at 7 per row give (31 + 6) / 7 = 5 rows, and an empty list gives 0.
    return (static_cast<int>(list.size()) + perRow - 1) / perRow;
}

template <class T>
std::vector<T> rowOf(const std::vector<T>& list, int row, int perRow) {
    // A row outside the list comes back empty, so a cell can ask for it without a check of its
    // own.
    if (row < 0 || row >= countRows(list, perRow)) return {};
    const auto first = list.begin() + row * perRow;
    // The last row may be short: of 5 entries at 2 per row, row 2 starts at entry 4 and takes
    // min(2, 1) = 1.
    return {first, first + std::min<std::ptrdiff_t>(perRow, list.end() - first)};
}

}  // namespace

QVFreeGiftBoxLayer::QVFreeGiftBoxLayer()
    : SharedDialog("freeGiftBoxLayer.ccbi", "QVFreeGiftBoxLayer", PopupTag::kFreeGiftBox) {
    setCellOpacity(false);
}

QVFreeGiftBoxLayer* QVFreeGiftBoxLayer::setBuilding(QVIsoEntity* building) {
    m_building = building;
    return this;
}

void QVFreeGiftBoxLayer::bind(LayoutBindings& layout) {
    layout.member("m_tabBtn2", m_signInTabButton);
    layout.member("m_tabBtn3", m_codeTabButton);
    layout.member("signInLayer", m_signInLayer);
    layout.member("itemCellLayer", m_calendarHolder);
    layout.member("monthLb", m_monthLabel);
    layout.member("giftboxBgSpr", m_rays);
    layout.member("receivebtn", m_receiveButton);
    layout.button("onCloseBtn", this, &QVFreeGiftBoxLayer::onCloseButtonClick);
    layout.button("onTabBtn", this, &QVFreeGiftBoxLayer::onTabBtn);
    layout.button("onsendBtn", this, [this] { selectFriends("send", QVGiftController::shared()->sendUids); });
    layout.button("onaskBtn", this, [this] { selectFriends("ask", QVGiftController::shared()->requestUids); });
    layout.button("onReceiveClick", this, &QVFreeGiftBoxLayer::onReceiveBtn);
    layout.button("onConClick", this, &QVFreeGiftBoxLayer::onConClick);
    bindGiftCode(layout);
}

void QVFreeGiftBoxLayer::initialize() {
    m_calendar = QVTableViewExt<QVDailySignInCell>::create(m_calendarHolder);
    createCodeInput();
}

void QVFreeGiftBoxLayer::onActive() {
    // Has to come before showTab, which only displays what m_tab says.
    chooseTab();
    showTab();
    m_offeredGifts = QVGiftController::shared()->offeredItemIds();
    Gui::shared()->changeCharmBar();
    showCalendar();
    if (!SNSPlatform::shared()->isGoogleOrIosChannal()) showStoreChannelTexts();
}

// Later rules override earlier ones, and if none applies the tab of the previous showing stays. A
// player at level 5 gets the sign-in tab, for example, but still ends on the code tab if
// getIsOpenInGui gives 0; that value is then set to 1, so the rule does not apply again while it
// stays so.
void QVFreeGiftBoxLayer::chooseTab() {
    // A reference, so clearing it below clears the flag in the session.
    bool& returnsToSignIn = gameSession()->signInReturnFlag;
    if (!SignInMonth::isTodaySigned() && !QVGiftController::shared()->canGetGift()) {
        m_tab = kSignInTab;
    } else if (activePlayer()->level <= kLastBeginnerLevel || returnsToSignIn) {
        m_tab = kSignInTab;
        returnsToSignIn = false;
    }
    if (QVStaticData::shared()->getIsOpenInGui() == 0) {
        m_tab = kGiftCodeTab;
        QVStaticData::shared()->setIsOpenInGui(1);
    }
}

void QVFreeGiftBoxLayer::showTab() {
    showBackground(m_signInTabButton, m_tab == kSignInTab ? "t_btnbg1.png" : "t_btnbg1_dis.png");
    showBackground(m_codeTabButton, m_tab == kGiftCodeTab ? "t_btnbg2.png" : "t_btnbg2_dis.png");
    m_signInLayer->setVisible(m_tab == kSignInTab);
    m_codeLayer->setVisible(m_tab == kGiftCodeTab);
    // Showing a tab closes a reward panel that is still up and brings the code input back.
    if (m_rewardPanel->isVisible()) _setCDKeyLayerVisible(true);
}

void QVFreeGiftBoxLayer::onTabBtn(Node* sender) {
    bounce(sender);
    const Tab tab = sender == m_signInTabButton ? kSignInTab : kGiftCodeTab;
    // exchange stores the new tab and returns the old one, so pressing the open tab does nothing
    // beyond the bounce.
    if (std::exchange(m_tab, tab) != tab) showTab();
}

void QVFreeGiftBoxLayer::selectFriends(const char* mode, const std::string& servedUids) {
    // Without a login the click is spent on logging in, and the selector does not open.
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    FriendSelectUI* selector = FriendSelectUI::shared();
    selector->selectMode = mode;
    selector->giftItemId = m_selectedGiftId;
    selector->excludeUids = servedUids;
    selector->open();
}

void QVFreeGiftBoxLayer::onConClick() {
    QVUtilies::fbShowFansWall(QVStaticData::shared()->stringFromKey("fan_page_url"));
}

void QVFreeGiftBoxLayer::showCalendar() {
    // The cells read their rows from m_days, so it is refreshed before the table is given its row
    // count.
    m_days = SignInMonth::days();
    m_calendar->setProperty(countRows(m_days, SignInMonth::kDaysPerRow), ScrollDirection::Vertical, {760, 300},
                            {750, 100});
    // The view is 300 high and a row 100, so three rows fit; later in the month the list moves so
    // that the later days come into sight.
    if (SignInMonth::today() > kLastDayInSight) m_calendar->getTableView()->setContentOffsetInDuration({}, 1);
    onUpdateBtn();

    m_rays->stopAllActions();
    m_rays->runAction(turnForever(2));
    const QVUserSignIn* record = gameSession()->getUserSigninData();
    const int month = record ? toInt(record->nowMonth) : 0;
    // Months count from 1 and the array from 0, so 3 picks kMonths[2], "March". Without a record
    // month is 0 and the label keeps its text.
    if (month >= 1 && month <= std::ssize(kMonths)) m_monthLabel->setString(localized(kMonths[month - 1]));
}

std::vector<SignInMonth::Day> QVFreeGiftBoxLayer::getSiginListByIdx(int row) const {
    return rowOf(m_days, row, SignInMonth::kDaysPerRow);
}

void QVFreeGiftBoxLayer::onUpdateBtn() {
    const bool due = SignInMonth::isMonthlyRewardDue();
    m_receiveButton->setEnabled(due);
    // Stopping the pulse and restoring the scale first lets this run repeatedly without stacking
    // actions or leaving the button at a size from mid-pulse.
    m_receiveButton->stopAllActions();
    m_receiveButton->setScale(1);
    if (due) m_receiveButton->runAction(pulseForever(1, 0.8f, 0.5f));
}

void QVFreeGiftBoxLayer::onReceiveBtn() {
    SignInMonth::takeMonthlyReward();
    // takeMonthlyReward has filled award_get, so the reward is no longer due and the button goes
    // dead.
    onUpdateBtn();
}

TableViewContainer* QVFreeGiftBoxLayer::getGiftListView() {
    // Built on first request and reused until dispose drops it; the row count is set again on
    // every call.
    if (!m_giftListView) m_giftListView = QVTableViewExt<QVFreeGiftItem>::create();
    m_giftListView->setProperty(countRows(m_offeredGifts, QVFreeGiftItem::kGiftsPerRow), ScrollDirection::Vertical,
                                {360, 360}, {350, 90});
    return m_giftListView;
}

std::vector<int> QVFreeGiftBoxLayer::getCurListByIdx(int row) const {
    return rowOf(m_offeredGifts, row, QVFreeGiftItem::kGiftsPerRow);
}

}  // namespace Tolvane
