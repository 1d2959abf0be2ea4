/*
 * Runs the dialog in which the player finds friends by typing an id, by sharing the own id, or
 * from the server's recommendations. initialize() builds the table and the input box, while
 * onActive() refreshes the own id and the list and starts to listen for a new list.
 * recommendItemList() derives the table and the add-all button from the session's record, so it
 * must run after a change to that. Applications go out through FriendUtil, and the channel decides
 * what the two outer buttons do.
 */
#include "View/Dlg/Friend/QVAddFriendLayer.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Ext/QVDevice.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "SNS/SNSPlatform.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Friend/QVRecommendFriendCell.h"
#include "View/Dlg/InputBox.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"
#include "Widget/EditBox.h"

namespace Tolvane {
namespace {

constexpr Color3 kRed{255, 63, 0};
constexpr std::size_t kShortestId = 4;

bool isStoreChannel() {
    return !SNSPlatform::shared()->isGoogleOrIosChannal();
}

// 0 unless the text is the game uid of someone else.
int otherGameUidIn(std::string_view typed) {
    // " 1234 " gives 1234, while "123" is too short and "-1234" holds a character that is no
    // digit. Digits that parseInt() cannot turn into a number give 0 as well, and so does the
    // player's own id.
    const std::string_view digits = trimmed(typed);
    if (digits.size() < kShortestId || digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    const int gameUid = parseInt(digits).value_or(0);
    return gameUid == activePlayer()->gameuid ? 0 : gameUid;
}

void shareOwnId() {
    const QVStaticData* settings = QVStaticData::shared();
    QVUtilies::fbPublishStory(localized("gameName"), localized("IDFeedTitle"),
                              localized("IDFeedBody", activePlayer()->gameuid),
                              settings->stringFromKey("google_play_link"),
                              settings->stringFromKey("feed_pic_url_base") + "feed_addme.png", "sharedGameIdByFB");
    QVShowScrollingText::showKey("shareSend");
}

void markTab(ControlButton* tab, bool selected) {
    tab->setTitleColor(selected ? kInk : kRed);
    showBackground(tab, selected ? "tabBtn_selected.png" : "tabBtn_normal.png");
}

}  // namespace

QVAddFriendLayer::QVAddFriendLayer() : SharedDialog("addFriend.ccbi", "QVAddFriendLayer", PopupTag::kAddFriend) {}

QVAddFriendLayer::~QVAddFriendLayer() = default;

void QVAddFriendLayer::bind(LayoutBindings& layout) {
    layout.member("inviteBtn", m_inviteTab);
    layout.member("recommendBtn", m_recommendTab);
    layout.member("inviteLayer", m_inviteLayer);
    layout.member("recommendLayer", m_recommendLayer);
    layout.member("recommendFriendsLayer", m_listHolder);
    layout.member("myUid", m_ownIdLabel);
    layout.member("inviteMethodTip", m_methodTip);
    layout.member("inviteFriendTip", m_inviteTip);
    layout.member("addfriendIdBtn", m_addByIdButton);
    layout.member("addRecommendAllBtn", m_addAllButton);
    layout.member("googleBtn", m_storeButton);
    layout.member("facebookBtn", m_facebookButton);
    layout.button("onInviteClick", this, [this] { showTab(true); });
    layout.button("onRecommendClick", this, [this] { showTab(false); });
    layout.button("onAddRecommendAllBtn", this, &QVAddFriendLayer::onAddRecommendAllBtn);
    layout.button("onAddFriendIdClick", this, &QVAddFriendLayer::onAddFriendIdClick);
    layout.button("onCopyIdClick", this, &QVAddFriendLayer::onCopyIdClick);
    layout.button("onGoogleClick", this, &QVAddFriendLayer::onGoogleClick);
    // Both layout names lead to one handler, which chooses by channel.
    layout.button("onGamecenterClick", this, &QVAddFriendLayer::onGoogleClick);
    layout.button("onFacebookClick", this, &QVAddFriendLayer::onFacebookClick);
    layout.button("onClosedClick", this, &QVAddFriendLayer::onClosedClick);
}

void QVAddFriendLayer::initialize() {
    m_recommendTable = QVTableViewExt<QVRecommendFriendCell>::create(m_listHolder);
    m_idInput = addInputBox(m_inviteLayer, {.name = "idInput",
                                            .position = {52, -25},
                                            .size = {274, 39},
                                            .background = "friendTextId.png",
                                            .fontSize = 21,
                                            .color = kRed,
                                            .placeholder = localized("friendUid"),
                                            .maxLength = 15});
    // Chosen here and not in onActive(), so that opening the dialog again leaves the last tab in
    // place.
    showTab(false);
}

void QVAddFriendLayer::onActive() {
    m_ownIdLabel->setString(std::to_string(activePlayer()->gameuid));
    // The list may have come, or been added from, while the dialog was closed.
    recommendItemList();
    SafeNotificationCenter::shared()->addObserver(this, &QVAddFriendLayer::recommendItemList,
                                                  Notification::kRecommendFriendListLoaded);
    if (isStoreChannel()) showStoreChannelButtons();
}

void QVAddFriendLayer::dispose() {
    m_recommendTable.reset();
}

void QVAddFriendLayer::showStoreChannelButtons() {
    const std::string channel = SNSPlatform::getChannelName();
    const bool hasOwnWay = SNSPlatform::shared()->hasOrtherAddFriendMothed();
    m_inviteTip->setVisible(false);
    m_methodTip->setVisible(hasOwnWay);
    m_facebookButton->setVisible(hasOwnWay);
    m_storeButton->setVisible(hasOwnWay && channel != "baidu91");
    // Both buttons are hidden by now, so they need no pictures.
    if (!hasOwnWay) return;
    // The picture is named after the channel, so a channel with a way of its own needs such a
    // file.
    showBackground(m_facebookButton, channel + ".png");
    showBackground(m_storeButton, "wanyou2.png");
}

void QVAddFriendLayer::showTab(bool invite) {
    m_inviteLayer->setVisible(invite);
    m_recommendLayer->setVisible(!invite);
    markTab(m_inviteTab, invite);
    markTab(m_recommendTab, !invite);
}

void QVAddFriendLayer::recommendItemList() {
    // A notification or an outside caller may come while there is no table, before initialize() or
    // after dispose().
    if (!m_recommendTable) return;
    // Enabled while at least one player is not added yet; an empty list disables it.
    m_addAllButton->setEnabled(std::ranges::any_of(
        FriendUtil::recommendedPlayers(), [](const Dictionary* player) { return !FriendUtil::isAdded(*player); }));
    const Array* rows = gameSession()->recommendFriends;
    // One cell for each row of the list, not for each player: three rows of two players make three
    // cells.
    m_recommendTable->setProperty(rows ? rows->count() : 0, ScrollDirection::Horizontal, {800, 290}, {160, 290});
}

void QVAddFriendLayer::onAddRecommendAllBtn() {
    const int limit = FriendUtil::freePlaces();
    std::vector<std::string> gameUids;
    for (Dictionary* player : FriendUtil::recommendedPlayers()) {
        const bool isNew = !FriendUtil::isAdded(*player) && !gameSession()->isFriend(player->intValue("gameuid"));
        // std::ssize() is signed because the limit can be negative: with -2 the test fails and
        // nobody is taken, where an unsigned size would turn -2 into a huge number. With a limit
        // of 3 and five new players, the first three are taken.
        if (isNew && std::ssize(gameUids) < limit) gameUids.push_back(player->text("gameuid"));
        FriendUtil::markAdded(*player);
    }
    // Must follow the marking, from which it works out whether the button stays enabled.
    recommendItemList();
    FriendUtil::applyToAll(gameUids);
    if (gameUids.empty()) {
        // No uid was taken: either there was no free place, or each player was added or a friend
        // already.
        QVShowScrollingText::showKey(limit <= 0 ? "FriendListFullTip" : "friAlready");
    } else {
        QVShowScrollingText::sendLetterAction(localized("addFriendSuccess"));
    }
}

void QVAddFriendLayer::onAddFriendIdClick() {
    // 0 stands for text that is no usable id, so the condition rejects it too.
    if (const int gameUid = otherGameUidIn(m_idInput->getText())) {
        FriendUtil::applyIfPossible(gameUid, FriendUtil::Notice::Text);
    } else {
        QVShowScrollingText::showKey("inputFriendUidTip");
    }
}

void QVAddFriendLayer::onCopyIdClick() {
    QVShowScrollingText::showKey("IDCopy");
    QVDevice::clipboardSetText(std::to_string(activePlayer()->gameuid));
}

void QVAddFriendLayer::onGoogleClick() {
    isStoreChannel() ? SNSPlatform::shared()->addWanyouFriend() : QVDevice::rateApp();
}

void QVAddFriendLayer::onFacebookClick() {
    if (isStoreChannel()) return SNSPlatform::shared()->inviteFriend();
    if (QVUtilies::fbIsLogin()) return shareOwnId();
    // The wait starts before fbLogin(), so that a quick answer is not missed; onFacebookLogin()
    // then does the sharing.
    SafeNotificationCenter::shared()->addObserver(this, &QVAddFriendLayer::onFacebookLogin,
                                                  Notification::kFBLoginSuccess);
    QVUtilies::fbLogin();
}

void QVAddFriendLayer::onFacebookLogin(BooleanObject* succeeded) {
    // Removed whatever the outcome, so that a later login started elsewhere does not share the id.
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBLoginSuccess);
    if (succeeded && succeeded->value()) shareOwnId();
}

void QVAddFriendLayer::onClosedClick() {
    close();
    UIUtil::setButtonsVisible(0, true);
}

void QVAddFriendLayer::giveRewardTip() {
    if (!isStoreChannel()) QVShowScrollingText::showKey("giveRewardTip");
}

void QVAddFriendLayer::OldFriendTip() {
    QVShowScrollingText::showKey("OldFriendTip");
}

// The steps run one after another: a second of rising by 40, a second of fading, then the button
// is enabled again. The notice must stay in the running scene for these two seconds, since its own
// action does the enabling.
void QVAddFriendLayer::fontAction(Node* notice) {
    m_addByIdButton->setEnabled(false);
    notice->runAction(act::sequence(
        {act::moveBy(1, {0, 40}), act::fadeOut(1), act::call(this, [this] { m_addByIdButton->setEnabled(true); })}));
}

}  // namespace Tolvane
