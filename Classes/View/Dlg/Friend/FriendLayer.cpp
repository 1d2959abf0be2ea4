/*
 * Shows the session's friends, and those who need help, as rows of cards under tabs, and slides
 * the bar away. Opening goes through onActive(), which draws the friends at once if they are
 * loaded and otherwise shows a loading text until a notification calls initLeftBarItem(). A tab
 * button sets m_currentTab through chooseTab(), and showTab() derives from it what is visible.
 * hide() and the close button both start the slide, whose end calls closeCallBack(); the row's
 * scroll offset is kept for the next opening.
 */
#include "View/Dlg/Friend/FriendLayer.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"
#include "View/Dlg/Friend/QVFriendCell.h"
#include "View/Dlg/Friend/QVFriendHelpCell.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr Size kListSize{800, 180};
constexpr Size kCellSize{150, 90};
constexpr int kLoadingLabelTag = 10001;
constexpr float kSlideSeconds = 0.3f;
// The slide stops this much short of the bar's full height: a bar 200 high moves by 10 - 200 =
// -190.
constexpr float kSlideShortfall = 10;

void reportClick(const char* label) {
    QVDevice::onUMEvent("userclick", label);
}

void showCards(TableViewContainer* table, std::size_t count) {
    table->setProperty(static_cast<int>(count), ScrollDirection::Horizontal, kListSize, kCellSize);
}

const char* tabPicture(bool selected) {
    return selected ? "friendUIselectedTab.png" : "friendUIunselectedTab.png";
}

}  // namespace

FriendLayer::FriendLayer() : SharedDialog("frienddlg.ccbi", "FriendLayer", PopupTag::kFriendBar) {
    setModal(false);
    setCloseOnKeyBackPressed(false);
}

FriendLayer::~FriendLayer() = default;

void FriendLayer::bind(LayoutBindings& layout) {
    layout.member("bgFriendDlg", m_background);
    layout.member("messageTipSpr", m_messageTip);
    layout.member("friendLayer", m_friendLayer);
    layout.member("followerLayer", m_followerLayer);
    layout.member("friendCellListLayer", m_friendListHolder);
    layout.member("helpCellListLayer", m_helpListHolder);
    layout.member("needHelpPeople", m_noHelpNeededLabel);
    layout.member("helpbuttion", m_helpTab);
    layout.member("friendTitlelab", m_friendsTab);
    layout.member("followerTitlelab", m_followersTab);
    layout.member("friendIcon", m_friendIcon);
    layout.member("emptybtn", m_closeButton);
    layout.member("addFriendBtn", m_addFriendButton);
    layout.member("settingBtn", m_settingButton);
    layout.button("onFriendClick", this, &FriendLayer::onFriendClick);
    layout.button("onFollowerClick", this, &FriendLayer::onFollowerClick);
    layout.button("onHelpClick", this, &FriendLayer::onHelpClick);
    layout.button("onAddFriendClick", this, &FriendLayer::onAddFriendClick);
    layout.button("onSettingBtnClick", this, &FriendLayer::onSettingBtnClick);
    layout.button("onFriendCloseBtn", this, &FriendLayer::onCloseButtonClick);
}

// Both tables are made here and dropped together in dispose(), so a check of one stands for the
// other.
void FriendLayer::initialize() {
    m_friendTable = QVTableViewExt<QVFriendCell>::create(m_friendListHolder);
    m_helpTable = QVTableViewExt<QVFriendHelpCell>::create(m_helpListHolder);
    m_closeButton->setTouchPriority(0);
    m_addFriendButton->setTouchPriority(0);
    // Added here and not in onActive(), since onFacebookLogin() removes it when the login is
    // reported.
    SafeNotificationCenter::shared()->addObserver(this, &FriendLayer::onFacebookLogin, Notification::kFBLoginSuccess);
}

void FriendLayer::onActive() {
    m_settingButton->setVisible(!gameSession()->useGuide1);
    if (QVGameController::shared()->getIsFriendListLoaded()) {
        initLeftBarItem();
    } else {
        awaitFriendList();
    }
    showTab();
    // Must follow showTab(), which shows this layer if the followers tab was the last one chosen.
    m_followerLayer->setVisible(false);
    m_followersTab->setVisible(false);
    m_messageTip->setVisible(false);
    SafeNotificationCenter::shared()->addObserver(this, &FriendLayer::refresh, Notification::kReloginSuccess);
}

void FriendLayer::dispose() {
    m_friendTable.reset();
    m_helpTable.reset();
}

void FriendLayer::onEnter() {
    SharedDialog::onEnter();
    setTouchEnabled(true);
    // Set before the post, so that an observer that asks getIsFriendShow() gets the new state.
    // onExit() keeps the same order.
    setIsFriendShow(true);
    SafeNotificationCenter::shared()->postNotification(Notification::kFriendBarOpened, this);
}

void FriendLayer::onExit() {
    SharedDialog::onExit();
    setTouchEnabled(false);
    setIsFriendShow(false);
    SafeNotificationCenter::shared()->postNotification(Notification::kFriendBarClosed, this);
}

// What misses the bar goes on to the map, which closes it.
bool FriendLayer::onTouchBegan(Touch* touch) {
    return std::ranges::any_of(std::initializer_list<Node*>{m_settingButton, m_background, m_friendListHolder},
                               [touch](Node* part) { return CommUtil::isTouchInside(part, touch); });
}

void FriendLayer::refresh() {
    if (QVGameController::shared()->getIsFriendListLoaded()) initLeftBarItem();
}

