/*
 * Draws one stall of the market and carries out a press on it. getType sorts the cell into a kind;
 * drawCell shows the layer for that kind, and onClickBtn sorts the cell again and picks the
 * action. On a friend's farm the only action is to buy, while the player's own stalls can be
 * filled, looked at, emptied of their takings or unlocked. Purchases, takings and new stalls
 * change the session first and then have TradePopup draw the row again.
 */
#include "View/Dlg/TradePopup/TradePopupItem.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVUtilies.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"
#include "View/Dlg/TradePopup/TradeCommand.h"
#include "View/Dlg/TradePopup/TradeInfoPopup.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/TradePopup/TradeSelectPopup.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kBoughtByNpc = -1;
constexpr int kLeastFacebookFriends = 3;

// Null for goods that are not in the database. getType calls such a stall empty, so the code for
// selling offers can use the result unchecked.
const QVItemDefault* goodsOf(const QVUserTrade& offer) {
    return QVDatabaseDefault::shared()->itemForKey(offer.itemid);
}

void refuse(const std::string& reason) {
    QVShowScrollingText::refuse(reason);
}

// Crops and all other goods have separate limits, and filling one exactly is allowed: with 48 held
// and a limit of 50, two more fit and three do not.
bool hasRoomFor(const QVUserTrade& offer) {
    if (goodsOf(offer)->type == ItemType::kCrop) {
        return gameSession()->getCropItemNum() + offer.itemcnt <= activePlayer()->seed_max;
    }
    return gameSession()->getMaterialItemNum() + offer.itemcnt <= activePlayer()->material_max;
}

void clearStall(QVUserTrade& offer) {
    // The session has to change first, because TradePopup draws from it.
    gameSession()->updateTradeList(&offer, -1);
    TradePopup::shared()->updateTradeList();
}

// Someone else may have been quicker, so the deal counts only once the server has agreed.
void settlePurchase(Ref* result) {
    const Dictionary& deal = static_cast<QVNetResult*>(result)->reply();
    // The coins follow the reply's price, not the offer's; a reply without a price takes none.
    if (deal.contains("price")) activePlayer()->updateCashAndCoin(0, deal.intValue("price"));
    // Goods are added only if the reply names both the item and the count.
    if (deal.contains("itemid") && deal.contains("itemcnt")) {
        gameSession()->updatePackageItemCountById(deal.text("itemid"), deal.intValue("itemcnt"));
    }
}

void buyOffer(QVUserTrade& offer) {
    // Logged for each attempt, even one that is refused below.
    QVDevice::onUMEvent("haoyou", "shichanggoumai" + std::to_string(offer.itemid));
    const int unlockLevel = goodsOf(offer)->unlock_level;
    // The checks run in the order level, storage, coins. The first that fails gives its reason,
    // and nothing is sent or changed.
    if (activePlayer()->level < unlockLevel) return refuse(localized("levelNotEnough", unlockLevel));
    if (!hasRoomFor(offer)) return refuse(localized("not enough storage"));
    if (!activePlayer()->playerCoinIsEnough(offer.price)) return refuse(localized("coinNotEnough"));

    // The goods fly and the stall is cleared at once, before any reply; coins and storage wait for
    // settlePurchase.
    flyToHud({{offer.itemid, offer.itemcnt}});
    tradeCommand("doTrade", offer.dataid, offer)
        ->add("frienduid", QVGameController::shared()->getNeighbor()->gameuid)
        ->add("isAdCell", TradeInfoPopup::getPaperVisible(offer) ? 1 : 0)
        ->onSuccess(TradePopup::shared(), [](Ref* result) { settlePurchase(result); })
        ->send();
    clearStall(offer);
}

void flyTakings(int coins) {
    UIUtil::playRewardAni({
        .start = Director::shared()->getWinSize().center(),
        .ratio = 1.65f,
        .image = iconOf(ItemId::kCoin),
        .target = HudTarget::kCoin,
        .count = coins,
        .tag = ItemId::kCoin + coins,
        .onLanded = Callback::create([](Ref* landed) {
            // The icon is removed when it lands, and the coin display reacts whether or not there
            // was an icon to remove.
            if (auto* icon = dynamic_cast<Node*>(landed)) icon->removeFromParent();
            Gui::shared()->doTargetAction(HudTarget::kCoin);
        }),
    });
    QVAudioEngine::shared()->playEffect("LootPickupCoin");
}

void collectTakings(QVUserTrade& offer) {
    gameSession()->updateNpcBuyState(offer.dataid);
    // The amount counts as a cost, as in settlePurchase, so takings go in with a minus sign. They
    // are credited without waiting for a reply.
    activePlayer()->updateCashAndCoin(0, -offer.price);
    tradeCommand("getTradeReward", offer.dataid, offer)->send();
    flyTakings(offer.price);
    // Clearing comes after the last use of the offer's id and price, since it takes the offer out
    // of the session's list.
    clearStall(offer);
    NotifyUtil::shared()->postNotification(Notification::kTradeShop);
}

