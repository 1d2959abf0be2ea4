/*
 * Shows one entry of gameSession()->friendApplies as a row and carries out the answer to it.
 * Accepting sends the command and, without waiting for the reply, moves the player into the friend
 * lists; refusing just sends its command. Both end in deleteCellItem, which drops the entry and
 * has the mail box refresh. The reply to an acceptance comes later and brings a reward or a tip.
 * The row keeps an index rather than a player, so each use goes through requester().
 */
#include "View/Dlg/Friend/QVFriendReqItem.h"

#include "Action/Actions.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// The values of the reply's "retCode".
constexpr int kAccepted = 0;
constexpr int kOwnListFull = 2;
constexpr int kOtherListFull = 3;

// The reward button depends on the count alone: isNew 0 with rewardCount 2 shows the old-friend
// tip and still enables it.
void announceReward(const Dictionary& reply) {
    const int count = gameSession()->friendRewardCount = reply.intValue("rewardCount");
    QVNewMailLayer* mailBox = QVNewMailLayer::shared();
    if (reply.intValue("isNew") == 1) {
        QVNewMailLayer::giveRewardTip();
        mailBox->updateGetRewardInfoTip(count);
    } else {
        QVNewMailLayer::OldFriendTip();
    }
    if (count > 0) mailBox->enableGetRewardBtn();
}

}  // namespace

QVFriendReqItem::QVFriendReqItem() : QVCellBase("friendReqItem.ccbi") {}

QVFriendReqItem::~QVFriendReqItem() = default;

void QVFriendReqItem::bind(LayoutBindings& layout) {
    layout.member("reqItemlabel", m_noticeLabel);
    layout.member("quindellabel", m_nameLabel);
    layout.member("firendLevelLabel", m_levelLabel);
    layout.member("userImage", m_portrait);
    layout.member("agreebtn", m_agreeButton);
    layout.member("refusebtn", m_refuseButton);
    layout.button("onAgreeClick", this, &QVFriendReqItem::onAgreeClick);
    layout.button("onRefuseClick", this, &QVFriendReqItem::onRefuseClick);
}

void QVFriendReqItem::onNodeLoaded(Node*) {
    // The layout's own position, to which resetNotice returns the label after the full-list notice
    // has moved it by 30.
    m_noticeHome = m_noticeLabel->getPosition();
}

QVPlayer* QVFriendReqItem::requester() const {
    const QVGameSession::Players& requests = gameSession()->friendApplies;
    return m_cellIndex >= 0 && m_cellIndex < std::ssize(requests) ? requests[m_cellIndex].get() : nullptr;
}

void QVFriendReqItem::drawCell(int index) {
    m_cellIndex = index;
    const QVPlayer* player = requester();
    if (!player) return;
    m_levelLabel->setString(std::to_string(player->level));
    m_nameLabel->setString(FriendUtil::isNameless(player->displayname) ? localized("gameName") : player->displayname);
    showImage(m_portrait, FriendUtil::portraitOf(player->photourl));
    // A reused row may still have one button disabled by its last answer.
    m_agreeButton->setEnabled(true);
    m_refuseButton->setEnabled(true);
    resetNotice("friendRequestNotice");
}

void QVFriendReqItem::resetNotice(std::string_view key) {
    // Stopped first, or a running move and fade would go on from the restored position and
    // opacity.
    m_noticeLabel->stopAllActions();
    m_noticeLabel->setPosition(m_noticeHome);
    m_noticeLabel->setOpacity(255);
    m_noticeLabel->setString(localized(key));
}

void QVFriendReqItem::onAgreeClick(ControlButton* sender) {
    QVPlayer* player = requester();
    if (!player || sender->hasMovedVertically()) return;
    // Nothing has been sent or dropped yet, so the request stays for a later try.
    if (FriendUtil::freePlaces() < 0) {
        resetNotice("FriendListFullTip");
        m_noticeLabel->runAction(act::sequence({act::moveBy(1, {0, 30}), act::fadeOut(1)}));
        return;
    }
    // Keeps one request from being accepted and then refused.
    m_refuseButton->setEnabled(false);
    QVNetCommand::create("relation/AcceptLifeFriend")
        ->add("fgameuid", player->gameuid)
        ->onSuccess(this, &QVFriendReqItem::onAccepted)
        ->send();
    gameSession()->deleteGameFriend(player->gameuid);
    gameSession()->addLiftFriend(player);
    gameSession()->addFriendPlayer(player);
    FriendLayer::shared()->refresh();
    // This comes last, so that friendApplies still holds the player while the friend lists are
    // given it.
    deleteCellItem();
}

void QVFriendReqItem::onAccepted(QVNetResult* result) {
    // The row is not consulted here, since its index may belong to another request by now.
    switch (result->reply().intValue("retCode")) {
        case kAccepted: announceReward(result->reply()); break;
        case kOwnListFull: QVShowScrollingText::showKey("FriendListFullTip"); break;
        case kOtherListFull: QVShowScrollingText::showKey("OtherFriendListFullTip"); break;
        default: break;
    }
}

void QVFriendReqItem::onRefuseClick(ControlButton* sender) {
    const QVPlayer* player = requester();
    if (!player || sender->hasMovedVertically()) return;
    m_agreeButton->setEnabled(false);
    QVNetCommand::create("relation/RefuseLifeFriend")->add("fgameuid", player->gameuid)->send();
    deleteCellItem();
}

void QVFriendReqItem::deleteCellItem() {
    // This check also keeps the erase within the list. After the erase the later requests move up,
    // 3 becoming 2, so the rows must be drawn anew.
    if (!requester()) return;
    QVGameSession::Players& requests = gameSession()->friendApplies;
    requests.erase(requests.begin() + m_cellIndex);
    QVNewMailLayer::shared()->refreshItemLayer();
}

}  // namespace Tolvane
