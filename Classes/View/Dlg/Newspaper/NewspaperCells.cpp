/*
 * Fills the newspaper's cells and answers their taps: a player's offer, the daily deal and two
 * ways into activities. placeIn reads a cell's layout and adds it hidden to a holder; the cell
 * then gets its content from an offer or a deal, or from its own initialize. Each onCellClick
 * first checks whether the tap may act, and otherwise shows a hint or does nothing. The daily deal
 * keeps its own copy of the deal, counts its seconds down and has the news refreshed when they run
 * out.
 */
#include "View/Dlg/Newspaper/NewspaperCells.h"

#include "Controller/QVGameController.h"
#include "Controller/QVGlobalActivityController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/LimitActivities/QVLimitActivitiesLayer.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

constexpr int kGlobalActivityLevel = 7;
constexpr int kLimitActivityLevel = 10;

}  // namespace

void NewspaperCell::placeIn(Node* holder) {
    // The node exists only once the layout has been read, so preload must come first; if there is
    // still none, the holder stays as it is.
    preload();
    if (!getNode()) return;
    getNode()->setVisible(false);
    holder->addChild(getNode(), 0, getPopupTag());
}

void QVNewspaperItem::bind(LayoutBindings& layout) {
    layout.member("itemImage", m_itemImage);
    layout.member("m_discountTipSp", m_discountTipSp);
    layout.member("coin", m_coin);
    layout.member("count", m_count);
    layout.member("name", m_name);
    layout.member("itemName", m_itemName);
}

bool QVNewspaperItem::setNewspaperItem(const Dictionary& offer) {
    // An unknown item ends the call before anything is written, so the cell keeps its former
    // picture, texts and seller.
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(offer.intValue("itemid"));
    if (!item) return false;
    m_sellerUid = offer.intValue("gameuid");
    showImage(m_itemImage, iconOf(item->id));
    m_coin->setString(offer.text("price"));
    m_count->setString(offer.text("itemcnt") + "x");
    UIUtil::fitLabelText(m_name, offer.text("uname"), true);
    UIUtil::fitLabelText(m_itemName, localized(item->name), true);
    QVTradeLayerManager::dealWithTipSpAndLb(item->id, offer.intValue("price"), offer.intValue("itemcnt"),
                                            m_discountTipSp);
    return true;
}

void QVNewspaperItem::onCellClick() {
    QVGameController* controller = QVGameController::shared();
    // While the player already stands on this seller's farm, the tap does nothing and the
    // newspaper stays open.
    if (controller->isVisitFriendHome() && controller->getNeighbor()->gameuid == m_sellerUid) return;
    QVPopupManager::shared()->closePopup();
    controller->visitNeighbor(m_sellerUid, "", true);
}

void QVSpecialItem::bind(LayoutBindings& layout) {
    layout.member("deal", m_details);
    layout.member("image", m_image);
    layout.member("cnt_txt", m_count);
    layout.member("time_txt", m_time);
    layout.member("old_price", m_oldPrice);
    layout.member("discount_price", m_price);
}

void QVSpecialItem::setSpecialItem(const DailyDeal& deal) {
    m_deal = deal;
    m_details->setVisible(true);
    showImage(m_image, iconOf(deal.goods().id));
    m_count->setString(std::to_string(deal.goods().count) + "X");
    m_oldPrice->setString(std::to_string(deal.oldPrice()));
    m_price->setString(std::to_string(deal.price));
}

void QVSpecialItem::startCountdown() {
    Scheduler::shared()->schedule(this, &QVSpecialItem::SpecialNewsFuc, 1);
}

void QVSpecialItem::stopCountdown() {
    Scheduler::shared()->unschedule(this, &QVSpecialItem::SpecialNewsFuc);
}

void QVSpecialItem::SpecialNewsFuc() {
    // Subtracts before it formats: with 1 second left this shows 0, and the call after that stops
    // the schedule and refreshes the news.
    if (m_deal.secondsLeft > 0) return m_time->setString(formatDayHour(--m_deal.secondsLeft));
    stopCountdown();
    Newspaper::shared()->refreshNews();
}

void QVSpecialItem::onCellClick() {
    // Reads the stock at the moment of the tap; at zero or below only a hint appears and the
    // newspaper stays open.
    if (Newspaper::shared()->dailyDealStock <= 0) {
        QVShowScrollingText::showKey("BuyAtimes");
        return;
    }
    Newspaper::shared()->close();
    QVConfirmLayer::ask({.info = localized("Paycash", m_deal.price),
                         .okText = localized("ok"),
                         .cancelText = localized("cancel"),
                         .onOk = Callback::create(this, &QVSpecialItem::okBuyGoods)});
}

void QVGotoFacebookItem::bind(LayoutBindings& layout) {
    layout.member("m_pActivityBg", m_picture);
    layout.member("m_pActivityTitle", m_title);
}

void QVGotoFacebookItem::initialize() {
    showImage(m_picture, "newsPage4.png");
    m_title->setString("");
}

void QVGotoFacebookItem::onCellClick() {
    if (QVGameController::shared()->isVisitFriendHome()) return;
    // A player of level 9 gets a hint that names level 10; from level 10 on the tap opens the
    // sale, or does nothing while the activity is closed.
    if (activePlayer()->level < kLimitActivityLevel) {
        QVShowScrollingText::create(localized("openLevel", kLimitActivityLevel));
    } else if (gameSession()->isActivityOpen(kActivity)) {
        QVLimitActivitiesLayer::shared()->open();
    }
}

void QVNewsAdvertiseItem::onCellClick() {
    if (QVGameController::shared()->isVisitFriendHome() || !QVGlobalActivityController::shared()->hasActivity()) return;
    // Below level 7 the tap is ignored without a hint, unlike in QVGotoFacebookItem.
    if (activePlayer()->level >= kGlobalActivityLevel) GlobalActivityLayer::shared()->open();
}

}  // namespace Tolvane
