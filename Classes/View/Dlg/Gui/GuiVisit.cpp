// The HUD's panel of the friend whose farm is on screen.

#include "Controller/QVGameController.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Friend/FriendUtil.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Gui/GuiWidgets.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

// Only onVisitFriendClick() checks this limit, and its message spells out the 5 in plain text, so
// both have to change together.
constexpr std::size_t kMostGameFriends = 5;

// Sends the command and enters the friend locally at once, without looking at an answer. One entry
// goes into both lists of the session, and deleteFriendCmd() takes it out of both again. The entry
// carries only the four fields copied here, not the owner's uid.
void follow(const QVPlayer& owner) {
    QVDevice::onUMEvent("haoyou", "guanzhu");
    QVNetCommand::create("relation/AddGameFriend")->add("fgameuid", owner.gameuid)->send();
    QVPlayer* entry = QVPlayer::create();
    entry->gameuid = owner.gameuid;
    entry->level = owner.level;
    entry->displayname = owner.displayname;
    entry->photourl = owner.photourl;
    gameSession()->addFriendPlayer(entry);
    gameSession()->addGameFriend(entry);
}

}  // namespace

// Rebuilds the panel from the session each time, so it can be called after any change to the
// friend lists. It does nothing without a layout or a neighbour.
void Gui::updateVisitFriendLayer() {
    const QVPlayer* owner = QVGameController::shared()->getNeighbor();
    if (!m_ui || !owner) return;
    QVGameController::shared()->doLoadFriendData(false);  // once; its arrival draws the panel again
    const QVGameSession& session = *gameSession();
    const bool isFriend = session.isFriend(owner->gameuid);
    const bool isFeatured = session.getShowFriendEnd() != 0 && session.getShowFriendId() == owner->gameuid;

    GuiWidgets::VisitedFriend& panel = m_ui->visited;
    panel.friendImage->setVisible(isFriend);
    panel.strangerImage->setVisible(!isFriend);
    // A friend who is not a newspaper friend gets neither button, and a featured one cannot be
    // removed from here.
    panel.removeButton->setVisible(isFriend && session.isNewspaperFriend(owner->gameuid) && !isFeatured);
    // Channel friends are looked up by uid, whereas the other lists go by gameuid.
    panel.addButton->setVisible(!isFriend && !session.isChannalFriend(owner->uid));
    // The panel is redrawn often; without this, each redraw for a stranger would start another
    // pulse over the running one.
    panel.addButton->stopAllActions();
    if (isFriend) {
        const bool isBush = owner->gameuid == kNpcGameUid;
        showImage(panel.friendImage, isBush ? "isFriendImg.png" : FriendUtil::portraitOf(owner->photourl));
    } else {
        panel.addButton->runAction(pulseForever(0.7f, 0.9f, 0.6f));
    }

    // A name can also be the literal text "null". Both cases fall back to the number, so gameuid
    // 1234 without a name shows as "1234".
    const bool isNamed = !owner->displayname.empty() && owner->displayname != "null";
    panel.name->setString(isNamed ? owner->displayname : std::to_string(owner->gameuid));
    panel.level->setString(std::to_string(owner->level));
}

void Gui::onVisitFriendClick() {
    const QVPlayer* owner = QVGameController::shared()->getNeighbor();
    if (!m_ui || !owner) return;
    // 0.8 lies midway between the 0.7 and 0.9 given to the pulse. The button stays still until the
    // panel is drawn again.
    calmDown(m_ui->visited.addButton, 0.8f);

    const bool isGameFriend = gameSession()->isNewspaperFriend(owner->gameuid);
    // Someone who is already a game friend passes this test even with a full list, so that removal
    // remains possible.
    if (!isGameFriend && gameSession()->gameFriends.size() >= kMostGameFriends) {
        QVShowScrollingText::create("Sorry, you already have 5 game friends, or he/she is already your game friend!");
    } else if (!gameSession()->isFriend(owner->gameuid)) {
        follow(*owner);
        updateVisitFriendLayer();
        FriendLayer::shared()->refresh();
        QVShowScrollingText::showKey("followInfo");
    } else if (isGameFriend) {
        QVConfirmLayer::ask(
            {.info = localized("attentionText"), .onOk = Callback::create(this, &Gui::deleteFriendCmd)});
    }
}

// Runs once the player has confirmed, and asks for the neighbour anew, since the question stays
// open for a while.
void Gui::deleteFriendCmd() {
    const QVPlayer* owner = QVGameController::shared()->getNeighbor();
    if (!owner) return;
    QVNetCommand::create("relation/RemoveGameFriend")->add("fgameuid", owner->gameuid)->send();
    gameSession()->deleteFriendPlayer(owner->gameuid);
    gameSession()->deleteGameFriend(owner->gameuid);
    updateVisitFriendLayer();
    FriendLayer::shared()->refresh();
}

}  // namespace Tolvane
