// The fixed buildings' status icons, and what they do every second.

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVPeddlersManager.h"
#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {
namespace {

// Differs from kHintTag, which marks the first-use arrow in the same container, so taking a status
// icon away by its tag leaves the arrow alone.
constexpr int kIconTag = 1;
constexpr int kIconZOrder = 100;
constexpr int kOrderNotesLevel = 3;
constexpr int kNewspaperPollSeconds = 300;

// A bubble that pulses over a building while something waits there.
struct StatusIcon {
    const char* image;
    // Counted from the container's origin, which for a still building is the middle of the
    // picture's lower edge.
    Point position;
    // With 0.5 the icon pulses about its centre; with 0 its lower edge stays put and it grows
    // upwards.
    float anchorY;
    // May be larger than pulseTo, as for the train's icon, which goes from 0.935 to 0.85.
    float pulseFrom;
    float pulseTo;
    float pulseSeconds;
};
constexpr StatusIcon kAchievementIcon{"AchieveRewardIcon.png", {-20, 410}, 0.5f, 0.8f, 1, 1};
constexpr StatusIcon kTradeIcon{"TradeRewardIcon.png", {30, 130}, 0.5f, 0.68f, 0.85f, 1};
constexpr StatusIcon kTrainHelpIcon{"TrainOrderHelpIcon.png", {140, 125}, 0, 0.935f, 0.85f, 0.7f};

// From the top left corner of the board's picture, y down.
constexpr Point kNotePoints[] = {{52.8f, 43.45f},  {85.8f, 61.45f},  {120, 79.45f},  //
                                 {52.8f, 78.45f},  {85.8f, 96.45f},  {120, 113.45f},
                                 {52.8f, 112.45f}, {85.8f, 131.45f}, {120, 148.45f}};

// Gives null if the picture cannot be made, so callers check before they use the icon.
Sprite* addIcon(Node& container, const std::string& image, Point position) {
    Sprite* icon = CommUtil::imageToSprite(image);
    if (!icon) return nullptr;
    icon->setPosition(position);
    icon->addName(image);
    container.addChild(icon, kIconZOrder, kIconTag);
    return icon;
}

// May be called as often as data changes: an icon that is already there is kept, so its pulse does
// not start over, and one that no longer applies is removed.
void showStatus(Node& container, const StatusIcon& status, bool waits) {
    if (!waits) return container.removeChildByTag(kIconTag);
    if (container.getChildByTag(kIconTag)) return;
    Sprite* icon = addIcon(container, status.image, status.position);
    if (!icon) return;
    icon->setAnchorPoint({0.5f, status.anchorY});
    icon->setScale(0.85f);
    icon->runAction(pulseForever(status.pulseFrom, status.pulseTo, status.pulseSeconds));
}

}  // namespace

// Runs once from buildStillSkin and then whenever the building's name is posted. Animated
// buildings have no sprite and leave at once.
void QVIsoUnmoveable::onPlayerDataUpdate() {
    if (!m_sprite) return;
    switch (getItemId()) {
        case ItemId::kOrderBoard: return showOrderNotes();
        case ItemId::kHome: return showAchievementIcon();
        case ItemId::kPeddlerBox: return showPeddlerGoods();
        case ItemId::kStation: return showStatus(*m_statusContainer, kTrainHelpIcon, QVTrainOrderUtil::needHelp());
        case ItemId::kMarket:
            // On a friend's farm the icon tells of the friend's trade, at home of a reward the
            // player can collect.
            return showStatus(*m_statusContainer, kTradeIcon,
                              isOnFriendsFarm() ? gameSession()->friendHasTrade() : gameSession()->canGetTradeReward());
        default: return;
    }
}

