/*
 * Keeps the day given to show, displays the price and has SignInMonth make the day up. Closing and
 * a successful purchase both lead to the gift box.
 */
#include "View/Dlg/FreeGiftBox/QVDailySignInWarn.h"

#include "Model/QVGameSession.h"
#include "Text/Label.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/FreeGiftBox/SignInMonth.h"

namespace Tolvane {

void QVDailySignInWarn::show(int day) {
    m_day = day;
    open();
}

void QVDailySignInWarn::bind(LayoutBindings& layout) {
    layout.member("generic_tf2", m_priceLabel);
    layout.button("onCloseClick", this, &QVDailySignInWarn::onCloseClick);
    layout.button("onBuyClick", this, &QVDailySignInWarn::onBuyClick);
}

void QVDailySignInWarn::onActive() {
    m_priceLabel->setString(std::to_string(SignInMonth::kMakeUpCash));
}

void QVDailySignInWarn::onCloseClick() {
    QVFreeGiftBoxLayer::shared()->open();
}

void QVDailySignInWarn::onBuyClick() {
    // The state is tested before makeUp, so a day that is no longer missed costs nothing. If the
    // payment fails, the gift box is not opened.
    if (SignInMonth::stateOf(m_day) != SignInMonth::DayState::Missed || !SignInMonth::makeUp(m_day)) return;
    // Asks chooseTab for the sign-in tab.
    gameSession()->signInReturnFlag = true;
    QVFreeGiftBoxLayer::shared()->open();
}

}  // namespace Tolvane
