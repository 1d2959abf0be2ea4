#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

struct RechargePriceRow;

// Sells cash and coins for real money, and coins for cash. It only starts a purchase: the payment's own callbacks
// credit the player.
class RechargeLayer : public SharedDialog<RechargeLayer> {
public:
    RechargeLayer();
    ~RechargeLayer() override;

    // Opening
    static void showCash() { shared()->setShowCash()->open(); }
    static void showCoin() { shared()->setShowCoin()->open(); }
    // The cash packs under the floating text "moneyNotEnough".
    static void showCashShortage(int missingCash);
    // These only choose what the next show sells.
    RechargeLayer* setShowCash();
    RechargeLayer* setShowCoin();
    // Past the popup manager; the mode is "cash" or "coin".
    void show(std::string_view mode);

    // Offers the missing coins for cash, in the missing-resources dialog.
    void showLackCoin(int coins);
    // What so many coins cost in cash at the player's level; at least 1.
    static int cashForCoins(int coins);

    static void resetgame();

private:
    static constexpr int kPacks = 6;

    void bind(LayoutBindings& layout) override;
    void onActive() override;
    void onShowWhileCurrent() override { onActive(); }

    bool sellsCoins() const;
    const std::vector<RechargePriceRow>& rows() const;
    void populateData();
    void populateCell(int index, const RechargePriceRow& row);

    void onCellClickConfirm(int index);
    void _doPayment(const RechargePriceRow& row) const;
    void offerExchange(int index);
    static void callexchangecoinconfirm(int index, int cash, int coins);
    static void callcancel() { showCoin(); }
    static void callCash2Coin(int cash, int coins);
    void onCloseButtonClick();
    void onSubClick();

    RefPtr<Label> m_title;
    std::array<RefPtr<ControlButton>, kPacks> m_cells;

    std::string m_mode;
};

}  // namespace Tolvane
