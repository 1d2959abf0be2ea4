// The settings' two account buttons: Facebook and Google+, or what the store's channel offers in their place.

#include "Controller/QVGameController.h"
#include "Ext/SafeNotificationCenter.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetDefault.h"
#include "SNS/SNSPlatform.h"
#include "Util/NotifyUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

SafeNotificationCenter& news() {
    return *SafeNotificationCenter::shared();
}

QVStaticData& settings() {
    return *QVStaticData::shared();
}

// Decides what both account buttons mean: on a store's channel their taps go to SNSPlatform and
// never reach the Facebook or Google+ steps below.
bool isOnStoreChannel() {
    return !SNSPlatform::shared()->isGoogleOrIosChannal();
}

}  // namespace

// Facebook

void QVSettingLayer::onFbBtn() {
    // A store's tap ends here without touching the Facebook state: "xiaomi" switches the account
    // and any other channel adds a friend.
    if (isOnStoreChannel()) {
        SNSPlatform* store = SNSPlatform::shared();
        return QVUtilies::getMetaDataValue("SNS_CHANNEL") == "xiaomi" ? store->switchChannalAccount()
                                                                      : store->addWanyouFriend();
    }
    if (m_bFacebookBound) {
        news().addObserver(this, &QVSettingLayer::onFBLogoutNotified, Notification::kFBLogoutSuccess);
        QVUtilies::fbLogout();
    } else {
        // Kept before anything can overwrite the stored uid, since onBindFacebook puts it back
        // when the server refuses.
        m_facebookUidBefore = settings().getFacebookUid();
        // Observers are added before the request that they wait for, so an answer that comes at
        // once is not missed. An existing login goes by the friend list to
        // onFBConnectResultNotified. A new one goes through onFBLoginNotified and
        // onFBSetUidNotified. Both routes end in onBindFacebook.
        news().addObserver(this, &QVSettingLayer::onFBConnectResultNotified, Notification::kFBConnectResult);
        if (QVUtilies::fbIsLogin()) {
            QVUtilies::getFBMeAndFriendList();
        } else {
            news().addObserver(this, &QVSettingLayer::onFBLoginNotified, Notification::kFBLoginSuccess);
            QVUtilies::fbLogin();
        }
    }
    updateFbBtn();
}

void QVSettingLayer::updateFbBtn() {
    // The flag is taken from the login state each time, which also replaces whatever
    // setFacebookBound stored before.
    m_bFacebookBound = QVUtilies::fbIsLogin();
    // onFbBtn may run while the dialog has never been opened, and then there is no button yet to
    // retitle.
    if (m_facebookButton)
        m_facebookButton->setTitle(localized(m_bFacebookBound ? "facebook-DISCONNECT" : "facebook-CONNECT"));
}

void QVSettingLayer::onFBLoginNotified(Boolean* succeeded) {
    // A null or false answer leaves the login observer in place, so a later success is still taken
    // up; only a success moves on to asking for the user id.
    if (succeeded && succeeded->value()) {
        news().removeObserver(this, Notification::kFBLoginSuccess);
        news().addObserver(this, &QVSettingLayer::onFBSetUidNotified, Notification::kFBGetUserId);
        QVUtilies::getFBUserId();
    }
    updateFbBtn();
}

void QVSettingLayer::onFBSetUidNotified(String* uid) {
    if (!uid) return;
    news().removeObserver(this, Notification::kFBGetUserId);
    // The uid is stored before the server has agreed to it. Until the reply comes it is
    // provisional, and m_facebookUidBefore is the way back.
    settings().setFacebookUid(uid->text());
    QVNetCommand::create(Command::kBindFacebook)
        ->add("fbUid", uid->text())
        ->onSuccess(this, &QVSettingLayer::onBindFacebook)
        ->send();
    updateFbBtn();
}

void QVSettingLayer::onFBConnectResultNotified(Ref* result) {
    news().removeObserver(this, Notification::kFBConnectResult);
    // The controller sends the binding here, but its reply comes to the same onBindFacebook as
    // that of onFBSetUidNotified.
    QVGameController::shared()->sendBindAndFriendCommand(result,
                                                         Callback::create(this, &QVSettingLayer::onBindFacebook));
    updateFbBtn();
}

void QVSettingLayer::onBindFacebook(QVNetResult* result) {
    const Dictionary& reply = result->reply();
    // Codes 1 to 4 all count as bound: the game uid from the reply is taken over first, then the
    // game logs in again. Any other code, say 0 or 5, undoes the attempt below.
    if (const int code = reply.intValue("code"); code >= 1 && code <= 4) {
        settings().setGameuid(reply.intValue("gameuid"));
        QVShowScrollingText::showKey("bindingSuccess");
        return QVGameController::shared()->relogin(true);
    }
    QVShowScrollingText::showKey(reply.text("msg"));
    // Restores the uid from before the tap and ends the Facebook login, so that updateFbBtn does
    // not go on showing the refused account as connected. No logout observer is added here,
    // because onFBLogoutNotified would blank the restored uid.
    settings().setFacebookUid(m_facebookUidBefore);
    QVUtilies::fbLogout();
    updateFbBtn();
}