void buyStall() {
    // Read once, before the stall is added, so that the sum paid and the cashCost sent are the
    // same even if the next stall has another price.
    const int price = TradePopup::getBuyCellPrice();
    if (!payCashOrRecharge(price)) return;
    tradeCommand("buyTradeCell")->add("cashCost", price)->send();
    gameSession()->addNewTradeCell(TradeCell::kEmpty);
    TradePopup::shared()->updateTradeList();
}

}  // namespace

// An offer in the cell decides the kind by itself; the marker matters only when there is none.
// Calling this can also change the offer, as it fills in a missing buyer.
TradeCellKind TradePopupItem::getType(const TradeCell* cell) {
    if (!cell) return TradeCellKind::None;
    if (QVUserTrade* offer = cell->trade) {
        // An offer for unknown goods or with nothing left looks like an empty stall. Selling and
        // Sold therefore always have goods that the database knows.
        if (!goodsOf(*offer) || offer->itemcnt == 0) return TradeCellKind::Empty;
        // Writes the buyer into the offer itself, so that drawSold can tell from frienduid alone
        // who bought it.
        if (offer->frienduid == 0 && gameSession()->isNpcBuy(offer->dataid)) offer->frienduid = kNpcGameUid;
        // A frienduid of 0 means still for sale, unless the session has the offer as bought by an
        // NPC; 57 would be a player who bought it, and -1 is an NPC too.
        const bool isSold =
            offer->frienduid > 0 || offer->frienduid == kBoughtByNpc || gameSession()->isNpcBuy(offer->dataid);
        return isSold ? TradeCellKind::Sold : TradeCellKind::Selling;
    }
    if (cell->marker == TradeCell::kEmpty || cell->marker == TradeCell::kFacebookEmpty) return TradeCellKind::Empty;
    if (cell->marker == TradeCell::kBuyLock) return TradeCellKind::BuyLock;
    // A marker that none of the tests knows gives None, the same as no cell.
    return cell->marker == TradeCell::kFacebookLock ? TradeCellKind::FacebookLock : TradeCellKind::None;
}

void TradePopupItem::bind(LayoutBindings& layout) {
    layout.member("m_emptyBoxLayer", m_emptyBoxLayer);
    layout.member("m_emptyBoxTxT", m_emptyBoxTxT);
    layout.member("m_sellingBoxLayer", m_sellingBoxLayer);
    layout.member("m_sellingItemSp", m_sellingItemSp);
    layout.member("m_sellingBoxNumTxT", m_sellingBoxNumTxT);
    layout.member("m_discountTipSp", m_discountTipSp);
    layout.member("m_paperSp", m_paperSp);
    layout.member("m_sellingBoxCanBuyLayer", m_sellingBoxCanBuyLayer);
    layout.member("m_sellingBoxPriceTxT", m_sellingBoxPriceTxT);
    layout.member("m_sellingBoxUnLvLayer", m_sellingBoxUnLvLayer);
    layout.member("m_sellingBoxInfoTxT", m_sellingBoxInfoTxT);
    layout.member("m_selledBoxLayer", m_selledBoxLayer);
    layout.member("m_selledBoxImg", m_selledBoxImg);
    layout.member("m_UidBoxNumTxT", m_UidBoxNumTxT);
    layout.member("takings", m_takings);
    layout.member("m_selledBoxPriceTxT", m_selledBoxPriceTxT);
    layout.member("m_buyBoxLayer", m_buyBoxLayer);
    layout.member("m_buyBoxPriceTxT", m_buyBoxPriceTxT);
    layout.member("m_addFriendBuyBoxLayer", m_addFriendBuyBoxLayer);
    layout.member("m_fbTxT", m_fbTxT);
    layout.button("onClickBtn", this, &TradePopupItem::onClickBtn);
}

// Keeps the row and not the cell, because the session's list may change before a press; onClickBtn
// looks the cell up again.
void TradePopupItem::drawCell(int row) {
    m_row = row;
    const TradeCell* cell = TradePopup::shared()->getCurTradeByIdx(row);
    const TradeCellKind kind = getType(cell);
    // All five layers are set on each draw, so that nothing remains of another kind that this item
    // showed before. For None all are hidden.
    m_emptyBoxLayer->setVisible(kind == TradeCellKind::Empty);
    m_sellingBoxLayer->setVisible(kind == TradeCellKind::Selling);
    m_selledBoxLayer->setVisible(kind == TradeCellKind::Sold);
    m_buyBoxLayer->setVisible(kind == TradeCellKind::BuyLock);
    m_addFriendBuyBoxLayer->setVisible(kind == TradeCellKind::FacebookLock);

    switch (kind) {
        case TradeCellKind::Empty: return drawEmpty();
        // The offer can't be null here: getType gives Selling and Sold only to a cell that has
        // one.
        case TradeCellKind::Selling: return drawSelling(*cell->trade);
        case TradeCellKind::Sold: return drawSold(*cell->trade);
        case TradeCellKind::BuyLock: return m_buyBoxPriceTxT->setString(std::to_string(TradePopup::getBuyCellPrice()));
        case TradeCellKind::FacebookLock: return drawFacebookLock();
        case TradeCellKind::None: return refuse("unType box");
    }
}

