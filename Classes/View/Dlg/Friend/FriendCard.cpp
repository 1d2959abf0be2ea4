/*
 * Fills a card of the friend bar from a player and turns a tap on it into a visit to that player's
 * farm. The derived cards supply the player through getData() and override the click handlers they
 * need; most widgets bound here are open to them as well. A tap looks the player up afresh by
 * m_cellIndex, so the card keeps no player of its own.
 */
#include "View/Dlg/Friend/FriendCard.h"

#include "Controller/QVGameController.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
FriendCard::FriendCard() : QVCellBase("friendcell.ccbi") {}

FriendCard::~FriendCard() = default;

// The handlers are bound as member pointers, so for a virtual one the derived card's override
// runs.
void FriendCard::bind(LayoutBindings& layout) {
    layout.member("userImage", m_portrait);
    layout.member("startSpr", m_levelStar);
    layout.member("levelNum", m_levelLabel);
    layout.member("friendName", m_nameLabel);
    layout.member("lifeFriendbg", m_lifeFriendFrame);
    layout.member("gamefriendbg", m_gameFriendFrame);
    layout.member("fbFriendbg", m_facebookFrame);
    layout.member("gofriendBtn", m_visitButton);
    layout.member("gofacebookBtn", m_facebookButton);
    layout.member("deleteFriendbtn", m_deleteButton);
    layout.member("addgamefriendBtn", m_befriendButton);
    layout.button("OngofriendClick", this, &FriendCard::OngofriendClick);
    layout.button("OngofacebookClick", this, &FriendCard::OngofacebookClick);
    layout.button("mDeleteFriendClick", this, &FriendCard::mDeleteFriendClick);
    layout.button("onGameFriendClick", this, &FriendCard::onGameFriendClick);
}

// `npcName` must not be null for the built-in neighbour, as it is turned into a string.
void FriendCard::showPlayer(const QVPlayer& player, const char* npcName) {
    m_portrait->setScale(1);
    showImage(m_portrait, player.isNPC() ? "npc_head_img.png" : FriendUtil::portraitOf(player.photourl));
    showName(player.isNPC() ? npcName : FriendUtil::nameOf(player.displayname, player.gameuid));
    m_levelLabel->setString(std::to_string(player.level));
}

void FriendCard::showName(const std::string& name) {
    UIUtil::fitLabelText(m_nameLabel, name, true);
}

void FriendCard::OngofriendClick(ControlButton* sender) {
    const RefPtr<QVPlayer> player = getData(m_cellIndex);
    // A drag along the row can end on the button too, hence the check for movement.
    if (sender->hasMovedHorizontally() || !player || QVGameController::shared()->isFarmOnScreen(*player)) return;
    FriendLayer::shared()->hide();
    if (player->gameuid == 0) logDebug("uid{}", player->uid);
    // A player whose game uid is 0 is visited by uid instead.
    QVGameController::shared()->visitNeighbor(player->gameuid, player->gameuid == 0 ? player->uid : "", false);
}

}  // namespace Tolvane
