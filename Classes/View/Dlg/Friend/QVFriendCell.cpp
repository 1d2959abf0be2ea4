/*
 * Fills one reusable card of the friend bar from gameSession()->friendPlayers and handles its
 * taps. drawCell wipes what the last entry left, then picks a face: a QVPlayer gets portrait,
 * level and buttons, and without one the card becomes the Facebook offer. showKind then adjusts
 * the parts that showFace turned on, so their order matters. The remove and befriend taps look the
 * player up again through m_cellIndex. The card also takes over the account data of a login reply.
 */
#include "View/Dlg/Friend/QVFriendCell.h"

#include "Controller/QVGameController.h"
#include "Controller/QVTextureController.h"
#include "Ext/QVDevice.h"
#include "Ext/QVUrlImageCache.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Render/TextureCache.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kBadgeTag = 999;
constexpr float kFacebookPictureScale = 1.5f;

bool isTutorialPointingAtBush() {
    return !QVGameController::shared()->isVisitFriendHome() && gameSession()->useGuide1 &&
           QVTAConfig::shared()->getActionState("FriendBtn") == "Bush";
}

// The kind of friend picks the command, so it is read before the deletes can change it. The
// session lists change at once, without waiting for a reply.
void removeFriend(int gameUid) {
    QVGameSession* session = gameSession();
    const bool isGameFriend = session->isNewspaperFriend(gameUid);
    QVNetCommand::create(isGameFriend ? "relation/RemoveGameFriend" : "relation/RemoveLifeFriend")
        ->add("fgameuid", gameUid)
        ->send();
    session->deleteFriendPlayer(gameUid);
    session->deleteGameFriend(gameUid);
    FriendLayer::shared()->refresh();
}

}  // namespace

// The list holds more than players, such as the Facebook offer, so the cast gives null for those
// just as a bad index does.
QVPlayer* QVFriendCell::getData(int index) const {
    const auto& entries = gameSession()->friendPlayers;
    return index >= 0 && index < std::ssize(entries) ? dynamic_cast<QVPlayer*>(entries[index].get()) : nullptr;
}

void QVFriendCell::drawCell(int index) {
    forgetLastEntry();
    m_cellIndex = index;
    const QVPlayer* player = getData(index);
    showFace(player != nullptr);
    if (!player) return updateFBLabel();

    showPlayer(*player, "BUSH");
    showKind(*player);
    const QVGameSession* session = gameSession();
    if (session->getShowFriendEnd() && session->getShowFriendId() == player->gameuid) showPromotion();
    if (player->isNPC() && isTutorialPointingAtBush()) CommUtil::twinkSprite(this, 0.5f, 1.1f);
}

void QVFriendCell::forgetLastEntry() {
    removeChildByTag(kBadgeTag);
    stopAllActions();
    setScale(1);
    // The URL is emptied before cancelImageLoad runs, so a callback arriving during the cancel
    // finds nothing awaited and leaves the portrait alone.
    if (!m_pictureUrl.empty()) QVUrlImageCache::shared()->cancelImageLoad(std::exchange(m_pictureUrl, {}), this);
}

void QVFriendCell::showFace(bool isPlayer) {
    for (Node* part : std::initializer_list<Node*>{m_portrait, m_levelStar, m_levelLabel, m_lifeFriendFrame,
                                                   m_gameFriendFrame, m_visitButton, m_deleteButton}) {
        part->setVisible(isPlayer);
    }
    m_facebookButton->setVisible(!isPlayer);
    m_facebookFrame->setVisible(false);
    m_befriendButton->setVisible(false);
}