void FriendLayer::awaitFriendList() {
    // The tag finds a label left by an earlier call, so that a second opening during the wait does
    // not lay another over it.
    if (!m_friendListHolder->getChildByTag(kLoadingLabelTag)) {
        Label* loading = Label::create(localized("loading"), kGameFont, 25);
        UIUtil::standardLabelTTF(loading);
        loading->setPosition(300, 100);
        m_friendListHolder->addChild(loading, 0, kLoadingLabelTag);
    }
    // Observed before the request goes out, so that an answer that comes at once is not missed.
    SafeNotificationCenter::shared()->addObserver(this, &FriendLayer::initLeftBarItem, Notification::kFriendListLoaded);
    QVGameController::shared()->doLoadFriendData(false);
}

void FriendLayer::initLeftBarItem() {
    // Without the tables, before initialize() or after dispose(), there is nothing to fill.
    if (!m_friendTable) return;
    m_friendListHolder->removeChildByTag(kLoadingLabelTag);
    showCards(m_friendTable, gameSession()->friendPlayers.size());
    if (m_currentTab == Tab::Help) needHlepItem();
    // Zero means that nothing was saved or that the row stood at its start; neither needs
    // scrolling.
    if (m_savedListOffset == Point{}) return;

    // The row may have become shorter since.
    TableView* row = m_friendTable->getTableView();
    // Offsets run from a negative end up to 0. With an end of -700, a saved -900 becomes -700. A
    // row narrower than its view can give a positive end; min() turns that into 0, since clamp()
    // needs a lower bound no greater than the upper one.
    const float end = std::min(row->minContainerOffset().x, 0.f);
    row->setContentOffset({std::clamp(m_savedListOffset.x, end, 0.f), m_savedListOffset.y});
}

void FriendLayer::needHlepItem() {
    m_noHelpNeededLabel->setVisible(gameSession()->needHelpFriends.empty());
    showCards(m_helpTable, gameSession()->needHelpFriends.size());
}

void FriendLayer::onFacebookLogin() {
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBLoginSuccess);
    initLeftBarItem();
}

void FriendLayer::chooseTab(Tab tab, const char* analyticsLabel) {
    reportClick(analyticsLabel);
    setFriendBtnEnabled(true);
    // Must be set before showTab(), which reads it.
    m_currentTab = tab;
    showTab();
}

void FriendLayer::showTab() {
    const bool help = m_currentTab == Tab::Help;
    const bool friends = m_currentTab == Tab::Friends;
    const bool followers = m_currentTab == Tab::Followers;
    showBackground(m_helpTab, help ? "friendHelpselectedTab.png" : "friendHelpUnselectedTab.png");
    showBackground(m_friendsTab, tabPicture(friends));
    showBackground(m_followersTab, tabPicture(followers));
    m_friendLayer->setVisible(friends);
    m_friendListHolder->setVisible(friends);
    m_followerLayer->setVisible(followers);
    m_helpListHolder->setVisible(help);
    // Hidden for each tab; on the help tab needHlepItem() then shows it again if nobody needs
    // help.
    m_noHelpNeededLabel->setVisible(false);
    if (help) needHlepItem();
}

void FriendLayer::onFriendClick() {
    chooseTab(Tab::Friends, "haoyouclose");
    setIsFriendTab(true);
}

void FriendLayer::onFollowerClick() {
    chooseTab(Tab::Followers, "haoyouhuoban");
    setIsFriendTab(false);
}

// Leaves m_isFriendTab as it was: after the followers tab and then this one it is still false.
void FriendLayer::onHelpClick() {
    chooseTab(Tab::Help, "haoyoubangzhu");
}

void FriendLayer::onAddFriendClick() {
    reportClick("haoyouzengjia");
    hide();
    QVGameController::shared()->doLoadRecommendFriendData();
    QVAddFriendLayer::shared()->open();
}

void FriendLayer::onSettingBtnClick() {
    reportClick("haoyoushezhi");
    hide();
    QVSettingLayer::shared()->open();
}

// Public, so it can run before bind() has filled the pointers; hence the null check.
void FriendLayer::setFriendBtnEnabled(bool enabled) {
    for (ControlButton* button : {m_closeButton.get(), m_friendIcon.get(), m_addFriendButton.get()}) {
        if (button) button->setEnabled(enabled);
    }
}

// With the bar off screen there is nothing to slide, so the buttons come back at once. On screen,
// the position is saved before the slide changes it, and the three buttons stay disabled until
// closeCallBack().
void FriendLayer::onCloseButtonClick() {
    Node* bar = getNode();
    const bool isOnScreen = bar && bar->getParent();
    setFriendBtnEnabled(!isOnScreen);
    if (isOnScreen) {
        m_savedBarPosition = bar->getPosition();
        Action* slide = act::moveBy(kSlideSeconds, {0, kSlideShortfall - bar->boundingBox().size.height});
        bar->runAction(act::sequence({act::easeBackIn(slide), act::call(this, &FriendLayer::closeCallBack)}));
    } else {
        UIUtil::setButtonsVisible(0, true);
    }
    keepListOffset();
}

// Also when the back key closes the bar as a dialog, without its slide.
void FriendLayer::onClose() {
    keepListOffset();
}

// Without a table view, the offset saved earlier stays.
void FriendLayer::keepListOffset() {
    if (m_friendTable && m_friendTable->getTableView()) {
        m_savedListOffset = m_friendTable->getTableView()->getContentOffset();
    }
}

void FriendLayer::closeCallBack() {
    m_friendIcon->setScale(1);
    setFriendBtnEnabled(true);
    if (Node* bar = getNode()) {
        // The slide has left the node low, so its place is restored for the next opening.
        // Otherwise a bar 200 high that starts at 0 would end at -190 the first time and at -380
        // the second.
        bar->stopAllActions();
        bar->setPosition(m_savedBarPosition);
    }
    close();
    UIUtil::setButtonsVisible(0, true);
}

}  // namespace Tolvane
