#pragma once

#include <array>

#include "View/Dlg/Offers/TickingDialog.h"

namespace Tolvane {

struct RechargePriceRow;

// A timed offer on Google Play: a pack of the price list with a bonus, or one product at a lower price. The opener
// sets the fields and the mode.
class CashDiscountUI : public TickingDialog<CashDiscountUI> {
public:
    static constexpr char NEWUSER[] = "NEW_USER";
    static constexpr char NEVERPAY[] = "NEVER_PAY";
    static constexpr char CASHDISCOUNT[] = "CASH_DISCOUNT";

    CashDiscountUI();

    CashDiscountUI* setShowNewUser() { return withMode(NEWUSER); }
    CashDiscountUI* setShowNeverPay() { return withMode(NEVERPAY); }
    CashDiscountUI* setShowCashDiscount() { return withMode(CASHDISCOUNT); }

    std::string mode;  // in any letter case
    int endTime = 0;

    // The reduced product
    float price = 0;
    float offPrice = 0;
    int points = 0;
    std::string productId;

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onShowWhileCurrent() override { onActive(); }  // two offers may run at once, and the later one is sold
    void onGameTick() override;

    CashDiscountUI* withMode(const char* newMode);
    bool isMode(const char* name) const;
    RechargePriceRow bonusPack() const;
    void showReducedPrice();
    void showBonus();
    void onBuyBtn();

    RefPtr<Label> m_countdown;
    RefPtr<Label> m_total;
    RefPtr<Label> m_packAmount;
    RefPtr<Label> m_packBonus;
    RefPtr<Label> m_packPrice;
    RefPtr<Label> m_oldPrice;
    RefPtr<Label> m_newPrice;
    RefPtr<Label> m_percentOff;
    std::array<RefPtr<Node>, 2> m_bonusParts;
    std::array<RefPtr<Node>, 2> m_discountParts;
};

}  // namespace Tolvane