void QVFriendCell::showKind(const QVPlayer& player) {
    const QVGameSession* session = gameSession();
    if (player.isNPC()) m_deleteButton->setVisible(false);
    // The first match wins: someone who is both a newspaper and a Facebook friend gets the
    // befriend button and no Facebook picture.
    if (session->isChannalFriend(player.uid)) {
        m_lifeFriendFrame->setVisible(false);
        m_deleteButton->setVisible(false);
    } else if (session->isNewspaperFriend(player.gameuid)) {
        m_gameFriendFrame->setVisible(false);
        m_befriendButton->setVisible(true);
    } else if (session->isFbFriend(player.gameuid)) {
        m_lifeFriendFrame->setVisible(false);
        m_facebookFrame->setVisible(true);
        m_deleteButton->setVisible(false);
        loadPicture(player.getFacebookPictureUrl());
    }
}

// The badge takes the place of the remove button.
void QVFriendCell::showPromotion() {
    // showKind has already hidden this button for NPCs, channel friends and those shown as
    // Facebook friends, so they get no badge.
    if (!m_deleteButton->isVisible()) return;
    m_deleteButton->setVisible(false);
    Sprite* badge = QVTextureController::shared()->createSpriteTryFromSheet("achievement3.png");
    if (!badge) return;
    badge->setScale(0.5f);
    badge->setPosition(m_deleteButton->getPosition() - Point{5, 5});
    addChild(badge, kBadgeTag, kBadgeTag);
}

void QVFriendCell::loadPicture(const std::string& url) {
    if (url.empty()) return;
    m_pictureUrl = url;
    QVUrlImageCache::shared()->loadImageAsync(url, Callback::create(this, &QVFriendCell::onPictureLoaded));
}

void QVFriendCell::onPictureLoaded(String* path) {
    // An empty URL means that the card no longer waits, and a null path keeps the portrait it has.
    // The exchange also leaves forgetLastEntry nothing to cancel.
    if (std::exchange(m_pictureUrl, {}).empty() || !path) return;
    if (Texture* picture = TextureCache::shared()->addImage(path->text())) {
        m_portrait->setTexture(picture);
        m_portrait->setScale(kFacebookPictureScale);
    }
}

void QVFriendCell::mDeleteFriendClick() {
    const QVPlayer* player = getData(m_cellIndex);
    if (!player) return;
    // The callback takes just the id, because by the time of the answer the card may show another
    // entry or the player may be gone.
    QVConfirmLayer::ask({.info = localized("attentionText"),
                         .okText = localized("ok"),
                         .cancelText = localized("cancel"),
                         .onOk = Callback::create([gameUid = player->gameuid] { removeFriend(gameUid); })});
}

void QVFriendCell::onGameFriendClick() {
    const QVPlayer* player = getData(m_cellIndex);
    if (!player) return;
    // The player's own card does not count.
    if (FriendUtil::freePlaces() + 1 < 0) {
        QVShowScrollingText::showKey("FriendListFullTip");
        return;
    }
    // Copied first, as removeFriend takes the player out of the session lists and the pointer may
    // not outlive that.
    const int gameUid = player->gameuid;
    removeFriend(gameUid);
    FriendUtil::apply(gameUid, FriendUtil::Notice::Text);
}

// Each missing part ends the takeover with its own outcome. The login data is applied before the
// farm is looked for, so app_loginnewfail3 means that the first half has already been taken in.
void QVFriendCell::onLoginNewSuccess(QVNetResult* result) {
    QVGameController* controller = QVGameController::shared();
    const auto report = [](const char* outcome) { QVDevice::onUMEvent("statlog", outcome); };
    if (!result) return report("app_loginnewfail0");
    const Dictionary& reply = result->reply();
    if (reply.contains("error")) return report("app_loginnewfail1");

    const Dictionary* login = reply.dictionary("login");
    if (!login) return report("app_loginnewfail2");
    controller->parseLoginSuccessData(login);

    const Dictionary* farm = reply.dictionary("loadgame");
    if (!farm) return report("app_loginnewfail3");
    controller->parseLoadGameSuccessData(farm);
    controller->parseNewspaperListData(farm);
    report("app_loginnewsucc");
    QVPopupManager::shared()->closePopup();
}

}  // namespace Tolvane
