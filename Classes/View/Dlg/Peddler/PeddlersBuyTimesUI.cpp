/*
 * Rebuilds the terms on sale at each show and sells the one that is tapped. initData() fills
 * m_terms from the manager's price list and the session's sale prices, and loadFont() writes them
 * into the labels. A tap goes back to the same entry of m_terms, so button, label and term must
 * keep one index. The sale's remaining time is read once per show and is not counted down while
 * the dialog is open.
 */
#include "View/Dlg/Peddler/PeddlersBuyTimesUI.h"

#include "Controller/QVPeddlersManager.h"
#include "Model/QVGameSession.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {

void PeddlersBuyTimesUI::bind(LayoutBindings& layout) {
    constexpr const char* kHandlers[] = {"onOneClick", "onTwoClick", "onThreeClick"};
    layout.members("dayLabel", m_dayLabels);
    layout.members("diamondLabel", m_priceLabels);
    layout.members("discountlb", m_salePriceLabels);
    layout.members("perlb", m_percentLabels);
    layout.member("discountLayer", m_discountLayer);
    for (int i = 0; i < kTerms; ++i) layout.button(kHandlers[i], this, [this, i] { gotoBuyTime(i); });
    layout.button("noThanksClick", this, &PeddlersBuyTimesUI::onCloseButtonClick);
    layout.button("onClosedClick", this, &PeddlersBuyTimesUI::onCloseButtonClick);
}

void PeddlersBuyTimesUI::onActive() {
    initData();
    loadFont();
}

void PeddlersBuyTimesUI::initData() {
    const QVGameSession* session = gameSession();
    const Dictionary* activities = CommUtil::strToDic(session->openparams, ",", ":");
    m_saleSecondsLeft = secondsUntil(activities->intValue("expressActivity"), CommUtil::getCurrentTime());

    const Dictionary& prices = QVPeddlersManager::shared()->getServicePrices();
    std::vector<std::string> days = prices.keys();
    // Cuts the list to three terms or pads it with empty ones; gotoBuyTime() ignores a tap on an
    // empty one.
    days.resize(kTerms);
    for (int i = 0; i < kTerms; ++i) {
        // expressPrice is indexed like the terms, but its entry 0 is not used: the first term has
        // no sale. A list of two entries gives a sale price to the second term alone.
        const bool canBeOnSale = i > 0 && i < std::ssize(session->expressPrice);
        m_terms[i] = {days[i], prices.intValue(days[i]), canBeOnSale ? toInt(session->expressPrice[i]) : 0};
    }
}

void PeddlersBuyTimesUI::loadFont() {
    m_discountLayer->setVisible(m_saleSecondsLeft >= 0);
    for (int i = 0; i < kTerms; ++i) {
        const Term& term = m_terms[i];
        m_dayLabels[i]->setString(localized("peddlersBuyTimesbuyCellText", term.days));
        m_priceLabels[i]->setString(std::to_string(term.price));
        // The sale labels start at the second term, hence i - 1 below. A price of 0 must be
        // skipped, since the percentage divides by it.
        if (i == 0 || term.price == 0) continue;
        m_salePriceLabels[i - 1]->setString(std::to_string(term.salePrice));
        // Whole-number arithmetic: 20 instead of 30 gives 2000 / 30 = 66, and 66 - 100 shows as
        // "-34%".
        m_percentLabels[i - 1]->setString(std::to_string(term.salePrice * 100 / term.price - 100) + "%");
    }
}

void PeddlersBuyTimesUI::gotoBuyTime(int index) {
    const Term term = m_terms[index];
    if (term.days.empty()) return;
    // A sale price of 1 stands for none.
    const bool isOnSale = m_saleSecondsLeft > 0 && term.salePrice > 1;
    // The term was copied above, so nothing that the close sets off can change what is paid for.
    close();
    if (!payCashOrRecharge(isOnSale ? term.salePrice : term.price)) return;
    // The manager gets the term's number counted from 1: the first button sends 1.
    QVPeddlersManager::shared()->gotoBuyTime(term.days, index + 1);
}

}  // namespace Tolvane
