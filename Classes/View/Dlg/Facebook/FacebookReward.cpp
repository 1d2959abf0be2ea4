/*
 * Offers a reward for connecting to Facebook or, when opened for friends by a logged-in player, a
 * list of players to add. onActive() picks one of the two pages, and the reward button acts for
 * whichever is visible. The bind path runs from login through the connect notification and the
 * bind command to onBindFacebook(), which pays a first binding. The friends path waits for the
 * recommended list if it is not loaded, then keeps the selection in the visibility of the ticks.
 * The forbid choice is held in memory and saved on closing.
 */
#include "View/Dlg/Facebook/FacebookReward.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/ItemId.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Facebook/FacebookBinding.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Friend/QVAddFriendLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr ItemAmount kReward{ItemId::kCash, 10};
constexpr int kFlightTag = 100020888;
constexpr int kFriendsPageTexts = 3;  // the bind page's texts are numbered by the bind type

// The cash is granted when the flight lands. The callback captures nothing of the dialog, so it
// does not depend on the dialog that onBindFacebook() closes meanwhile.
void flyAndGrantReward() {
    UIUtil::playRewardAni({
        .start = Director::shared()->getWinSize().center(),
        .ratio = 1.65f,
        .image = iconOf(kReward.id),
        .target = HudTarget::kCash,
        .count = kReward.count,
        .tag = kFlightTag,
        .onLanded = Callback::create([] {
            grantItem(kReward);
            UIUtil::removeChildFromLayer(ContainerTag::kLoot, kFlightTag);
            Gui::shared()->doTargetAction(HudTarget::kCash);
        }),
    });
}

}  // namespace

FacebookReward::FacebookReward() : SharedDialog("facebookReward.ccbi", "FacebookReward") {}

FacebookReward::~FacebookReward() = default;

void FacebookReward::bind(LayoutBindings& layout) {
    layout.member("rewardTitleLabel", m_titleLabel);
    layout.member("rewardLabel", m_infoLabel);
    layout.member("waitLabel", m_waitLabel);
    layout.member("forbidLabel", m_forbidLabel);
    layout.member("fbbindLayer", m_bindPage);
    layout.member("addFriendLayer", m_friendsPage);
    layout.member("forbidOKSprite", m_forbidTick);
    layout.member("rewardBtn", m_rewardButton);
    layout.member("forbidBtn", m_forbidButton);
    layout.member("openFriendBtn", m_moreButton);
    for (int number = 0; Slot & slot : m_slots) {
        layout.member("fnameTF", number, slot.name);
        layout.member("levelTF", number, slot.level);
        layout.member("imgok", number, slot.tick);
        // The number advances in the last binding, so the four parts of a row share it.
        layout.member("addFriendBtn", number++, slot.button);
    }
    layout.button("onRewardClick", this, &FacebookReward::onRewardClick);
    layout.button("onAddFriendClick", this, &FacebookReward::onAddFriendClick);
    layout.button("onOpenFriendClick", this, [] { QVAddFriendLayer::shared()->open(); });
    layout.button("onforbidClick", this, &FacebookReward::onforbidClick);
    layout.button("onClosedClick", this, &FacebookReward::onClosedClick);
}

void FacebookReward::initialize() {
    // showRecommendations() moves the button, so its layout position is kept to return to.
    m_moreButtonHome = m_moreButton->getPosition();
}

void FacebookReward::onActive() {
    const bool recommends = m_bindType == kForFriends && QVUtilies::fbIsLogin();
    // The friends page uses the texts ending in 3; a bind type of 1 on the bind page gives
    // "FBbindtitle1".
    const std::string suffix = std::to_string(recommends ? kFriendsPageTexts : m_bindType);
    m_titleLabel->setString(localized("FBbindtitle" + suffix));
    m_infoLabel->setString(localized("FBbindinfo" + suffix));
    m_friendsPage->setVisible(recommends);
    m_bindPage->setVisible(!recommends);
    m_rewardButton->setTitle(localized(recommends ? "addRecommendAll" : "facebook-CONNECT"));
    // On the friends page the button waits for showPlayers() to find somebody.
    m_rewardButton->setEnabled(!recommends);

    const bool canForbid = m_bindType != kForStory;
    m_forbidButton->setVisible(canForbid);
    m_forbidLabel->setVisible(canForbid);
    m_forbidTick->setVisible(canForbid && m_isForbidden);

    if (!recommends) return;
    QVGameController::shared()->getIsRecommendFriendListLoaded() ? showRecommendations() : awaitRecommendations();
}