// Draws all notes afresh on each update, so none is left from an order that has gone. Below level
// 3 the board just stays empty.
void QVIsoUnmoveable::showOrderNotes() {
    const QVGameSession::Orders& orders = gameSession()->orders;
    m_statusContainer->removeAllChildren();
    if (activePlayer()->level < kOrderNotesLevel) return;

    const Size board = m_sprite->getContentSize();
    // The board has nine places; a tenth order gets no note.
    for (std::size_t index = 0; index < std::min(orders.size(), std::size(kNotePoints)); ++index) {
        QVUserOrder* order = orders[index];
        const Point point = kNotePoints[index];
        Sprite* icon =
            addIcon(*m_statusContainer, OrderUtil::isOrderReady(order) ? "OrderOkIcon.png" : "OrderEmptyIcon.png",
                    {point.x - board.width / 2 + 15, board.height - point.y - 25});
        // A waiting order keeps its place on the board, unseen until its replacement comes.
        if (!OrderUtil::isCoolOrder(order)) continue;
        if (icon) icon->setVisible(false);
        // The id is handed to the order dialog even if no icon could be made for it.
        OrderCarLayer::shared()->getAddNewSuc().insert(order->dataid);
    }
}

// Redraws the icon and also opens the finish layer, so a post of the home's name can bring up a
// window.
void QVIsoUnmoveable::showAchievementIcon() {
    if (isOnFriendsFarm()) return;
    QVGameSession& session = *gameSession();
    const bool waits = session.canGetAchievementReward();
    showStatus(*m_statusContainer, kAchievementIcon, waits);
    if (!waits) return;
    // Reading the id and step also sets them to 0, so a later update, while the reward still
    // waits, does not pass the same achievement again.
    Gui::shared()->showAchievementFinishLayer(std::exchange(session.finishedAchievementId, 0),
                                              std::exchange(session.finishedAchievementStep, 0));
}

// Shows the first key of "finalItem" as a still icon. Clearing comes first, so the old icon goes
// even when there are no goods or the farm is a friend's.
void QVIsoUnmoveable::showPeddlerGoods() {
    m_statusContainer->removeAllChildren();
    const Dictionary& goods = Dictionary::orEmpty(QVPeddlersManager::shared()->getPeddlersData()).section("finalItem");
    if (isOnFriendsFarm() || goods.empty()) return;
    if (Sprite* icon = addIcon(*m_statusContainer, goods.keys().front() + ".png", {10, 75})) icon->setScale(0.6f);
}

// Only these four buildings have work to do on a tick. The order board passes it on to the order
// dialog, and only on the player's own farm.
void QVIsoUnmoveable::onGameTick() {
    switch (getItemId()) {
        case ItemId::kMarket: return goTrade();
        case ItemId::kNewspaper: return pollNewspaper();
        case ItemId::kSignInBox: return changeGiftBoxState();
        case ItemId::kOrderBoard:
            if (!isOnFriendsFarm()) OrderCarLayer::shared()->onGameTick();
            return;
        default: return;
    }
}

// The flag is read and lowered in one step, so each raising leads to one redraw. The post comes
// back to onPlayerDataUpdate through the observer that buildStillSkin registered.
void QVIsoUnmoveable::goTrade() {
    if (!std::exchange(QVGameController::shared()->marketNeedsRefresh, false)) return;
    NotifyUtil::shared()->postNotification(getBuildingRecord()->name);
}

// Only an answer allows the next poll: after a failure it would be sent again every second.
void QVIsoUnmoveable::pollNewspaper() {
    // Two conditions must hold: no request is still unanswered, and 300 seconds have passed since
    // callTime. With callTime at 1000, the first poll can go out at 1300.
    if (!m_mayPollNewspaper || CommUtil::getCurrentTime() - Newspaper::shared()->callTime < kNewspaperPollSeconds)
        return;
    m_mayPollNewspaper = false;
    QVNetCommand* command = QVNetCommand::create(Command::kMailbox);
    // On a neighbour's farm the request names its owner; at home the field is left out.
    if (const QVPlayer* owner = QVGameController::shared()->getNeighbor()) command->add("frienduid", owner->gameuid);
    command->setCanResend(true);
    command->onSuccess(this, &QVIsoUnmoveable::_openMailboxCB)->send();
}

// Besides initSkin, this is the one place that allows polling again, and it does so after the list
// has been read.
void QVIsoUnmoveable::_openMailboxCB(QVNetResult* result) {
    QVGameController::shared()->readNewspaperList(result);
    m_mayPollNewspaper = true;
}

}  // namespace Tolvane
