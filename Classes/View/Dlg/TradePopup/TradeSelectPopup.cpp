/*
 * Lets the player compose an offer and puts it in a stall. A pick in the list reaches
 * updateRightLayer, which sets the limits for that item with a starting count and price; touches
 * on the two sliders then change them. Each of these changes goes through updateRightTopBtn, which
 * bounds the values before they are shown or sent. onAddBtn sends the offer and records it in the
 * session at once, without waiting for an answer.
 */
#include "View/Dlg/TradePopup/TradeSelectPopup.h"

#include <algorithm>
#include <cmath>

#include "Database/QVDatabaseDefault.h"
#include "Ext/QVDevice.h"
#include "Input/Touch.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"
#include "View/Dlg/TradePopup/TradeCommand.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kMostInOneStall = 10;

// Rounds up, so a share above 0 of a positive whole gives at least 1: 10 at 0.31 gives 4.
int shareRoundedUp(int whole, float share) {
    return static_cast<int>(std::ceil(static_cast<float>(whole) * share));
}

}  // namespace

// The touch is converted to the space of the bar's parent, where the bar's box is measured, so the
// knob has to share that parent. The reach is half of both widths together: a knob 40 wide on a
// bar 200 wide gives 120 to either side of the bar's position.
bool TradeSelectPopup::Slider::isHitBy(const Touch& touch) const {
    const Point point = bar->getParent()->convertToNodeSpace(touch.getLocation());
    const float reach = (bar->getContentSize().width + knob->getContentSize().width) / 2;
    return std::abs(point.x - bar->getPositionX()) < reach &&
           (bar->boundingBox().contains(point) || knob->boundingBox().contains(point));
}

// The result is not clamped: a touch left of the bar gives a negative share, and one past its
// right end more than 1. setShare turns both down.
float TradeSelectPopup::Slider::shareAt(const Touch& touch) const {
    const Rect track = bar->boundingBox();
    return (bar->getParent()->convertToNodeSpace(touch.getLocation()).x - track.minX()) / track.size.width;
}

float TradeSelectPopup::Slider::getShare() const {
    const Rect track = bar->boundingBox();
    return (knob->getPositionX() - track.minX()) / track.size.width;
}

bool TradeSelectPopup::Slider::setShare(float share) {
    if (share < 0 || share > 1) return false;
    const Rect track = bar->boundingBox();
    knob->setPositionX(track.minX() + share * track.size.width);
    return true;
}

void TradeSelectPopup::bind(LayoutBindings& layout) {
    GoodsPicker::bind(layout);
    m_adOption.bind(layout);
    layout.member("m_titleInfo", m_titleInfo);
    layout.member("m_maskLayer", m_maskLayer);
    layout.member("m_sellItemSp", m_sellItemSp);
    layout.member("m_discountTipSp", m_discountTipSp);
    layout.member("m_numTxT", m_numTxT);
    layout.member("m_priceTxT", m_priceTxT);
    layout.member("m_addBtn", m_addBtn);
    layout.member("m_sellNumBgSp", m_countSlider.bar);
    layout.member("m_sellNumCircleSp", m_countSlider.knob);
    layout.member("m_sellPriceBgSp", m_priceSlider.bar);
    layout.member("m_sellPriceCircleSp", m_priceSlider.knob);
    layout.button("onAddBtn", this, &TradeSelectPopup::onAddBtn);
    layout.button("onCloseBtn", this, &TradeSelectPopup::onCloseBtn);
}

void TradeSelectPopup::onActive() {
    renderItemList();
    m_adOption.refreshNews();
    clearOffer();
}

Array* TradeSelectPopup::updateItemList(Tab tab) {
    const bool isCrops = tab == Tab::Crops;
    const Dictionary* stored = isCrops ? gameSession()->cropPackage : gameSession()->materialPackage;
    const int capacity = isCrops ? activePlayer()->seed_max : activePlayer()->material_max;
    m_titleInfo->setString(fmt::format("{}:{}/{}", localized(isCrops ? "SeedStorage" : "MaterialStorage"),
                                       QVGameSession::_getItemNum(stored), capacity));
    return CommUtil::convertArr2Arr(QVGameSession::getSortPackageItems(stored), kItemsPerRow, true);
}

void TradeSelectPopup::updateRightLayer(ItemAmount stock) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(stock.id);
    // An unknown item or an empty stock leaves the current offer as it was.
    if (!item || stock.count < 1) return;
    m_itemId = stock.id;
    m_maxCount = std::min(stock.count, kMostInOneStall);
    m_maxUnitPrice = static_cast<int>(item->maxsell_coin);

    // Starts at half of the stock, within 1 and 10: a stock of 7 gives 3 out of 7, 1 gives 1, and
    // 30 gives 10 out of 10.
    const int count = std::clamp(stock.count / 2, 1, kMostInOneStall);
    m_countSlider.setShare(static_cast<float>(count) / static_cast<float>(m_maxCount));
    // The knob starts in the middle whatever the first price is, as that price comes from
    // sell_coin and not from the slider.
    m_priceSlider.setShare(0.5f);
    showImage(m_sellItemSp, iconOf(m_itemId));
    m_sellItemSp->setVisible(true);
    m_maskLayer->setVisible(false);
    updateRightTopBtn(count, count * item->sell_coin);
}