void FacebookReward::awaitRecommendations() {
    m_waitLabel->setVisible(true);
    m_moreButton->setVisible(false);
    // An empty list hides the rows and disables the reward button while waiting.
    showPlayers({});
    // Registered before the request, so that a list announced during the call is not missed.
    SafeNotificationCenter::shared()->addObserver(this, &FacebookReward::showRecommendations,
                                                  Notification::kRecommendFriendListLoaded);
    QVGameController::shared()->doLoadRecommendFriendData();
}

void FacebookReward::showRecommendations() {
    std::vector<Dictionary*> players = FriendUtil::recommendedPlayers();
    std::erase_if(players, [](const Dictionary* player) { return FriendUtil::isAdded(*player); });
    showPlayers(players);
    m_waitLabel->setVisible(false);
    // A single player fills row 0 alone, so the button moves to the free place in row 1. With no
    // players, or with two or more, it goes back to its layout position.
    m_moreButton->setPosition(players.size() == 1 ? m_slots[1].button->getPosition() : m_moreButtonHome);
    m_moreButton->setVisible(true);
}

void FacebookReward::showPlayers(const std::vector<Dictionary*>& players) {
    for (std::size_t index = 0; Slot & slot : m_slots) {
        // Rows past the end of the list get null and are hidden; players past the last row are not
        // shown. With two players, rows 0 and 1 are filled.
        const Dictionary* player = index < players.size() ? players[index++] : nullptr;
        for (Node* part : std::initializer_list<Node*>{slot.name, slot.level, slot.tick, slot.button}) {
            part->setVisible(player != nullptr);
        }
        if (!player) continue;
        slot.gameUid = player->text("gameuid");
        slot.name->setString(FriendUtil::nameOf(*player));
        slot.level->setString(player->text("level"));
    }
    // The ticks shown above make all displayed players selected from the start, so one player is
    // enough to enable the button.
    m_rewardButton->setEnabled(!players.empty());
}

std::vector<std::string> FacebookReward::selectedGameUids() const {
    std::vector<std::string> gameUids;
    for (const Slot& slot : m_slots) {
        // A hidden row may still hold an earlier gameUid; its tick is hidden too, which keeps that
        // id out.
        if (slot.tick->isVisible()) gameUids.push_back(slot.gameUid);
    }
    return gameUids;
}

void FacebookReward::onAddFriendClick(Node* sender) {
    Sprite* tick = m_slots[sender->getTag()].tick;
    tick->setVisible(!tick->isVisible());
    // Unticking the last selected row leaves nobody to add and disables the button.
    m_rewardButton->setEnabled(!selectedGameUids().empty());
}

void FacebookReward::addSelectedPlayers() {
    const std::vector<std::string> gameUids = selectedGameUids();
    for (Dictionary* player : FriendUtil::recommendedPlayers()) {
        if (std::ranges::count(gameUids, player->text("gameuid")) > 0) FriendUtil::markAdded(*player);
    }
    FriendUtil::applyToAll(gameUids);
    QVShowScrollingText::sendLetterAction(localized("addFriendSuccess"));
    onClosedClick();
}

void FacebookReward::onRewardClick() {
    if (m_friendsPage->isVisible()) return addSelectedPlayers();
    // On the bind page, a player who is already logged in gets no second login.
    if (QVUtilies::fbIsLogin()) return;
    SafeNotificationCenter::shared()->addObserver(this, &FacebookReward::onFacebookConnected,
                                                  Notification::kFBConnectResult);
    QVUtilies::fbLogin();
}

void FacebookReward::onFacebookConnected(Ref* result) {
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBConnectResult);
    QVGameController::shared()->sendBindAndFriendCommand(result,
                                                         Callback::create(this, &FacebookReward::onBindFacebook));
}

void FacebookReward::onBindFacebook(QVNetResult* result) {
    const FacebookBinding outcome = handleFacebookBinding(*result);
    // The reward is for a first binding; a repeated one just closes the dialog. After a refusal or
    // a switch to another farm this method does not close it.
    if (outcome == FacebookBinding::First) {
        flyAndGrantReward();
        QVNetCommand::create(Command::kFacebookReward)->send();
    }
    if (outcome == FacebookBinding::First || outcome == FacebookBinding::Repeated) onClosedClick();
}

void FacebookReward::test() {
    flyAndGrantReward();
}

void FacebookReward::onforbidClick() {
    // Nothing is stored until onClose(), so ticking and unticking again leaves no trace.
    m_isForbidden = !m_isForbidden;
    m_forbidTick->setVisible(m_isForbidden);
}

void FacebookReward::onClosedClick() {
    close();
}

// However the offer goes, by its button, the back key or a dialog in its place, the tick is the player's answer.
void FacebookReward::onClose() {
    if (m_isForbidden) QVStaticData::shared()->setInt(kForbiddenKey, 1);
    // The list may arrive after closing; without this it would call showRecommendations() on a
    // closed dialog.
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kRecommendFriendListLoaded);
}

}  // namespace Tolvane
