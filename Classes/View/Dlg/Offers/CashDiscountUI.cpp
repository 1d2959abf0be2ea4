/*
 * Runs a timed offer whose mode decides both what is shown and what is bought. onActive reads the
 * mode and the public fields, so they must be set before the dialog opens; it shows either the
 * reduced price or a pack with a bonus, then starts the ticking. Each tick works out the time left
 * from endTime and closes the dialog when none remains. For a bonus offer, showing and buying take
 * the pack from the same lookup, bonusPack.
 */
#include "View/Dlg/Offers/CashDiscountUI.h"

#include <strings.h>

#include "Controller/QVPayController.h"
#include "Model/QVGameSession.h"
#include "Text/Label.h"

namespace Tolvane {

namespace {

// A pack of 100 shows a bonus of 15 and a total of 115.
constexpr int kBonusPercent = 15;
// Rows count from zero in rechargeCash, so these offers depend on the order of that list.
constexpr std::size_t kNewUserRow = 2;
constexpr std::size_t kNeverPayRow = 3;

}  // namespace

CashDiscountUI::CashDiscountUI()
    : TickingDialog("cashDiscountUI.ccbi", "CashDiscountUI", PopupTag::kCashDiscount, "CashDiscountUI") {
    setAllowCleanOnClose(false);  // the HUD goes on counting down to the end time
}

CashDiscountUI* CashDiscountUI::withMode(const char* newMode) {
    mode = newMode;
    return this;
}

bool CashDiscountUI::isMode(const char* name) const {
    return strcasecmp(mode.c_str(), name) == 0;
}

void CashDiscountUI::bind(LayoutBindings& layout) {
    layout.member("m_leftTimeTTF", m_countdown);
    layout.member("m_pointTotalTTF", m_total);
    layout.member("m_pointTTF", m_packAmount);
    layout.member("m_pointPlusTTF", m_packBonus);
    layout.member("m_cashTTF", m_packPrice);
    layout.member("m_oldPriceTTF", m_oldPrice);
    layout.member("m_newPriceTTF", m_newPrice);
    layout.member("m_cashDiscountTTF", m_percentOff);
    layout.member("m_pointPlusLayer", m_bonusParts[0]);
    layout.member("m_pointPlusImg", m_bonusParts[1]);
    layout.member("m_cashDiscountLayer", m_discountParts[0]);
    layout.member("m_cashDiscountImg", m_discountParts[1]);
    layout.button("onBuyBtn", this, &CashDiscountUI::onBuyBtn);
    layout.button("onCloseBtn", this, &CashDiscountUI::onCloseButtonClick);
}

void CashDiscountUI::onActive() {
    const bool isDiscount = isMode(CASHDISCOUNT);
    isDiscount ? showReducedPrice() : showBonus();
    for (Node* part : m_discountParts) part->setVisible(isDiscount);
    for (Node* part : m_bonusParts) part->setVisible(!isDiscount);
    if (secondsUntil(endTime) > 0) m_countdown->setString(timeLeftText(endTime));  // else the first tick closes
    startTicking();
}

void CashDiscountUI::showReducedPrice() {
    // Adding 0.005 rounds to the nearest percent: 4.99 instead of 9.99 keeps 49.95 percent, which
    // becomes 50 and shows -50%. A price of zero cannot be divided by, so it counts as no
    // discount.
    const int percentKept = price > 0 ? static_cast<int>((offPrice / price + 0.005) * 100) : 100;
    m_oldPrice->setString(CommUtil::float2String(price));
    m_newPrice->setString(CommUtil::float2String(offPrice));
    m_total->setString(std::to_string(points));
    m_percentOff->setString(fmt::format("-{}%", 100 - percentKept));
}

RechargePriceRow CashDiscountUI::bonusPack() const {
    const std::vector<RechargePriceRow>& packs = gameSession()->rechargeCash;
    const std::size_t row = isMode(NEWUSER) ? kNewUserRow : isMode(NEVERPAY) ? kNeverPayRow : 0;
    // A list too short for the row yields an empty pack instead of a read past its end.
    return row < packs.size() ? packs[row] : RechargePriceRow{};
}

void CashDiscountUI::showBonus() {
    const RechargePriceRow pack = bonusPack();
    const int cash = toInt(pack.amount());
    m_packPrice->setString(pack.price());
    m_packAmount->setString(pack.amount());
    m_packBonus->setString(std::to_string(cash * kBonusPercent / 100));
    m_total->setString(std::to_string(cash + (cash * kBonusPercent + 50) / 100));
}

void CashDiscountUI::onGameTick() {
    secondsUntil(endTime) > 0 ? m_countdown->setString(timeLeftText(endTime)) : close();
}

void CashDiscountUI::onBuyBtn() {
    if (isMode(CASHDISCOUNT)) QVPayController::shared()->purchase(productId);
    if (isMode(NEWUSER) || isMode(NEVERPAY)) QVPayController::shared()->purchase(bonusPack().productId());
    // Closes whatever the mode was, and without looking at a result of the purchase.
    close();
}

}  // namespace Tolvane
