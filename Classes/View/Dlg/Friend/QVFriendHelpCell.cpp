/*
 * Draws a help card from gameSession()->needHelpFriends; a bad index gives null from getData, and
 * drawCell then leaves the card's parts as they were.
 */
#include "View/Dlg/Friend/QVFriendHelpCell.h"

#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"

namespace Tolvane {

QVPlayer* QVFriendHelpCell::getData(int index) const {
    const QVGameSession::Players& players = gameSession()->needHelpFriends;
    return index >= 0 && index < std::ssize(players) ? players[index].get() : nullptr;
}

void QVFriendHelpCell::drawCell(int index) {
    m_cellIndex = index;
    const QVPlayer* player = getData(index);
    if (!player) return;
    const bool isGameFriend = gameSession()->isNewspaperFriend(player->gameuid);
    // An NPC among the newspaper friends gets neither frame.
    m_lifeFriendFrame->setVisible(isGameFriend && !player->isNPC());
    m_gameFriendFrame->setVisible(!isGameFriend);
    showPlayer(*player, "Bush");
}

}  // namespace Tolvane
