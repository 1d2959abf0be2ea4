// The first card of the friend bar, which connects Facebook.

#include "Controller/QVGameController.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Facebook/FacebookBinding.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/QVFriendCell.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

SafeNotificationCenter& notifications() {
    return *SafeNotificationCenter::shared();
}

}  // namespace

// Passes the live login state on to the settings layer too, whose flag OngofacebookClick reads to
// choose between logout and login.
void QVFriendCell::updateFBLabel() {
    const bool isConnected = QVUtilies::fbIsLogin();
    showFacebookState(isConnected ? "ConnectedToFB" : "ConnectText");
    QVSettingLayer::shared()->setFacebookBound(isConnected);
}

// By the time that Facebook answers, the card may have been reused for a friend.
void QVFriendCell::showFacebookState(std::string_view key) {
    if (m_facebookButton->isVisible()) showName(localized(key));
}

void QVFriendCell::OngofacebookClick(ControlButton* sender) {
    if (sender->hasMovedHorizontally() || QVUtilies::fbIsLogin()) return;
    // The flag can still be set though Facebook has no session. The old binding is then logged out
    // first, and updateFBLabel below clears the flag, so the next tap logs in.
    if (QVSettingLayer::shared()->isFacebookBound()) {
        notifications().addObserver(this, &QVFriendCell::onFacebookLogout, Notification::kFBLogoutSuccess);
        QVUtilies::fbLogout();
    } else {
        // The observers go in before fbLogin, so that a quick answer is not missed.
        notifications().addObserver(this, &QVFriendCell::onFacebookLogin, Notification::kFBLoginSuccess);
        notifications().addObserver(this, &QVFriendCell::onFacebookConnected, Notification::kFBConnectResult);
        QVUtilies::fbLogin();
    }
    updateFBLabel();
}

void QVFriendCell::onFacebookLogout() {
    showFacebookState("ConnectText");
    QVStaticData::shared()->setFacebookUid("");
    QVStaticData::shared()->setGameuid(0);
    notifications().removeObserver(this, Notification::kFBLogoutSuccess);
}

void QVFriendCell::onFacebookLogin(BooleanObject* succeeded) {
    if (!succeeded || !succeeded->value()) return;
    // The login observer gives way to one for the user id before the id is asked for. A failed
    // login never gets here.
    notifications().removeObserver(this, Notification::kFBLoginSuccess);
    notifications().addObserver(this, &QVFriendCell::onFacebookUserId, Notification::kFBGetUserId);
    QVUtilies::getFBUserId();
}

void QVFriendCell::onFacebookUserId(String* id) {
    if (!id) return;
    QVStaticData::shared()->setFacebookUid(id->text());
    // Shown before the server has agreed; onBindFacebook puts the connect text back if the binding
    // is refused.
    showFacebookState("ConnectedToFB");
    QVNetCommand::create(Command::kBindFacebook)
        ->add("fbUid", id->text())
        ->onSuccess(this, &QVFriendCell::onBindFacebook)
        ->send();
    notifications().removeObserver(this, Notification::kFBGetUserId);
}

// This is the second road to onBindFacebook, through the profile, beside the one from
// onFacebookUserId.
void QVFriendCell::onFacebookConnected(Ref* result) {
    QVGameController::shared()->sendBindAndFriendCommand(result, Callback::create(this, &QVFriendCell::onBindFacebook));
}

// One login brings two of these: one for the user id, and one for the profile.
void QVFriendCell::onBindFacebook(QVNetResult* result) {
    // A refusal returns before the erase, so the offer stays in the list.
    if (handleFacebookBinding(*result) == FacebookBinding::Refused) return showFacebookState("ConnectText");
    // The second reply finds the offer already gone, so it erases nothing and just refreshes.
    std::erase_if(gameSession()->friendPlayers,
                  [](Ref* entry) { return textOf(entry) == QVGameSession::kFacebookBind; });
    FriendLayer::shared()->refresh();
}

}  // namespace Tolvane
