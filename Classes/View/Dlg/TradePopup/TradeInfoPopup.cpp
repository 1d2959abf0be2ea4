/*
 * Shows one of the player's own offers, to be advertised or withdrawn. setClickId has to name the
 * stall first, because onActive looks the offer up by that index and keeps it in m_offer for the
 * buttons. Both actions change the session's data at once, send a command and lead back to the
 * market.
 */
#include "View/Dlg/TradePopup/TradeInfoPopup.h"

#include "Ext/QVDevice.h"
#include "Model/QVGameSession.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/TradePopup/TradeCommand.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kAdvertisementSeconds = 10800;
constexpr int kWithdrawalCash = 1;

}  // namespace

TradeInfoPopup::TradeInfoPopup()
    : SharedDialog("tradeInfoUI.ccbi", "TradeInfoPopup", PopupTag::kTradeInfo),
      m_adOption(*this, [this] { m_addBtn->setEnabled(m_adOption.isTicked()); }) {}

bool TradeInfoPopup::getPaperVisible(const QVUserTrade& offer) {
    // Zero stands for no advertisement. One begun at 1000 runs up to 11799 and is over at 11800.
    return offer.putAdTime != 0 && offer.putAdTime + kAdvertisementSeconds > CommUtil::getCurrentTime();
}

void TradeInfoPopup::bind(LayoutBindings& layout) {
    m_adOption.bind(layout);
    layout.member("picture", m_picture);
    layout.member("m_countTxT", m_countTxT);
    layout.member("m_priceTxT", m_priceTxT);
    layout.member("advertisedNote", m_advertisedNote);
    layout.member("m_addBtn", m_addBtn);
    layout.button("onAddBtn", this, &TradeInfoPopup::onAddBtn);
    layout.button("onDeleteBtn", this, &TradeInfoPopup::onDeleteBtn);
    layout.button("onCloseBtn", this, &TradeInfoPopup::onCloseBtn);
}

void TradeInfoPopup::onActive() {
    const std::vector<TradeCell>& cells = gameSession()->ownTradeCells;
    // An index out of range and a stall without an offer both end as null, which closes the
    // dialog.
    m_offer = m_cellIndex >= 0 && m_cellIndex < std::ssize(cells) ? cells[m_cellIndex].trade : nullptr;
    if (!m_offer) return close();

    showImage(m_picture, iconOf(m_offer->itemid));
    m_countTxT->setString(std::to_string(m_offer->itemcnt) + "x");
    m_priceTxT->setString(std::to_string(m_offer->price));

    const bool isAdvertised = getPaperVisible(*m_offer);
    m_advertisedNote->setVisible(isAdvertised);
    m_addBtn->setVisible(!isAdvertised);
    // A running advertisement must not reach refreshNews, which would show the box or the clock
    // again and could start the game tick.
    if (isAdvertised) {
        m_adOption.hide();
    } else {
        m_adOption.refreshNews();
    }
}

void TradeInfoPopup::onAddBtn() {
    tradeCommand("put2Ads", m_cellIndex, *m_offer)->add("putAd", m_adOption.isTicked())->send();
    m_offer->dataid = m_cellIndex;
    // With the time set here, getPaperVisible is true as soon as the market is drawn again.
    m_offer->create_time = m_offer->putAdTime = CommUtil::getCurrentTime();
    AdOption::spendAdvertisement();
    onCloseBtn();
}

// The goods do not come back.
void TradeInfoPopup::onDeleteBtn() {
    QVDevice::onUMEvent("dingdan", "shichang_sidiao");
    // Payment comes first: if it fails, the offer stays and nothing is sent.
    if (!payCashOrRecharge(kWithdrawalCash)) return;
    // m_offer holds its own reference, so the offer can still be read for the command below once
    // the list has let go of it.
    gameSession()->updateTradeList(m_offer, -1);
    tradeCommand("cancelTrade", m_cellIndex, *m_offer)->send();
    onCloseBtn();
}

void TradeInfoPopup::onCloseBtn() {
    TradePopup::shared()->open();
}

}  // namespace Tolvane
