/*
 * Fills the market window with its title, the row of stalls and two shortcuts to friends.
 * updateTradeList records in m_shownCells which position of the session's list each row stands
 * for, and getCurTradeByIdx reads through that map, so it must run again whenever the list
 * changes. The shortcuts are drawn at once if the friends are loaded, or else when the
 * notification comes. Their pictures load in the background and are cancelled on closing and
 * before a new draw.
 */
#include "View/Dlg/TradePopup/TradePopup.h"

#include "Controller/QVGameController.h"
#include "Core/Random.h"
#include "Ext/QVUrlImageCache.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Render/TextureCache.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Tutorial/BushVisit.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/TradePopup/TradePopupItem.h"

namespace Tolvane {
namespace {

constexpr int kMarketLevel = 5;
constexpr float kFacebookPortraitScale = 1.5f;
constexpr char kMarketClosed[] = "closeTradeShop";

// Without a neighbour the market is the player's own; a neighbour whose name is empty gets a
// general title.
std::string ownerName() {
    const QVPlayer* neighbour = QVGameController::shared()->getNeighbor();
    if (!neighbour) return localized("mymarket");
    return neighbour->displayname.empty() ? localized("friendmarket") : neighbour->displayname;
}

}  // namespace

TradePopup::TradePopup() : SharedDialog("tradeUI.ccbi", "TradePopup", PopupTag::kTrade) {
    setAllowCleanOnClose(false);
}

void TradePopup::bind(LayoutBindings& layout) {
    layout.member("m_title", m_title);
    layout.member("m_itemLayer", m_itemLayer);
    layout.button("onCloseBtn", this, &TradePopup::onCloseBtn);
    int number = 0;
    for (Shortcut& shortcut : m_shortcuts) {
        // The pieces are numbered from 1, as in m_friend1Layer and m_friend2Layer.
        const std::string stem = "m_friend" + std::to_string(++number);
        layout.member(stem + "Layer", shortcut.layer);
        layout.member(stem + "Level", shortcut.level);
        layout.member("m_friendImg", number, shortcut.portrait);
        // The capture by reference holds because the shortcuts are an array inside the dialog and
        // never move.
        layout.button("onGotoFriBtn", number, this, [&shortcut] { visitMarketOf(shortcut); });
    }
}

void TradePopup::initialize() {
    m_table = QVTableViewExt<TradePopupItem>::create(m_itemLayer);
}

void TradePopup::onActive() {
    m_title->setString(ownerName() + localized("marketPopupTitle"));
    updateTradeList();

    QVGameController* controller = QVGameController::shared();
    if (controller->getIsFriendListLoaded()) return updateFriendLayer();
    // The observer is added before the request, so a notification sent during the call is not
    // missed.
    SafeNotificationCenter::shared()->addObserver(this, &TradePopup::updateFriendLayer,
                                                  Notification::kFriendListLoaded);
    controller->doLoadFriendData(false);
}

void TradePopup::updateTradeList() {
    const bool isVisiting = QVGameController::shared()->isVisitFriendHome();
    const std::vector<TradeCell>& cells = gameSession()->getTradelist();
    m_shownCells.clear();
    for (int i = 0; i < std::ssize(cells); ++i) {
        // On a visit the stalls that are still for sale are left out. If position 1 of three is
        // one of them, rows 0 and 1 stand for positions 0 and 2.
        if (!isVisiting || cells[i].marker != TradeCell::kBuyLock) m_shownCells.push_back(i);
    }
    // Without a table only the map is brought up to date.
    if (!m_table) return;

    const int count = static_cast<int>(m_shownCells.size());
    // An unchanged number of stalls needs just a refresh; the first draw and a new number set the
    // table up again.
    if (m_table->getTableView() && m_table->numberOfCells() == count) {
        m_table->refresh(count);
    } else {
        m_table->setProperty(count, ScrollDirection::Horizontal, {1025, 260}, {220, 260});
    }
}

const TradeCell* TradePopup::getCurTradeByIdx(int index) const {
    if (index < 0 || index >= std::ssize(m_shownCells)) return nullptr;
    const std::vector<TradeCell>& cells = gameSession()->getTradelist();
    // The list may have become shorter since the map was made, so the position is checked too. The
    // pointer leads into the session's list and must not be kept across a change to it.
    return m_shownCells[index] < std::ssize(cells) ? &cells[m_shownCells[index]] : nullptr;
}

int TradePopup::getBuyCellPrice() {
    return gameSession()->nextBuyLockTradeCellPrice();
}

void TradePopup::updateFriendLayer() {
    // Comes first, or a picture still on its way could land on a shortcut that shows another
    // friend by then.
    cancelPortraits();
    // A copy, so that the erasing below leaves the session's friends alone.
    std::vector<QVPlayer*> candidates = gameSession()->getFriends();
    // The farm on screen is not offered: the market open is its own.
    std::erase_if(candidates, [](const QVPlayer* player) {
        return player->level < kMarketLevel || QVGameController::shared()->isFarmOnScreen(*player);
    });
    for (Shortcut& shortcut : m_shortcuts) {
        shortcut.layer->setVisible(!candidates.empty());
        if (candidates.empty()) continue;
        // A lone friend fills both without a draw.
        const auto drawn =
            candidates.begin() + (candidates.size() > 1 ? Random::below(static_cast<int>(candidates.size())) : 0);
        // Must come before the erase, which makes the iterator invalid.
        fillShortcut(shortcut, *drawn);
        // Keeps one friend from filling both shortcuts while there is another to draw. With two
        // friends, the second shortcut gets the one that is left.
        if (candidates.size() > 1) candidates.erase(drawn);
    }
}

void TradePopup::fillShortcut(Shortcut& shortcut, QVPlayer* player) {
    shortcut.player = player;
    shortcut.level->setString(std::to_string(player->level));
    // An earlier Facebook picture may have left the portrait enlarged.
    shortcut.portrait->setScale(1);
    if (player->isNPC()) return showImage(shortcut.portrait, "npc_head_img.png");

    // The numbered portrait shows until the Facebook picture arrives, and stays if there is none
    // or it can't be loaded.
    showImage(shortcut.portrait, "portrait_" + std::to_string(toInt(player->photourl)) + ".png");
    if (player->facebookId.empty()) return;
    // Kept in the shortcut because cancelPortraits needs the same address to call off the load.
    shortcut.pictureUrl = player->getFacebookPictureUrl();
    const auto showPicture = [&shortcut](Ref* path) {
        Texture* picture = path ? TextureCache::shared()->addImage(textOf(path)) : nullptr;
        if (!picture) return;
        shortcut.portrait->setTexture(picture);
        shortcut.portrait->setScale(kFacebookPortraitScale);
    };
    QVUrlImageCache::shared()->loadImageAsync(shortcut.pictureUrl, Callback::create(this, showPicture));
}

void TradePopup::cancelPortraits() {
    for (Shortcut& shortcut : m_shortcuts) {
        if (shortcut.pictureUrl.empty()) continue;
        // The exchange empties the address as it hands it over, so a second call skips this
        // shortcut. The address also stays after a picture has arrived, so a cancel can come for a
        // load that is done.
        QVUrlImageCache::shared()->cancelImageLoad(std::exchange(shortcut.pictureUrl, {}), this);
    }
}

void TradePopup::visitMarketOf(const Shortcut& shortcut) {
    // A shortcut that was never filled has no player. The farm is compared again here, since
    // another one may be on screen than when the friends were drawn.
    if (!shortcut.player || shortcut.player->gameuid == 0 ||
        QVGameController::shared()->isFarmOnScreen(*shortcut.player))
        return;
    QVGameController::shared()->visitNeighbor(shortcut.player->gameuid, "", true);
}

void TradePopup::onCloseBtn() {
    QVGameController* controller = QVGameController::shared();
    controller->marketNeedsRefresh = true;
    close();

    // Only a guided visit that has reached the kArrived step goes on to the tutorial; for all
    // others closing ends here.
    const bool isGuidedVisit = controller->isVisitFriendHome() && gameSession()->useGuide1 &&
                               QVStaticData::shared()->getVisitBush() == BushVisit::kArrived;
    if (!isGuidedVisit) return;
    // Stored before the notification goes out, so that whoever receives it reads the new step.
    QVStaticData::shared()->setVisitBush(kMarketClosed);
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, kMarketClosed);
}

}  // namespace Tolvane