void TradePopupItem::drawEmpty() {
    // Visitors see a blank, since the tip is about putting up an offer.
    m_emptyBoxTxT->setString(isOnFriendsFarm() ? " " : localized("marketPopupCreateTip"));
}

void TradePopupItem::drawSelling(const QVUserTrade& offer) {
    const int unlockLevel = goodsOf(offer)->unlock_level;
    const bool isUnlocked = activePlayer()->level >= unlockLevel;
    showImage(m_sellingItemSp, iconOf(offer.itemid));
    m_sellingBoxNumTxT->setString(std::to_string(offer.itemcnt) + "x");
    m_sellingBoxCanBuyLayer->setVisible(isUnlocked);
    constexpr float kPriceFontSize = 25;
    // The size is set back first, so that the fitting starts from 25 whatever price was drawn here
    // before.
    m_sellingBoxPriceTxT->setFontSize(kPriceFontSize);
    UIUtil::fitLabelText(m_sellingBoxPriceTxT, std::to_string(offer.price));
    m_sellingBoxUnLvLayer->setVisible(!isUnlocked);
    m_sellingBoxInfoTxT->setString(localized("levelNotEnough", unlockLevel));
    // The advertisement mark needs both a running advertisement and a player whose level allows
    // the purchase.
    m_paperSp->setVisible(isUnlocked && TradeInfoPopup::getPaperVisible(offer));
    QVTradeLayerManager::dealWithTipSpAndLb(offer.itemid, offer.price, offer.itemcnt, m_discountTipSp);
}

void TradePopupItem::drawSold(const QVUserTrade& offer) {
    m_takings->setVisible(!isOnFriendsFarm());
    // A visitor sees the sold goods as a disabled picture and neither the buyer nor the takings,
    // so the rest is skipped.
    if (isOnFriendsFarm()) {
        showImage(m_selledBoxImg, iconOf(offer.itemid));
        return CommUtil::disableSprite(m_selledBoxImg);
    }
    // Two ids stand for the same buyer: kBoughtByNpc, and the kNpcGameUid that getType fills in.
    const bool isBush = offer.frienduid == kBoughtByNpc || offer.frienduid == kNpcGameUid;
    showImage(m_selledBoxImg, isBush ? "npc_head_img.png" : "defaultUserImg.png");
    // Undoes the disabled look that the same sprite may have from a draw on a friend's farm.
    CommUtil::enableSprite(m_selledBoxImg);
    m_UidBoxNumTxT->setString(isBush ? localized("Bush") : std::to_string(offer.frienduid));
    m_selledBoxPriceTxT->setString(std::to_string(offer.price));
}

void TradePopupItem::drawFacebookLock() {
    // A negative number from the session is replaced by 3.
    const int needed = gameSession()->nextFBTradeCellFriends();
    m_fbTxT->setString(localized("fbNeedFriend", needed < 0 ? kLeastFacebookFriends : needed));
}

void TradePopupItem::onClickBtn(ControlButton* sender) {
    // The row scrolls sideways, so a press that has moved that way was a drag and must not buy or
    // open anything.
    if (sender->hasMovedHorizontally()) return;
    const TradeCell* cell = TradePopup::shared()->getCurTradeByIdx(m_row);
    const TradeCellKind kind = getType(cell);
    const RefPtr<QVUserTrade> offer = cell ? cell->trade : nullptr;  // outlives its place in the list
    if (isOnFriendsFarm()) {
        // The offer was put up by the farm's owner, so for a visitor a press on any other kind of
        // stall does nothing.
        if (kind == TradeCellKind::Selling) buyOffer(*offer);
        return;
    }
    switch (kind) {
        // The row can serve as the position in the list here, because updateTradeList leaves
        // stalls out only on a visit.
        case TradeCellKind::Empty: return TradeSelectPopup::shared()->setDataId(m_row)->open();
        case TradeCellKind::Selling: return TradeInfoPopup::shared()->setClickId(m_row)->open();
        case TradeCellKind::Sold: return collectTakings(*offer);
        case TradeCellKind::BuyLock: return buyStall();
        case TradeCellKind::FacebookLock: return inviteFriends();
        case TradeCellKind::None: return;
    }
}

void TradePopupItem::inviteFriends() {
    // Without a login the press only starts one; inviting takes another press.
    if (!QVUtilies::fbIsLogin()) return QVUtilies::fbLogin();
    QVUtilies::postFBSelectedFriendList({}, localized("notFriend"));
    // Reads the number of friends needed from the session again.
    drawFacebookLock();
}

}  // namespace Tolvane