void QVSettingLayer::onFBLogoutNotified() {
    news().removeObserver(this, Notification::kFBLogoutSuccess);
    settings().setFacebookUid("");
    settings().setGameuid(0);
    updateFbBtn();
}

// Google+

void QVSettingLayer::onGpBtn() {
    if (isOnStoreChannel()) return switchChannelLogin();
    // The flag is flipped and its old value picks the branch: true means a logout, false a login.
    // The flip is only provisional, as updateGpBtn works the flag out again from the real state.
    if (std::exchange(m_bGooglePlusBound, !m_bGooglePlusBound)) {
        news().addObserver(this, &QVSettingLayer::onGPLogoutNotified, Notification::kGPLogoutSuccess);
        return QVUtilies::gpLogout();
    }
    news().addObserver(this, &QVSettingLayer::onGPLoginNotified, Notification::kGPLoginSuccess);
    // Added together with the login observer, since the id may follow a login without a request of
    // its own. Only a player who is already logged in has it asked for below.
    news().addObserver(this, &QVSettingLayer::onGPSetUidNotified, Notification::kGPGetUserId);
    QVUtilies::gpIsLogin() ? QVUtilies::getGPUserId() : QVUtilies::gpLogin();
}

void QVSettingLayer::updateGpBtn() {
    if (isOnStoreChannel()) return;
    // Either a login or a stored uid is enough. A player who is logged out but still has a uid
    // stored therefore sees "google-DISCONNECT", and a logout must clear the uid before it calls
    // this.
    m_bGooglePlusBound = QVUtilies::gpIsLogin() || !settings().getGooglePlayUid().empty();
    m_googleButton->setTitle(localized(m_bGooglePlusBound ? "google-DISCONNECT" : "google-CONNECT"));
}

// After a login the user id comes unasked.
void QVSettingLayer::onGPLoginNotified(Boolean* succeeded) {
    if (!succeeded) return;
    // After a failed login updateGpBtn takes back the flag that onGpBtn flipped ahead of time. The
    // observer stays for a later success.
    succeeded->value() ? news().removeObserver(this, Notification::kGPLoginSuccess) : updateGpBtn();
}

void QVSettingLayer::onGPSetUidNotified(String* uid) {
    if (!uid) return;
    news().removeObserver(this, Notification::kGPGetUserId);
    // Must be read before the next line overwrites it; onBindGooglePlay restores it on a refusal.
    m_googleUidBefore = settings().getGooglePlayUid();
    settings().setGooglePlayUid(uid->text());
    // The same command as for Facebook, but with snsUid and snsType in place of fbUid.
    QVNetCommand::create(Command::kBindFacebook)
        ->add("snsUid", uid->text())
        ->add("snsType", 1)
        ->onSuccess(this, &QVSettingLayer::onBindGooglePlay)
        ->send();
    updateGpBtn();
}

void QVSettingLayer::onBindGooglePlay(QVNetResult* result) {
    const Dictionary& reply = result->reply();
    // Code 1 is a new binding and 2 one that existed already. Both take over the game uid, but
    // unlike Facebook's they do not log in again.
    if (const int code = reply.intValue("code"); code == 1 || code == 2) {
        settings().setGameuid(reply.intValue("gameuid"));
        QVShowScrollingText::showKey(code == 1 ? "bindingSuccess" : "Already bind!");
        return;
    }
    QVShowScrollingText::showKey(reply.text("msg"));
    settings().setGooglePlayUid(m_googleUidBefore);
    QVUtilies::gpLogout();
    updateGpBtn();
}

void QVSettingLayer::onGPLogoutNotified() {
    news().removeObserver(this, Notification::kGPLogoutSuccess);
    // Cleared before updateGpBtn, which would count a remaining uid as bound.
    settings().setGooglePlayUid("");
    settings().setGameuid(0);
    updateGpBtn();
}

// A store's channel

void QVSettingLayer::switchChannelLogin() {
    // This observer sits in NotifyUtil, not in the notification center that the other accounts
    // use, so channelLoginSucc has to remove it there.
    NotifyUtil::shared()->addObserver(this, &QVSettingLayer::channelLoginSucc, Notification::kSwitchAccountSucc);
    SNSPlatform::shared()->switchChannalAccount();
}

void QVSettingLayer::channelLoginSucc(String* uid) {
    // A failed switch changes nothing and keeps listening, so another attempt can still succeed.
    if (!uid || uid->text() == "FAIL") return;
    NotifyUtil::shared()->removeObserver(this, Notification::kSwitchAccountSucc);
    QVConfig& config = QVGlobalData::shared()->config;
    config.channelId = QVUtilies::getMetaDataValue("SNS_CHANNEL");
    // The device uid is the channel followed by the store's uid: "pp" and "42" give "pp42". The
    // prefix keeps equal uids of two stores apart, and it needs channelId to be set first.
    config.deviceUid = config.channelId + uid->text();
    // Both values are in the config and in the saved defaults before relogin starts.
    QVNetDefault::setStringValueForKey(QVNetDefault::kUid, config.deviceUid);
    QVNetDefault::setStringValueForKey(QVNetDefault::kChannelId, config.channelId);
    QVGameController::shared()->relogin(false);
}

}  // namespace Tolvane
