/*
 * Shows the newspaper's current deal next to the cash the player was just given, and buys it on
 * request. The caller sets cashAmount before opening, because onActive() puts it into the text.
 */
#include "View/Dlg/Envelope/GemRewardLayer.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Newspaper/Newspaper.h"

namespace Tolvane {

void GemRewardLayer::bind(LayoutBindings& layout) {
    layout.member("m_detailTTF", m_detailLabel);
    layout.member("m_itemImg", m_picture);
    layout.member("m_itemCountTTF", m_countLabel);
    layout.member("m_oldPriceTTF", m_oldPriceLabel);
    layout.member("m_salePriceTTF", m_priceLabel);
    layout.member("m_timeTTF", m_timeLabel);
    layout.button("onClosedClick", this, &GemRewardLayer::onCloseButtonClick);
    layout.button("onBuyBtn", this, &GemRewardLayer::onBuyBtn);
}

void GemRewardLayer::onActive() {
    // Kept as a member, so that onBuyBtn() buys the deal that was shown here.
    m_deal = DailyDeal::of(Newspaper::shared()->getNextNewsPaperList());
    // Without an item in the deal the picture stays as it was.
    if (m_deal.itemId != 0) showImage(m_picture, iconOf(m_deal.goods().id));
    m_countLabel->setString(fmt::format("{}x", m_deal.goods().count));
    m_detailLabel->setString(localized("gemRewardDetail", cashAmount));
    m_oldPriceLabel->setString(std::to_string(m_deal.oldPrice()));
    m_priceLabel->setString(std::to_string(m_deal.price));
    // Written once per showing; the time does not count down while the dialog is open.
    m_timeLabel->setString(formatDayHour(m_deal.secondsLeft));
}

void GemRewardLayer::onBuyBtn() {
    close();
    m_deal.buy();
}

}  // namespace Tolvane
