#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Sells more days of the peddler's service. During his sale the two longer terms are cheaper.
class PeddlersBuyTimesUI : public SharedDialog<PeddlersBuyTimesUI> {
public:
    PeddlersBuyTimesUI() : SharedDialog("peddlersBuyTimes.ccbi", "PeddlersBuyTimesUI", PopupTag::kPeddlerBuyTimes) {}

private:
    static constexpr int kTerms = 3;

    struct Term {
        std::string days;
        int price = 0;
        int salePrice = 0;  // 0 when there is none
    };

    void bind(LayoutBindings& layout) override;
    void onActive() override;

    void initData();
    void loadFont();
    void gotoBuyTime(int index);

    std::array<RefPtr<Label>, kTerms> m_dayLabels;
    std::array<RefPtr<Label>, kTerms> m_priceLabels;
    std::array<RefPtr<Label>, kTerms - 1> m_salePriceLabels;
    std::array<RefPtr<Label>, kTerms - 1> m_percentLabels;
    RefPtr<Node> m_discountLayer;

    std::array<Term, kTerms> m_terms;
    int m_saleSecondsLeft = -1;  // as of the show
};

}  // namespace Tolvane