// A touch sets a whole price for each piece; a drag can then reach every total in between.
bool TradeSelectPopup::onTouchBegan(Touch* touch) {
    // Cleared at each touch, so that a drag which starts elsewhere doesn't move the slider used
    // last.
    m_dragged = nullptr;
    // The picture is visible only while goods are chosen; before that there are no limits for the
    // sliders to work with.
    if (!m_sellItemSp->isVisible()) return true;

    if (m_countSlider.isHitBy(*touch)) {
        m_dragged = &m_countSlider;
        const float share = m_countSlider.shareAt(*touch);
        m_countSlider.setShare(share);
        const int count = shareRoundedUp(m_maxCount, share);
        updateRightTopBtn(count, count * shareRoundedUp(m_maxUnitPrice, m_priceSlider.getShare()));
    }
    if (m_priceSlider.isHitBy(*touch)) {
        m_dragged = &m_priceSlider;
        const float share = m_priceSlider.shareAt(*touch);
        m_priceSlider.setShare(share);
        // The unit price is rounded up before it is multiplied: 4 pieces at half of a highest
        // price of 9 cost 4 * 5 = 20. A drag to the same spot rounds the total of 36 * 0.5
        // instead, and gives 18.
        updateRightTopBtn(m_count, m_count * shareRoundedUp(m_maxUnitPrice, share));
    }
    return true;
}

void TradeSelectPopup::onTouchMoved(Touch* touch) {
    if (!m_dragged) return;
    const float share = m_dragged->shareAt(*touch);
    // Beyond either end of the bar, the knob, the count and the price all stay as they were.
    if (!m_dragged->setShare(share)) return;
    if (m_dragged == &m_priceSlider) return updateRightTopBtn(m_count, shareRoundedUp(m_count * m_maxUnitPrice, share));

    const int count = shareRoundedUp(m_maxCount, share);
    // The price knob stays put while the total follows the count: 5 pieces of at most 9 each, with
    // the knob at half, give 22, as the cast drops the fraction.
    updateRightTopBtn(count, static_cast<int>(static_cast<float>(count * m_maxUnitPrice) * m_priceSlider.getShare()));
}

void TradeSelectPopup::updateRightTopBtn(int count, int price) {
    // The count is capped first, because the price limit depends on it. With 10 allowed at up to 9
    // each, a count of 11 and a price of 99 become 10 and 90. Neither ends up below 1.
    count = std::min(count, m_maxCount);
    m_price = std::max(1, std::min(price, count * m_maxUnitPrice));
    m_count = std::max(1, count);
    m_addBtn->setEnabled(true);
    updateRightTopTTF();
}

void TradeSelectPopup::updateRightTopTTF() {
    m_numTxT->setString(std::to_string(m_count));
    m_priceTxT->setString(std::to_string(m_price));
    QVTradeLayerManager::dealWithTipSpAndLb(m_itemId, m_price, m_count, m_discountTipSp);
}

// Leaves m_itemId and m_count alone, as publishStory still reads them after onAddBtn has cleared
// the offer.
void TradeSelectPopup::clearOffer() {
    m_dragged = nullptr;
    m_maskLayer->setVisible(true);
    m_sellItemSp->setVisible(false);
    m_discountTipSp->setVisible(false);
    m_addBtn->setEnabled(false);
    m_numTxT->setString("");
    m_priceTxT->setString("");
}

void TradeSelectPopup::onAddBtn() {
    QVDevice::onUMEvent("dingdan", "shichang_mai");
    const bool putAd = m_adOption.isTicked();
    if (putAd) AdOption::spendAdvertisement();
    tradeCommand("sendTrade")
        ->add("dataid", m_cellIndex)
        ->add("itemid", std::to_string(m_itemId))
        ->add("itemcnt", m_count)
        ->add("price", m_price)
        ->add("putAd", putAd)
        ->send();

    const auto offer = makeRef<QVUserTrade>();
    offer->dataid = m_cellIndex;
    offer->itemid = m_itemId;
    offer->itemcnt = m_count;
    offer->price = m_price;
    offer->create_time = CommUtil::getCurrentTime();
    // A putAdTime of 0 marks an offer without an advertisement; otherwise it equals the creation
    // time.
    offer->putAdTime = putAd ? offer->create_time : 0;
    gameSession()->updateTradeList(offer, m_cellIndex);
    gameSession()->updatePackageItemCountById(m_itemId, -m_count);

    // This also disables the add button, so the same offer can't be sent by another tap before new
    // goods are picked.
    clearOffer();
    onCloseBtn();
    publishStory();
    gameSession()->publicMerchants(MissionId::kMarketTrade);
}

void TradeSelectPopup::publishStory() const {
    const std::string goods = localized(QVDatabaseDefault::shared()->itemForKey(m_itemId)->name);
    const QVStaticData* settings = QVStaticData::shared();
    QVUtilies::fbPublishStory(localized("gameName"), localized("feedshop1"),
                              fmt::format("{}{}*{}{}", localized("feedshop2"), goods, m_count, localized("feedshop3")),
                              settings->stringFromKey("google_play_link"), settings->stringFromKey("feed_trade_pic"));
}

void TradeSelectPopup::onCloseBtn() {
    TradePopup::shared()->open();
}

}  // namespace Tolvane
